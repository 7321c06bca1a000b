// Opens panels by type, keeps the open ones by class name, parents them under the four layers of
// "CanvasRoot" and closes them. Panels marked isLoading are built behind the loading screen.
//   PanelController::Instance().Open<StartPanel>();
//   PanelController::Instance().Open<ToastTip>({ToastType::LangID, 10001});
//   PanelController::Instance().Close("StartPanel");
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/singleton.h"
#include "core/panel_base.h"
#include "core/panel_params.h"
#include "core/panel_types.h"
#include "core/type_name.h"
#include "platform/scene/node.h"

namespace atelier {

using PanelCreator = std::function<std::unique_ptr<PanelBase>()>;

class PanelController : public SingleTon<PanelController> {
 public:
  // Live registered panels by class name. A panel opening behind the loading screen is not in
  // here until it is shown.
  std::map<std::string, PanelBase*> panels;
  std::map<PanelOrder, platform::Node*> panelOrders;
  platform::Node* root = nullptr;  // "CanvasRoot".

  PanelController();
  ~PanelController();

  // Binds "CanvasRoot" and its layer children. Called once by the launch before any panel opens.
  void Init();

  // Opens or reshows panel class T. Returns the panel when it is shown now; null while it is
  // being built behind the loading screen, when that is already under way, or when its layout
  // is missing.
  template <class T>
  T* Open(PanelParams para = {}) {
    static_assert(std::is_base_of_v<PanelBase, T>);
    return static_cast<T*>(OpenPanel(
        TypeName<T>(), [] { return std::make_unique<T>(); }, std::move(para)));
  }
  // The same for a panel type registered by name (see RegisterPanelType); null (after a log
  // line) if no such type is registered.
  PanelBase* OpenByName(const std::string& typeName, PanelParams para = {});

  // Runs the CloseAnimation of the panel registered under the name; nothing if there is none.
  void Close(const std::string& typeName);
  template <class T>
  void Close() {
    Close(TypeName<T>());
  }

  // The registered panel of class T (or by name), else null.
  template <class T>
  T* Get() const {
    return dynamic_cast<T*>(Find(TypeName<T>()));
  }
  PanelBase* Find(const std::string& typeName) const;
  // Whether the panel type is being built behind the loading screen.
  bool IsPending(const std::string& typeName) const { return pending_.count(typeName) != 0; }

  // The layer node of `order`; falls back to root (or the scene root) with a log line.
  platform::Node* LayerNode(PanelOrder order);

  // Panel types that core code opens by name (the loading screen). Registrations outlive
  // controller resets.
  static void RegisterPanelType(const std::string& typeName, PanelCreator create);
  template <class T>
  static void RegisterPanelType() {
    RegisterPanelType(TypeName<T>(), [] { return std::make_unique<T>(); });
  }
  static bool IsPanelTypeRegistered(const std::string& typeName);
  static void ClearPanelTypes();  // Tests.

 private:
  friend class PanelBase;
  friend class PanelHolder;
  PanelBase* OpenPanel(const std::string& typeName, const PanelCreator& create, PanelParams para);
  // Init, parent under the layer and hand ownership to the layout. False if the layout is missing.
  bool Build(std::unique_ptr<PanelBase> panel);
  void Register(const std::string& typeName, PanelBase* panel);
  void Unregister(const std::string& typeName, const PanelBase* panel);
  static platform::Routine OpenLoading(std::unique_ptr<PanelBase> panel, std::string typeName,
                                       PanelParams para);

  std::set<std::string> pending_;
};

}  // namespace atelier
