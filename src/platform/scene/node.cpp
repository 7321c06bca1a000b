// Node: hierarchy, active flag, rect transform maths with cached world transforms, components,
// destruction and cloning.
#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// A plain counter without locking, so nodes must be created on one thread.
std::uint64_t nextNodeId = 1;

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

void MarkSceneDirty() {
  Scene::Get().MarkDirty();
}

}  // namespace

NodePtr Node::Create(std::string name) {
  return NodePtr(new Node(std::move(name)));
}

Node::Node(std::string name) : id_(nextNodeId++), name_(std::move(name)) {}

Node::~Node() {
  // A node released without Destroy() still tells its components and the destroy listeners, so
  // routines and tweens keyed by it never outlive it.
  if (!destroyed_) {
    // Set before the hooks run, so that a Destroy() from one of them returns at once instead of
    // asking for shared ownership of a node that has no owners left.
    destroyed_ = true;
    const Scene::CallbackScope inCallbacks;
    for (auto& c : components_) {
      if (c->awake_) c->OnDestroy();
    }
    Scene::Get().NotifyDestroyed(id_);
  }
  // The scene keeps raw component pointers in its update list, so they are dropped before the
  // components are freed.
  for (auto& c : components_) Scene::Get().ForgetComponent(c.get());
  for (auto& c : children_) {
    // A child can outlive this node if someone else holds it, and its parent pointer would then
    // dangle.
    c->parent_ = nullptr;
    c->InvalidateActiveCache();
  }
}

void Node::SetName(std::string name) {
  name_ = std::move(name);
}

// --- Hierarchy ---------------------------------------------------------------------------------

bool Node::IsChildOf(const Node* ancestor) const {
  // The walk starts at the node itself, so a node counts as its own child. SetParent relies on
  // this to refuse making a node its own parent.
  for (const Node* n = this; n; n = n->parent_) {
    if (n == ancestor) return true;
  }
  return false;
}

NodePtr Node::SetParent(Node* parent, bool keepWorldPosition) {
  // Holds the node while it is in neither child list; the old parent's reference may be the only
  // other one.
  NodePtr self = shared_from_this();
  if (parent == parent_) return self;
  if (destroyed_ || (parent && parent->destroyed_)) return self;
  if (parent && parent->IsChildOf(this)) {
    Log("Node: cannot move \"" + Path() + "\" under its own descendant \"" + parent->Path() + "\"");
    return self;
  }
  // The old state is read before any link changes, because the notifications at the end compare
  // against it.
  const bool wasActive = activeInHierarchy();
  const Vec2 oldSize = rect().size();
  const Vec2 worldPos = keepWorldPosition ? worldPosition() : Vec2{};
  const float worldRot = keepWorldPosition ? worldRotation() : 0.0f;
  const Vec2 worldScale = keepWorldPosition ? lossyScale() : Vec2{1, 1};

  if (parent_) {
    Node* old = parent_;
    auto& siblings = old->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    parent_ = nullptr;
    InvalidateActiveCache();
    // The old parent's hooks run while this node has no parent, so they already see the child list
    // without it.
    old->NotifyChildrenChanged();
  }
  if (parent) {
    parent->children_.push_back(self);
    parent_ = parent;
    InvalidateActiveCache();
  }
  InvalidateTransform();
  if (keepWorldPosition) {
    const float parentRot = parent_ ? parent_->worldRotation() : 0.0f;
    const Vec2 parentScale = parent_ ? parent_->lossyScale() : Vec2{1, 1};
    // Solves for the local values that give the old world values: world rotation 90 under a parent
    // at 30 needs 60, and world scale 2 under a parent scale of 4 needs 0.5. A parent scale of
    // zero cannot be divided out, so the world scale is taken as it is.
    localRotation_ = worldRot - parentRot;
    localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                   parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
    // SetWorldPosition changes nothing when the position already matches, so the new rotation and
    // scale must mark the transform stale themselves.
    InvalidateTransform();
    SetWorldPosition(worldPos);
  }
  // Hooks run only from here on, once the links and local values are final. Size is reported
  // before the active state, so OnEnable comes after OnRectChanged.
  MarkSceneDirty();
  NotifyParentChildrenChanged();
  AfterSizeChange(oldSize);
  NotifyActiveChanged(wasActive);
  return self;
}

void Node::AddChild(NodePtr child) {
  if (child) child->SetParent(this);
}

Node* Node::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int count = static_cast<int>(siblings.size());
  // The index is the final position, counted with the node already taken out. In A B C D, moving A
  // to 2 leaves B C D and then gives B C A D.
  index = std::clamp(index, 0, count - 1);
  const int current = siblingIndex();
  if (index == current) return;
  NodePtr self = siblings[current];
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + index, std::move(self));
  MarkSceneDirty();
  parent_->NotifyChildrenChanged();
}

void Node::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  // An empty path means this node itself.
  if (path.empty()) return const_cast<Node*>(current);
  while (current) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // An empty part fails the lookup, so "/a", "a//b" and "a/" find nothing.
    if (part.empty()) return nullptr;
    const Node* next = nullptr;
    for (const auto& c : current->children_) {
      // The first child of that name wins and the search never backtracks: if two children are
      // called "a", only the first one is searched for "a/b".
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    }
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Node*>(current);
}

Node* Node::FindDeep(std::string_view name) const {
  for (const auto& c : children_) {
    // Depth first in sibling order: a match deep under the first child comes before a direct
    // second child. The node itself is not tested.
    if (c->name_ == name) return c.get();
    if (Node* found = c->FindDeep(name)) return found;
  }
  return nullptr;
}

std::string Node::Path() const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
  std::string path;
  // The chain was gathered from the node upwards, so it is read backwards to put the topmost name
  // first, as in "Root/Panel/Icon".
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->name_;
  }
  return path;
}

// --- Active flag -------------------------------------------------------------------------------

bool Node::activeInHierarchy() const {
  if (!activeCacheValid_) {
    // The parent's answer is cached on the way, which keeps the invariant of the header.
    activeInHierarchyCached_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy());
    activeCacheValid_ = true;
  }
  return activeInHierarchyCached_;
}

void Node::InvalidateActiveCache() {
  // Stopping here is sound because computing a node's flag also computes its ancestors': below a
  // node with a stale cache, no cache is valid. Code that sets parent_ directly must call this on
  // the child, or the rule breaks.
  if (!activeCacheValid_) return;
  activeCacheValid_ = false;
  for (auto& c : children_) c->InvalidateActiveCache();
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes. Under an inactive parent it is false both before and after, so
  // no enable or disable hooks run.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  InvalidateActiveCache();
  MarkSceneDirty();
  NotifyParentChildrenChanged();
  NotifyActiveChanged(wasActive);
}

void Node::NotifyActiveChanged(bool wasActiveInHierarchy) {
  const bool now = activeInHierarchy();
  if (now != wasActiveInHierarchy) SetEnabledInHierarchy(now);
}

void Node::SetEnabledInHierarchy(bool on) {
  const Scene::CallbackScope inCallbacks;
  // Children whose own flag is off were not active before and are not now.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->enabled_ || !c->awake_) continue;
    if (on) {
      c->OnEnable();
    } else {
      c->OnDisable();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Node* c = children_[i].get();
    if (c->activeSelf_) c->SetEnabledInHierarchy(on);
  }
}

void Node::NotifyChildrenChanged() {
  const Scene::CallbackScope inCallbacks;
  // By index: a hook may add components.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->awake_) components_[i]->OnChildrenChanged();
  }
}

void Node::NotifyParentChildrenChanged() {
  if (!parent_) return;
  parent_->NotifyChildrenChanged();
}

// --- Rect transform ----------------------------------------------------------------------------

void Node::EnsureTransform() const {
  if (!transformDirty_) return;
  Rect parentRect;
  Affine parentToWorld;
  if (parent_) {
    // The parent is brought up to date first, so a clean node always has clean ancestors.
    // InvalidateTransform depends on that.
    parent_->EnsureTransform();
    parentRect = parent_->rect_;
    parentToWorld = parent_->localToWorld_;
  }
  // The parent's rect is relative to its pivot. For a parent 200 wide with pivot 0.5 it runs from
  // -100 to 100. Anchors 0 and 1 with sizeDelta -20 give a width of 180, and pivot 0.5 puts the
  // reference at 0, so this rect starts at -90.
  const Vec2 parentOrigin{parentRect.x, parentRect.y};
  const Vec2 parentSize{parentRect.width, parentRect.height};
  const Vec2 minCorner = parentOrigin + Vec2::Scale(anchorMin_, parentSize);
  const Vec2 maxCorner = parentOrigin + Vec2::Scale(anchorMax_, parentSize);
  const Vec2 size = Vec2::Scale(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
  const Vec2 anchorReference = Lerp(minCorner, maxCorner, pivot_);
  localPosition_ = anchorReference + anchoredPosition_;
  rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  localToWorld_ = parentToWorld * Affine::TRS(localPosition_, localRotation_, localScale_);
  transformDirty_ = false;
}

void Node::InvalidateTransform() {
  // A stale node has only stale descendants, so the walk can end here. This keeps repeated changes
  // to one subtree cheap until something reads a transform again.
  if (transformDirty_) return;
  transformDirty_ = true;
  for (auto& c : children_) c->InvalidateTransform();
}

void Node::MarkTransformDirty() {
  InvalidateTransform();
  MarkSceneDirty();
}

void Node::AfterSizeChange(Vec2 oldSize) {
  // Reading rect() recalculates the stale transform, so the setters call this after changing their
  // fields, with the size taken before.
  const Vec2 size = rect().size();
  const bool w = size.x != oldSize.x;
  const bool h = size.y != oldSize.y;
  if (w || h) NotifyRectChanged(w, h);
}

void Node::NotifyRectChanged(bool widthChanged, bool heightChanged) {
  const Scene::CallbackScope inCallbacks;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->awake_) components_[i]->OnRectChanged();
  }
  NotifyParentChildrenChanged();
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Node* c = children_[i].get();
    // A child's size follows the parent on an axis only where its anchors are apart; with equal
    // anchors, only sizeDelta sets it. Subtrees that cannot have changed size are skipped this
    // way.
    const bool w = widthChanged && c->anchorMin_.x != c->anchorMax_.x;
    const bool h = heightChanged && c->anchorMin_.y != c->anchorMax_.y;
    if (w || h) c->NotifyRectChanged(w, h);
  }
}

void Node::SetAnchorMin(Vec2 v) {
  SetAnchors(v, anchorMax_);
}
void Node::SetAnchorMax(Vec2 v) {
  SetAnchors(anchorMin_, v);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  // This has to come before the new anchors are stored, since rect() may calculate from the
  // current fields.
  const Vec2 oldSize = rect().size();
  anchorMin_ = min;
  anchorMax_ = max;
  MarkTransformDirty();
  AfterSizeChange(oldSize);
}

// The pivot shifts the rect and the position but not the size, so no OnRectChanged follows.
void Node::SetPivot(Vec2 v) {
  if (v == pivot_) return;
  pivot_ = v;
  MarkTransformDirty();
}

void Node::SetAnchoredPosition(Vec2 v) {
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  MarkTransformDirty();
}

void Node::SetSizeDelta(Vec2 v) {
  if (v == sizeDelta_) return;
  const Vec2 oldSize = rect().size();
  sizeDelta_ = v;
  MarkTransformDirty();
  AfterSizeChange(oldSize);
}

void Node::SetLocalScale(Vec2 v) {
  if (v == localScale_) return;
  localScale_ = v;
  MarkTransformDirty();
}

void Node::SetLocalRotation(float degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  MarkTransformDirty();
}

void Node::SetSizeWithCurrentAnchors(bool horizontal, float size) {
  const Rect parentRect = parent_ ? parent_->rect() : Rect{};
  Vec2 delta = sizeDelta_;
  if (horizontal) {
    // Inverts the size formula of EnsureTransform. In a parent 200 wide, anchors 0 and 0.5 already
    // give 100, so a size of 150 needs a delta of 50.
    delta.x = size - (anchorMax_.x - anchorMin_.x) * parentRect.width;
  } else {
    delta.y = size - (anchorMax_.y - anchorMin_.y) * parentRect.height;
  }
  SetSizeDelta(delta);
}

Rect Node::rect() const {
  EnsureTransform();
  return rect_;
}

Vec2 Node::localPosition() const {
  EnsureTransform();
  return localPosition_;
}

void Node::SetLocalPosition(Vec2 position) {
  EnsureTransform();
  // The local position is the anchor reference plus the anchored position, so both move by the
  // same difference. The transform must be current for localPosition_ to be the right starting
  // point.
  SetAnchoredPosition(anchoredPosition_ + (position - localPosition_));
}

Vec2 Node::worldPosition() const {
  EnsureTransform();
  return {localToWorld_.tx, localToWorld_.ty};
}

void Node::SetWorldPosition(Vec2 position) {
  // The target is first expressed in the parent's space, which is where local positions are
  // measured.
  const Vec2 local = parent_ ? parent_->WorldToLocal(position) : position;
  SetLocalPosition(local);
}

Affine Node::localToWorld() const {
  EnsureTransform();
  return localToWorld_;
}

void Node::GetWorldCorners(Vec2 out[4]) const {
  EnsureTransform();
  const Rect r = rect_;
  // With y up, the order is bottom-left, top-left, top-right, bottom-right. DrawList::AddQuad
  // expects top-left first, so corners cannot be handed over in this order.
  out[0] = localToWorld_.Apply({r.xMin(), r.yMin()});
  out[1] = localToWorld_.Apply({r.xMin(), r.yMax()});
  out[2] = localToWorld_.Apply({r.xMax(), r.yMax()});
  out[3] = localToWorld_.Apply({r.xMax(), r.yMin()});
}

Rect Node::worldRect() const {
  Vec2 c[4];
  GetWorldCorners(c);
  // The result is the upright box around the four corners, so a rotated node gets a larger one: a
  // 10 x 10 square turned by 45 degrees gives sides of about 14.1.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

float Node::worldRotation() const {
  float degrees = 0;
  // A plain sum that is not wrapped: 350 under a parent at 20 gives 370.
  for (const Node* n = this; n; n = n->parent_) degrees += n->localRotation_;
  return degrees;
}

Vec2 Node::lossyScale() const {
  Vec2 scale{1, 1};
  // Multiplies the scales axis by axis and leaves rotation out, so it is only an approximation
  // where a rotated node sits under an unevenly scaled one.
  for (const Node* n = this; n; n = n->parent_) scale = Vec2::Scale(scale, n->localScale_);
  return scale;
}

// --- Components --------------------------------------------------------------------------------

void Node::AttachComponent(std::unique_ptr<Component> component) {
  const Scene::CallbackScope inCallbacks;
  // Taken before ownership moves into the list. The pointer stays good even if Awake adds more
  // components and the vector reallocates.
  Component* c = component.get();
  c->node_ = this;
  components_.push_back(std::move(component));
  // Done before Awake, so that the hook can already find the component by its role.
  RefreshRoleCache();
  if (c->wantsUpdate_) Scene::Get().AddUpdatable(c);
  c->awake_ = true;
  c->Awake();
  // Checked after Awake, which may have switched the component or its node off.
  if (c->enabled_ && activeInHierarchy()) c->OnEnable();
  MarkSceneDirty();
}

void Node::RemoveComponent(Component* component) {
  if (!component || component->node_ != this) return;
  // Removal is only queued here, so a component can ask for its own removal from inside a hook.
  Scene::Get().QueueRemoveComponent(this, component);
}

void Node::DetachComponent(Component* component) {
  const Scene::CallbackScope inCallbacks;
  auto it = std::find_if(components_.begin(), components_.end(),
                         [component](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return;
  if (component->enabled_ && activeInHierarchy()) component->OnDisable();
  component->OnDestroy();
  // OnDestroy may have changed the list; look again before erasing.
  it = std::find_if(components_.begin(), components_.end(),
                    [component](const auto& c) { return c.get() == component; });
  if (it != components_.end()) {
    // Must come before the erase, which frees the component.
    Scene::Get().ForgetComponent(component);
    components_.erase(it);
  }
  // If the removed component held a role, the next one in the list with that role takes the slot.
  RefreshRoleCache();
  MarkSceneDirty();
}

void Node::RefreshRoleCache() {
  // Rebuilt from scratch, so that the first component of each role in list order holds the slot.
  // It has to run after every change to components_ that leaves some in place.
  for (Component*& slot : roles_) slot = nullptr;
  for (const auto& c : components_) {
    const ComponentRole role = c->role();
    if (role == ComponentRole::None) continue;
    Component*& slot = roles_[static_cast<int>(role)];
    if (!slot) slot = c.get();
  }
}

// --- Lifetime ----------------------------------------------------------------------------------

void Node::Destroy() {
  // The pending flag keeps a node from being queued twice.
  if (destroyed_ || destroyPending_) return;
  if (this == Scene::Get().root()) {
    Log("Node: the scene root cannot be destroyed (Scene::Reset() starts over)");
    return;
  }
  destroyPending_ = true;
  Scene::Get().QueueDestroy(shared_from_this());
}

void Node::DestroyImmediate() {
  if (destroyed_) return;
  if (this == Scene::Get().root()) {
    Log("Node: the scene root cannot be destroyed (Scene::Reset() starts over)");
    return;
  }
  if (Scene::Get().inCallbacks()) {
    // A component of this subtree may be running right now: take the subtree off the screen
    // now and free it at the end of the frame.
    NodePtr keep = shared_from_this();
    // This drops the parent's reference, so `keep` holds the node until Destroy() has queued it.
    SetParent(nullptr);
    Destroy();
    return;
  }
  DestroySubtreeNow(true);
}

void Node::CollectSubtree(std::vector<Node*>& out) {
  // Parents come before their children, so the hooks of DestroySubtreeNow run from the top down.
  out.push_back(this);
  for (auto& c : children_) c->CollectSubtree(out);
}

void Node::DestroySubtreeNow(bool notify) {
  const Scene::CallbackScope inCallbacks;
  NodePtr keep = shared_from_this();
  // A node without a parent is active by its own flag alone, so an active subtree stays active
  // here and gets its OnDisable in the loop below.
  if (parent_) SetParent(nullptr);
  std::vector<Node*> nodes;
  CollectSubtree(nodes);
  std::vector<NodePtr> owners;  // Keeps every node alive until all hooks have run.
  owners.reserve(nodes.size());
  for (Node* n : nodes) owners.push_back(n->shared_from_this());
  for (Node* n : nodes) {
    // A hook that ran earlier in this loop may already have led to this node's destruction.
    if (n->destroyed_) continue;
    n->destroyed_ = true;
    n->destroyPending_ = false;
    const bool active = n->activeInHierarchy();
    for (std::size_t i = 0; i < n->components_.size(); ++i) {
      Component* c = n->components_[i].get();
      if (!c->awake_) continue;
      if (active && c->enabled_) c->OnDisable();
      c->OnDestroy();
    }
    if (notify) Scene::Get().NotifyDestroyed(n->id_);
  }
  // A second pass, so that during the hooks the components of the collected nodes are still there
  // to be looked up.
  for (Node* n : nodes) {
    for (auto& c : n->components_) Scene::Get().ForgetComponent(c.get());
    n->components_.clear();
    for (Component*& slot : n->roles_) slot = nullptr;
    for (auto& c : n->children_) {
      // Someone outside may still hold a child, so it must not keep pointing at its former parent.
      c->parent_ = nullptr;
      c->InvalidateActiveCache();
    }
    n->children_.clear();
  }
  MarkSceneDirty();
}

void Node::CloneInto(Node& copy) const {
  copy.activeSelf_ = activeSelf_;
  copy.InvalidateActiveCache();
  copy.anchorMin_ = anchorMin_;
  copy.anchorMax_ = anchorMax_;
  copy.pivot_ = pivot_;
  copy.anchoredPosition_ = anchoredPosition_;
  copy.sizeDelta_ = sizeDelta_;
  copy.localScale_ = localScale_;
  copy.localRotation_ = localRotation_;
  for (const auto& c : children_) {
    // CloneComponentsInto skips destroyed children in the same way; the two must agree for the
    // copies to line up.
    if (c->destroyed_) continue;
    NodePtr childCopy = Create(c->name_);
    c->CloneInto(*childCopy);
    // Linked by hand instead of through SetParent, so no hooks run while the tree is half built.
    // The cache call that SetParent would have made is needed here as well.
    childCopy->parent_ = &copy;
    childCopy->InvalidateActiveCache();
    copy.children_.push_back(std::move(childCopy));
  }
}

void Node::CloneComponentsInto(Node& copy) const {
  // Children first, so a component's Awake finds the components of the nodes below it.
  for (std::size_t i = 0, j = 0; i < children_.size(); ++i) {
    if (children_[i]->destroyed_) continue;
    // j counts only the children that were copied. With A, a destroyed B and C, the copy holds A
    // and C, so C at i = 2 matches j = 1.
    children_[i]->CloneComponentsInto(*copy.children_[j++]);
  }
  for (const auto& c : components_) {
    std::unique_ptr<Component> cloned = c->Clone();
    if (!cloned) continue;
    // Set before attaching, so that a disabled component's copy does not get OnEnable.
    cloned->enabled_ = c->enabled_;
    copy.AttachComponent(std::move(cloned));
  }
}

NodePtr Node::Clone() const {
  NodePtr copy = Create(name_);
  // The whole node tree is built before any component is attached, so an Awake already finds every
  // copied node. The copy has no parent, and placing it is up to the caller.
  CloneInto(*copy);
  CloneComponentsInto(*copy);
  return copy;
}

}  // namespace platform
