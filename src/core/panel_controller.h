// Opens panels by type, keeps the open ones by class name, parents them under the four layers of
// "CanvasRoot" and closes them. Panels marked isLoading are built behind the loading screen.
//   PanelController::Instance().Open<ToastTip>({ToastType::LangID, 10001});  // a type it includes
//   PanelController::Instance().Open(PanelId::LevelSelectPanel);             // a screen above it
//   PanelController::Instance().Close(PanelId::EvaluatePanel);
// A panel of a library above the caller is opened by its PanelId; the app's wiring registers each
// built panel type against its ID (RegisterPanelType), in one place.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/singleton.h"
#include "core/panel_base.h"
#include "core/panel_id.h"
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
  // The same for the panel type registered against `id`. A screen not built yet (see
  // kScreensNotYetBuilt) shows the player the "coming soon" toast instead and returns null, as
  // does an ID nothing registered (after a log line).
  PanelBase* Open(PanelId id, PanelParams para = {});

  // Runs the CloseAnimation of the panel registered under the name; nothing if there is none.
  void Close(const std::string& typeName);
  void Close(PanelId id) { Close(std::string(PanelName(id))); }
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
  PanelBase* Find(PanelId id) const { return Find(std::string(PanelName(id))); }
  // Whether the panel type is being built behind the loading screen.
  bool IsPending(const std::string& typeName) const { return pending_.count(typeName) != 0; }

  // The layer node of `order`; falls back to root (or the scene root) with a log line.
  platform::Node* LayerNode(PanelOrder order);

  // The panel type opened for `id` (the app's wiring; tests register stand-ins). The panel is
  // registered and closed under PanelName(id). Registrations outlive controller resets.
  static void RegisterPanelType(PanelId id, PanelCreator create);
  // T's class name must be the ID's name; a mismatch is a log line (the app's tests look for it).
  template <class T>
  static void RegisterPanelType(PanelId id) {
    static_assert(std::is_base_of_v<PanelBase, T>);
    if (TypeName<T>() != PanelName(id)) LogMisnamedRegistration(id, TypeName<T>());
    RegisterPanelType(id, [] { return std::make_unique<T>(); });
  }
  // Whether a panel type is registered for `id`: false for a screen not built yet.
  static bool IsRegistered(PanelId id);
  static void ClearPanelTypes();  // Tests.

  // What opening a screen not built yet does: the coming-soon toast and a log line.
  void ShowComingSoon(PanelId id);
  // The text shown when a screen not built yet is opened.
  static constexpr int kComingSoonTextId = 10390;

 private:
  friend class PanelBase;
  friend class PanelHolder;
  PanelBase* OpenPanel(const std::string& typeName, const PanelCreator& create, PanelParams para);
  // Init, parent under the layer and hand ownership to the layout. False if the layout is missing.
  bool Build(std::unique_ptr<PanelBase> panel);
  void Register(const std::string& typeName, PanelBase* panel);
  void Unregister(const std::string& typeName, const PanelBase* panel);
  static void LogMisnamedRegistration(PanelId id, const std::string& typeName);
  static platform::Routine OpenLoading(std::unique_ptr<PanelBase> panel, std::string typeName,
                                       PanelParams para);

  std::set<std::string> pending_;
};

}  // namespace atelier
