/*
 * Carries a panel from layout to destruction. Init builds the node tree and holds it until the
 * controller parents it; OpenAnimation and CloseAnimation run the hooks around switching the
 * canvas group. A close then follows the cache type: destroy at once, hide with a 5-second wait,
 * or stay hidden until reopened. Destroy unregisters the panel and leaves freeing it to the node
 * tree that owns it. Widget lookups and the back action need a successful Init.
 */
#include "core/panel_base.h"

#include <vector>

#include "core/helper.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/focus_scope.h"

namespace atelier {

PanelBase::PanelBase() = default;
PanelBase::~PanelBase() = default;

bool PanelBase::Init() {
  ILoader* loader = LoaderManager::Instance().loader.get();
  if (loader == nullptr) {
    platform::Log("panel " + typeName_ + ": no asset loader installed, not opened");
    return false;
  }
  std::shared_ptr<const platform::LayoutTemplate> layout = loader->LoadTemplate(panelPath);
  platform::NodePtr root = layout ? platform::Instantiate(*layout) : nullptr;
  if (!root) {
    platform::Log("panel " + typeName_ + ": layout \"" + panelPath + "\" is missing, not opened");
    return false;
  }
  panelTransform = root.get();
  canvasGroup = root->GetComponent<platform::CanvasGroup>();
  if (canvasGroup == nullptr) {
    // Showing and hiding go through the group; a layout without one still works.
    canvasGroup = root->AddComponent<platform::CanvasGroup>();
  }
  // Every panel is a scope of its own for the keyboard's focus ring and Escape.
  focusScope_ = root->AddComponent<platform::FocusScope>();
  // The panel owns its root just until PanelController::Build moves it into a layer. From then on
  // the tree owns the panel, so keeping the root here would make the two own each other.
  builtRoot_ = std::move(root);
  return true;
}

void PanelBase::SetBackButtons(std::initializer_list<std::string_view> paths) {
  std::vector<platform::Button*> buttons;
  for (std::string_view path : paths) {
    // Paths without a button are logged by FindWidget and dropped now, not at each key press.
    if (auto* button = FindWidget<platform::Button>(path)) buttons.push_back(button);
  }
  // The buttons live as long as the layout, and with it the scope that holds this action.
  SetBackAction([buttons] {
    for (platform::Button* button : buttons) {
      // A button that is hidden, disabled or whose Click() returns false is passed over, so the
      // order of `paths` decides which one Escape presses.
      if (button->node()->activeInHierarchy() && button->IsInteractable() && button->Click())
        return platform::KeyUse::Used;
    }
    return platform::KeyUse::Ignored;
  });
}

void PanelBase::SetBackAction(std::function<platform::KeyUse()> action) {
  if (focusScope_ == nullptr) {
    platform::Log("panel " + typeName_ + ": a back action before the layout is built is ignored");
    return;
  }
  focusScope_->backAction = std::move(action);
}

void PanelBase::OpenAnimation() {
  OnShowing();
  // Also brings a reshown panel, whose node kept its old place among its siblings, back to the
  // front.
  if (panelTransform != nullptr) panelTransform->SetAsLastSibling();
  Helper::SetActive(canvasGroup, true);
  OnShowed();
}

void PanelBase::CloseAnimation() {
  OnClosing();
  Helper::SetActive(canvasGroup, false);
  OnClosed();
  // Last, because for RealTime it unregisters the panel and requests the layout's destruction;
  // OnClosed still runs before that.
  DestroyThisPanelObj();
}

void PanelBase::Close() {
  PanelController::Instance().Close(typeName_);
}

void PanelBase::DestroyThisPanelObj() {
  // Found by class name, so the policy applies to the registered instance even if that is not this
  // object. A panel already unregistered is left alone.
  PanelBase* registered = PanelController::Instance().Find(typeName_);
  if (registered == nullptr) return;
  switch (registered->cacheType) {
    case CacheType::RealTime:
      Destroy(registered, typeName_);
      break;
    case CacheType::Cache:
      // Closed at 0 s and again at 2 s, the panel goes at 5 s. Reopened at 3 s instead, its wait
      // is cancelled by the controller, and a close at 4 s starts a new one that ends at 9 s.
      registered->isCaching = true;
      // A second close of the hidden panel keeps the wait of the first.
      if (!platform::Scheduler::Get().IsPending(registered->cacheWait_)) {
        const platform::OwnerId owner = registered->panelTransform ? registered->panelTransform->id() : 0;
        // Owned by the layout, so the call dies with the panel.
        registered->cacheWait_ = platform::Scheduler::Get().Invoke(
            5.0f, [registered] { registered->WaitCaching(); }, owner);
      }
      break;
    case CacheType::Always:
      registered->isCaching = true;
      break;
  }
}

void PanelBase::WaitCaching() {
  cacheWait_ = {};
  // Reopening clears isCaching, so a panel back in use is not destroyed here.
  if (!isCaching) return;
  if (PanelController::Instance().Find(typeName_) != this) return;
  Destroy(this, typeName_);
}

void PanelBase::Destroy(PanelBase* panel, const std::string& typeName) {
  if (panel == nullptr) return;
  // Done before the nodes go, so opening the same type later in this frame builds a new panel
  // instead of finding this one.
  PanelController::Instance().Unregister(typeName, panel);
  platform::Scheduler::Get().Cancel(panel->cacheWait_);
  panel->cacheWait_ = {};
  // Skips a tree that is already being torn down, so destruction is requested once.
  if (panel->panelTransform != nullptr && !panel->panelTransform->isDestroyPending() &&
      !panel->panelTransform->isDestroyed()) {
    panel->panelTransform->Destroy();
  }
  // The layout's sprites are only let go at the end of the frame, with the nodes.
  LoaderManager::Instance().ReleaseUnreferencedAtEndOfFrame();
}

platform::Node* PanelBase::FindNode(std::string_view path) const {
  platform::Node* node = panelTransform ? panelTransform->Find(path) : nullptr;
  if (node == nullptr) platform::Log("panel " + typeName_ + ": no node \"" + std::string(path) + "\"");
  return node;
}

void PanelBase::LogMissingWidget(std::string_view path) const {
  platform::Log("panel " + typeName_ + ": node \"" + std::string(path) + "\" lacks the expected widget");
}

platform::RoutineHandle PanelBase::StartCoroutine(platform::Routine routine, std::string debugName) {
  // The root node's id ties the routine to the layout's life; before Init there is no node and the
  // owner is 0.
  const platform::OwnerId owner = panelTransform ? panelTransform->id() : 0;
  if (debugName.empty()) debugName = typeName_;
  return platform::Scheduler::Get().Start(std::move(routine), owner, std::move(debugName));
}

}  // namespace atelier
