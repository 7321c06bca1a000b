// Scene: the root, the per-frame component and layout passes, end-of-frame destruction and the
// back-to-front walk that turns the tree into a draw list.
#include "platform/scene/scene.h"

#include <algorithm>
#include <cmath>

#include "platform/render/draw_context.h"

namespace platform {
namespace {

// Layout passes per frame: a layout that keeps asking for more after this is cut off so a
// feedback loop between two components cannot hang the frame.
constexpr int kMaxLayoutPasses = 8;

ClipRect DeviceClip(const Rect& world, int deviceHeight) {
  const float top = static_cast<float>(deviceHeight) - world.yMax();
  const float bottom = static_cast<float>(deviceHeight) - world.yMin();
  const int x0 = static_cast<int>(std::floor(world.xMin()));
  const int y0 = static_cast<int>(std::floor(top));
  const int x1 = static_cast<int>(std::ceil(world.xMax()));
  const int y1 = static_cast<int>(std::ceil(bottom));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void DrawNode(const Node& node, DrawContext& context, float alpha) {
  if (!node.activeSelf()) return;
  // Squashed flat (a pop-up waiting to scale in): nothing below can show.
  if (node.localScale().x == 0 || node.localScale().y == 0) return;
  if (const Component* group = node.roleComponent(ComponentRole::AlphaGroup); group && group->enabled()) {
    alpha = group->GroupAlpha(alpha);
  }
  // A fully transparent group hides its whole subtree; hidden panels cost nothing to skip.
  if (alpha <= 0) return;
  const Component* mask = node.roleComponent(ComponentRole::Clip);
  const bool clips = mask && mask->enabled();
  if (clips) context.list.PushClip(DeviceClip(node.worldRect(), context.deviceHeight));
  if (Component* drawn = node.roleComponent(ComponentRole::Drawn);
      drawn && drawn->enabled() && (!clips || mask->DrawsOwnGraphicWhileClipping())) {
    context.alpha = alpha;
    drawn->Populate(context);
  }
  const auto& children = node.children();
  for (std::size_t i = 0; i < children.size(); ++i) DrawNode(*children[i], context, alpha);
  if (clips) context.list.PopClip();
}

int Depth(const Node* node) {
  int depth = 0;
  for (const Node* n = node->parent(); n; n = n->parent()) ++depth;
  return depth;
}

}  // namespace

Scene& Scene::Get() {
  // Never destroyed: nodes alive at exit must not run hooks against singletons already gone.
  static Scene* scene = new Scene();
  return *scene;
}

Scene::Scene() {
  root_ = Node::Create("Root");
  ApplyScreenToRoot(false);  // Nothing to notify yet, and Get() is not usable inside here.
}

void Scene::ApplyScreenToRoot(bool notify) {
  // Set directly: this also runs inside the constructor, before Get() can return.
  Node& r = *root_;
  r.anchorMin_ = {0, 0};
  r.anchorMax_ = {0, 0};
  r.pivot_ = {0, 0};
  r.anchoredPosition_ = {0, 0};
  r.localScale_ = {1, 1};
  r.localRotation_ = 0;
  const Vec2 oldSize = r.sizeDelta_;
  r.sizeDelta_ = {static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
  r.transformDirty_ = false;  // Force the invalidation below to reach every descendant.
  r.InvalidateTransform();
  if (notify && oldSize != r.sizeDelta_) {
    r.NotifyRectChanged(oldSize.x != r.sizeDelta_.x, oldSize.y != r.sizeDelta_.y);
  }
}

Node* Scene::root() {
  return root_.get();
}

Node* Scene::Find(std::string_view path) {
  return root_->Find(path);
}

void Scene::SetScreen(int width, int height, float dpi) {
  dpi_ = dpi;
  if (width == screenWidth_ && height == screenHeight_) return;
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
  ApplyScreenToRoot(true);
  FitToScreen();
  MarkDirty();
}

void Scene::AddScreenFitter(Component* component) {
  if (std::find(screenFitters_.begin(), screenFitters_.end(), component) == screenFitters_.end()) {
    screenFitters_.push_back(component);
  }
}

void Scene::RemoveScreenFitter(Component* component) {
  std::erase(screenFitters_, component);
}

void Scene::FitToScreen() {
  // By index: fitting may enable or disable other fitters through rect-change hooks.
  for (std::size_t i = 0; i < screenFitters_.size(); ++i) screenFitters_[i]->FitToScreen();
}

void Scene::UpdateComponents(float deltaTime) {
  // A copy: Update() may add and remove components.
  updateList_.assign(updatables_.begin(), updatables_.end());
  updatingComponents_ = true;
  for (std::size_t i = 0; i < updateList_.size(); ++i) {
    Component* c = updateList_[i];
    if (!c) continue;  // Freed during this pass.
    Node* node = c->node();
    if (!node || node->isDestroyed() || !c->isActiveAndEnabled()) continue;
    c->Update(deltaTime);
  }
  updatingComponents_ = false;
  updateList_.clear();
}

void Scene::ForgetComponent(Component* component) {
  RemoveUpdatable(component);
  if (!updatingComponents_) return;
  for (auto& c : updateList_) {
    if (c == component) c = nullptr;
  }
}

void Scene::AddUpdatable(Component* component) {
  if (component->updateSlot_ != static_cast<std::size_t>(-1)) return;
  component->updateSlot_ = updatables_.size();
  updatables_.push_back(component);
}

void Scene::RemoveUpdatable(Component* component) {
  const std::size_t slot = component->updateSlot_;
  if (slot == static_cast<std::size_t>(-1) || slot >= updatables_.size() || updatables_[slot] != component)
    return;
  updatables_[slot] = updatables_.back();
  updatables_[slot]->updateSlot_ = slot;
  updatables_.pop_back();
  component->updateSlot_ = static_cast<std::size_t>(-1);
}

void Scene::RequestLayout(Node* node) {
  if (!node) return;
  layoutRequests_.push_back(node->weak_from_this());
}

void Scene::UpdateLayout() {
  FitToScreen();
  for (int pass = 0; pass < kMaxLayoutPasses && !layoutRequests_.empty(); ++pass) {
    layoutOrder_.clear();
    for (const auto& weak : layoutRequests_) {
      NodePtr n = weak.lock();
      if (n && !n->isDestroyed() && n->activeInHierarchy()) layoutOrder_.push_back({Depth(n.get()), n.get()});
    }
    layoutRequests_.clear();
    std::sort(layoutOrder_.begin(), layoutOrder_.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    layoutOrder_.erase(std::unique(layoutOrder_.begin(), layoutOrder_.end()), layoutOrder_.end());
    const CallbackScope inCallbacks;
    for (const auto& [depth, node] : layoutOrder_) {
      if (node->isDestroyed()) continue;
      for (std::size_t i = 0; i < node->components().size(); ++i) {
        Component* c = node->components()[i].get();
        if (c->isActiveAndEnabled()) c->OnLayout();
      }
    }
  }
  layoutRequests_.clear();
}

void Scene::QueueDestroy(NodePtr node) {
  if (node) destroyQueue_.push_back(std::move(node));
}

void Scene::QueueRemoveComponent(Node* node, Component* component) {
  componentRemovals_.push_back({node->weak_from_this(), component});
}

void Scene::FlushDestroyed() {
  const CallbackScope inCallbacks;
  // Hooks may destroy more; keep going until nothing is left.
  while (!destroyQueue_.empty() || !componentRemovals_.empty()) {
    std::vector<PendingRemoval> removals;
    removals.swap(componentRemovals_);
    for (auto& removal : removals) {
      if (NodePtr n = removal.node.lock(); n && !n->isDestroyed()) n->DetachComponent(removal.component);
    }
    flushing_.swap(destroyQueue_);
    for (auto& n : flushing_) {
      if (!n->isDestroyed()) n->DestroySubtreeNow(true);
    }
    flushing_.clear();
  }
}

std::size_t Scene::AddDestroyListener(std::function<void(std::uint64_t nodeId)> listener) {
  const std::size_t handle = nextListenerHandle_++;
  destroyListeners_.push_back({handle, std::move(listener)});
  return handle;
}

void Scene::RemoveDestroyListener(std::size_t handle) {
  std::erase_if(destroyListeners_, [handle](const DestroyListener& l) { return l.handle == handle; });
}

void Scene::NotifyDestroyed(std::uint64_t nodeId) {
  for (std::size_t i = 0; i < destroyListeners_.size(); ++i) {
    if (destroyListeners_[i].fn) destroyListeners_[i].fn(nodeId);
  }
}

void Scene::BuildDrawList(DrawList& list) {
  list.Clear();
  DrawContext context{list, 1.0f, screenHeight_};
  DrawNode(*root_, context, 1.0f);
}

void Scene::Reset() {
  FlushDestroyed();
  root_->DestroySubtreeNow(true);
  FlushDestroyed();  // What the root's OnDestroy hooks destroyed in turn.
  componentRemovals_.clear();
  layoutRequests_.clear();
  root_ = Node::Create("Root");
  const int w = screenWidth_, h = screenHeight_;
  ApplyScreenToRoot(true);
  screenWidth_ = w;
  screenHeight_ = h;
  dirty_ = true;
}

}  // namespace platform
