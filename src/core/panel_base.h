// Base of every screen and window. A panel is a plain object owned by its instantiated layout
// (it lives exactly as long as `panelTransform`); PanelController creates, registers and closes
// panels by their class name. Derived panels set panelPath, panelOrder, cacheType and isLoading
// in OnInit and find their widgets by path under panelTransform.
//
// Hook order: a new panel sees OnInit, Init, Inited, OnShow, OpenAnimation (-> OnShowing,
// OnShowed); a reshown one OnShow, OpenAnimation; a closed one CloseAnimation (-> OnClosing,
// OnClosed) and then its cache policy.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/panel_params.h"
#include "core/panel_types.h"
#include "platform/scene/node.h"
#include "platform/time/routine.h"
#include "platform/time/scheduler.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class Button;
class CanvasGroup;
class FocusScope;
class Text;
}  // namespace platform

namespace atelier {

class PanelBase {
 public:
  PanelBase();
  virtual ~PanelBase();
  PanelBase(const PanelBase&) = delete;
  PanelBase& operator=(const PanelBase&) = delete;

  std::string panelPath;                         // Layout resource; set in OnInit.
  platform::Node* panelTransform = nullptr;      // Root node of the instantiated layout.
  platform::CanvasGroup* canvasGroup = nullptr;  // The canvas group on panelTransform.
  CacheType cacheType = CacheType::RealTime;
  PanelOrder panelOrder = PanelOrder::Canvas;
  bool isCaching = false;  // Closed and held hidden for reuse.
  bool isLoading = false;  // Opened behind the loading screen.

  // Base: OnShowing; front-most in its layer; shown; OnShowed.
  virtual void OpenAnimation();
  // Base: OnClosing; hidden; OnClosed; DestroyThisPanelObj.
  virtual void CloseAnimation();
  virtual void OnInit() {}
  virtual void Inited() {}
  virtual void OnShow(const PanelParams& /*para*/) {}
  virtual void OnShowing() {}
  virtual void OnShowed() {}
  virtual void OnClosing() {}
  virtual void OnClosed() {}
  // Unregisters the panel and destroys its layout (and with it the panel) at the end of the
  // frame; unreferenced assets are released after that.
  virtual void Destroy(PanelBase* panel, const std::string& typeName);
  // Runs `callback` after a 0.2 s press effect on each click. Clicks on the button while its
  // effect runs are ignored, so a quick double tap runs the action once.
  virtual void OnClickEventForButton(platform::Button* button, std::function<void()> callback);

  // Loads and instantiates the layout at panelPath. False (after one log line) if it is missing.
  bool Init();
  // Closes this panel through the controller by its class name.
  void Close();
  // Applies the cache policy to the registered panel of this class.
  void DestroyThisPanelObj();
  // End of the 5-second cache wait: destroys the panel if it is still cached.
  void WaitCaching();

  // The class name the panel is registered under ("StartPanel").
  const std::string& typeName() const { return typeName_; }

  // Node under panelTransform by path; null (and one log line) if missing.
  platform::Node* FindNode(std::string_view path) const;
  // Component W on the node at `path` under panelTransform ("" = the root); null (and one log
  // line) if the node or the component is missing.
  template <class W>
  W* FindWidget(std::string_view path) const {
    platform::Node* node = path.empty() ? panelTransform : FindNode(path);
    if (node == nullptr) return nullptr;
    W* widget = node->GetComponent<W>();
    if (widget == nullptr) LogMissingWidget(path);
    return widget;
  }

  // Binds `action` to the button at `path` under panelTransform through OnClickEventForButton
  // (the press effect first). A missing node or button is one log line and no binding.
  platform::Button* Bind(std::string_view path, std::function<void()> action);
  // The same for a button found earlier; nothing for null (its lookup has said so already).
  platform::Button* Bind(platform::Button* button, std::function<void()> action);
  // Shows text `textId` of the text table in the label at `path`; a missing node or label is one
  // log line.
  platform::Text* SetLabel(std::string_view path, int textId);
  // The same for a label found otherwise (an instantiated item's); nothing for null.
  static void SetLabel(platform::Text* label, int textId);
  // Text `textId` of the text table the game installed for layouts (the player's language).
  static std::string TextFromTable(int textId);

  // What Escape (the gamepad's B) does on this panel before its close or back button is pressed:
  // Used when the action went back (the home screen asks whether to quit), Ignored to leave it to
  // the button. Called once the layout is built (Inited).
  void SetBackAction(std::function<platform::KeyUse()> action);
  // Escape clicks the first of these buttons that is shown and interactable: a window whose only
  // way out is its OK. Nothing when none is.
  void SetBackButtons(std::initializer_list<std::string_view> paths);

  // Starts a routine owned by the panel's layout: it stops when the panel is destroyed.
  platform::RoutineHandle StartCoroutine(platform::Routine routine, std::string debugName = {});

 private:
  friend class PanelController;
  void LogMissingWidget(std::string_view path) const;

  std::string typeName_;
  platform::FocusScope* focusScope_ = nullptr;  // On panelTransform; dies with it.
  platform::CallbackHandle cacheWait_;
  platform::NodePtr builtRoot_;  // Held from Init until the controller parents it.
};

}  // namespace atelier
