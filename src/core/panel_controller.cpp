/*
 * Creates panels by type, places them in the scene's layers and keeps one registered instance per
 * class name. Open reshows a registered panel or creates one; a new panel is built at once or,
 * with isLoading, by the OpenLoading routine, while pending_ blocks a second open of its type.
 * Build hands the panel over to its own layout, so the registry's raw pointers own nothing and
 * Unregister must run before the layout goes. Init has to bind the layers first, or panels land
 * under a fallback node.
 */
#include "core/panel_controller.h"

#include <utility>

#include "core/game_lanuch.h"
#include "core/panel_holder.h"
#include "core/toast_tip.h"
#include "platform/log.h"
#include "platform/scene/scene.h"

namespace atelier {

namespace {

std::map<PanelId, PanelCreator>& PanelTypes() {
  // Created on first use, so a type can be registered during static initialisation, whatever the
  // order of the source files.
  static std::map<PanelId, PanelCreator> types;
  return types;
}

bool IsAlive(const platform::NodeWeak& weak) {
  platform::NodePtr node = weak.lock();
  // A node waiting for its destruction still locks, but counts as gone here.
  return node && !node->isDestroyPending() && !node->isDestroyed();
}

}  // namespace

PanelController::PanelController() = default;
PanelController::~PanelController() = default;

void PanelController::Init() {
  platform::Node* sceneRoot = platform::Scene::Get().root();
  root = platform::Scene::Get().Find("CanvasRoot");
  if (root == nullptr && sceneRoot != nullptr) root = sceneRoot->FindDeep("CanvasRoot");
  if (root == nullptr) {
    platform::Log("panel: the scene has no \"CanvasRoot\"; panels go under the scene root");
    return;
  }
  const std::pair<PanelOrder, const char*> layers[] = {{PanelOrder::Canvas, "Canvas"},
                                                       {PanelOrder::CanvasEffect, "CanvasEffect"},
                                                       {PanelOrder::CanvasTips, "CanvasTips"},
                                                       {PanelOrder::CanvasWindows, "CanvasWindows"}};
  for (const auto& [order, name] : layers) {
    platform::Node* layer = root->Find(name);
    if (layer == nullptr) {
      platform::Log(std::string("panel: \"CanvasRoot\" has no layer \"") + name + "\"");
      // The other layers are still bound; panels of the missing one go through LayerNode's
      // fallback.
      continue;
    }
    panelOrders[order] = layer;
  }
}

platform::Node* PanelController::LayerNode(PanelOrder order) {
  if (auto found = panelOrders.find(order); found != panelOrders.end()) return found->second;
  platform::Log("panel: no layer " + PanelOrderName(order) + " bound");
  // Falls back to CanvasRoot, then to the scene root, so a panel is still parented when its layer
  // is missing.
  return root != nullptr ? root : platform::Scene::Get().root();
}

PanelBase* PanelController::Find(const std::string& typeName) const {
  auto found = panels.find(typeName);
  return found == panels.end() ? nullptr : found->second;
}

PanelBase* PanelController::Open(PanelId id, PanelParams para) {
  const std::string typeName(PanelName(id));
  auto found = PanelTypes().find(id);
  if (found == PanelTypes().end()) {
    if (IsScreenNotYetBuilt(id)) {
      ShowComingSoon(id);
    } else {
      platform::Log("panel: no panel type \"" + typeName + "\" registered");
    }
    return nullptr;
  }
  // Copied: opening may register more types.
  const PanelCreator create = found->second;
  return OpenPanel(typeName, create, std::move(para));
}

PanelBase* PanelController::OpenPanel(const std::string& typeName, const PanelCreator& create,
                                      PanelParams para) {
  // A registered panel is reused whether it is hidden or already showing: it gets the new
  // parameters through OnShow and comes to the front, without a second OnInit or Inited.
  if (PanelBase* open = Find(typeName)) {
    if (open->isCaching) {
      // Stops the 5-second wait, which would otherwise go on counting while the panel is shown
      // again.
      platform::Scheduler::Get().Cancel(open->cacheWait_);
      open->cacheWait_ = {};
      open->OnShow(para);
      open->OpenAnimation();
      open->isCaching = false;
    } else {
      open->OnShow(para);
      open->OpenAnimation();
    }
    return open;
  }
  if (IsPending(typeName)) {
    // One instance per type: the one behind the loading screen is shown within the second.
    platform::Log("panel " + typeName + ": already opening behind the loading screen, open ignored");
    return nullptr;
  }
  std::unique_ptr<PanelBase> panel = create();
  panel->typeName_ = typeName;
  // Must come before the build, since OnInit sets the isLoading, panelPath and panelOrder that the
  // steps below read.
  panel->OnInit();
  if (panel->isLoading) {
    pending_.insert(typeName);
    // Runs on the launch object because the panel has no layout yet that could own the routine.
    // The routine holds the panel itself until Build.
    GameLanuch::StartCoroutine(OpenLoading(std::move(panel), typeName, std::move(para)),
                               "PanelController::OpenLoading " + typeName);
    // Null here means "not yet", not failure: the caller gets no pointer to a panel opened behind
    // the loading screen.
    return nullptr;
  }
  PanelBase* raw = panel.get();
  if (!Build(std::move(panel))) return nullptr;
  // Inited runs before the registration, so Find and Close by name do not reach the panel yet;
  // from OnShow on they do.
  raw->Inited();
  Register(typeName, raw);
  raw->OnShow(para);
  raw->OpenAnimation();
  return raw;
}

bool PanelController::Build(std::unique_ptr<PanelBase> panel) {
  PanelBase* raw = panel.get();
  // On failure the unique_ptr destroys the panel on return, so callers must not use a raw pointer
  // taken earlier.
  if (!raw->Init()) return false;
  platform::Node* layer = LayerNode(raw->panelOrder);
  // Parented keeping the layout's own anchors and offsets, not its world position.
  layer->AddChild(std::move(raw->builtRoot_));
  // Ownership turns round here: the holder on the root node now keeps the panel, which therefore
  // dies with its layout.
  raw->panelTransform->AddComponent<PanelHolder>(std::move(panel));
  return true;
}

void PanelController::Register(const std::string& typeName, PanelBase* panel) {
  auto [where, inserted] = panels.emplace(typeName, panel);
  if (!inserted) platform::Log("panel " + typeName + ": already registered, second instance not registered");
}

void PanelController::Unregister(const std::string& typeName, const PanelBase* panel) {
  auto found = panels.find(typeName);
  // The pointer is compared too, so destroying a second instance that was never registered does
  // not remove the first one's entry.
  if (found != panels.end() && found->second == panel) panels.erase(found);
}

void PanelController::Close(const std::string& typeName) {
  // A type that is not registered, including one still behind the loading screen, is ignored. A
  // cached panel is still registered, so closing it again runs its closing hooks again.
  if (PanelBase* panel = Find(typeName)) panel->CloseAnimation();
}

platform::Routine PanelController::OpenLoading(std::unique_ptr<PanelBase> panel, std::string typeName,
                                               PanelParams para) {
  // However this routine ends, the type may be opened again afterwards, and a panel that never
  // got shown does not stay half-built in its layer.
  struct PendingMark {
    std::string name;
    platform::NodeWeak built;
    bool shown = false;
    ~PendingMark() {
      // The routine may end after the controller was discarded; asking for Instance() then could
      // create a new one.
      if (PanelController::HasInstance()) PanelController::Instance().pending_.erase(name);
      // Applies when the routine stops between Build and the showing. If Build failed, `built` is
      // empty and there is nothing to destroy.
      if (!shown && IsAlive(built)) built.lock()->Destroy();
    }
  } mark{typeName, {}, false};

  if (IsRegistered(PanelId::LoadingPanel)) {
    Instance().Open(PanelId::LoadingPanel, {1.0f});
  } else {
    platform::Log("panel: LoadingPanel not available, " + typeName + " is built without the loading screen");
  }
  // Taken before the move; it stays valid after a successful Build because the layout then owns
  // the panel.
  PanelBase* raw = panel.get();
  if (!Instance().Build(std::move(panel))) {
    Instance().Close(PanelId::LoadingPanel);
    co_return;
  }
  // A weak reference, so the routine can notice during its waits that the layout, and the panel
  // with it, has gone.
  mark.built = raw->panelTransform->weak_from_this();
  co_await platform::WaitSeconds{0.5f};
  // Checked after each wait before `raw` is touched. Inited runs 0.5 s after the build and the
  // panel is shown at 1.0 s, the value passed to LoadingPanel.
  if (!IsAlive(mark.built)) co_return;
  raw->Inited();
  co_await platform::WaitSeconds{0.5f};
  if (!IsAlive(mark.built)) co_return;
  // From here on the mark leaves the layout alone; closing the panel is now up to its cache
  // policy.
  mark.shown = true;
  PanelController& controller = Instance();
  // Cleared before the hooks run, so an Open of this type from OnShow finds the registered panel
  // instead of being refused as pending.
  controller.pending_.erase(typeName);
  controller.Register(typeName, raw);
  raw->OnShow(para);
  raw->OpenAnimation();
  controller.Close(PanelId::LoadingPanel);
}

void PanelController::RegisterPanelType(PanelId id, PanelCreator create) {
  // Registering an id again replaces its creator; panels already open are not affected.
  PanelTypes()[id] = std::move(create);
}

void PanelController::ShowComingSoon(PanelId id) {
  // Better a word to the player than an empty screen.
  platform::Log("panel: " + std::string(PanelName(id)) + " is not built yet; showing the coming-soon toast");
  Open<ToastTip>({ToastType::LangID, kComingSoonTextId});
}

void PanelController::LogMisnamedRegistration(PanelId id, const std::string& typeName) {
  platform::Log("panel: class " + typeName + " registered as " + std::string(PanelName(id)) +
                "; it would be kept and closed under the wrong name");
}

bool PanelController::IsRegistered(PanelId id) {
  return PanelTypes().count(id) != 0;
}

void PanelController::ClearPanelTypes() {
  PanelTypes().clear();
}

}  // namespace atelier
