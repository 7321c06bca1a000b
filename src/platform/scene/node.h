// A node of the retained scene graph: a name, a parent, ordered children, an active flag, a rect
// transform and components. Every UI element is a node; screens are node trees instantiated
// from layout data.
//
// Rect transform (the usual anchor model): the parent's rect and this node's anchors give a
// reference area; `anchoredPosition` places this node's pivot relative to the anchor reference
// point, `sizeDelta` is the size beyond what the anchors span. Local y points up, rotation is in
// degrees counter-clockwise about the view axis. World space is screen pixels, origin bottom-left.
//
// Ownership: a parent owns its children. Others keep `std::weak_ptr<Node>` (or a raw pointer
// within one frame). Destroy() takes effect at the end of the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace platform {

using NodePtr = std::shared_ptr<class Node>;
using NodeWeak = std::weak_ptr<class Node>;

class Node : public std::enable_shared_from_this<Node> {
 public:
  static NodePtr Create(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Unique for the run, never reused: the owner key for routines, timed calls and tweens.
  std::uint64_t id() const { return id_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name);

  // --- Hierarchy -------------------------------------------------------------------------------
  Node* parent() const { return parent_; }
  // Moves this node under `parent` as its last child. With `keepWorldPosition` false the local
  // layout values are kept as they are (the usual case for UI); with true the world position,
  // rotation and scale are kept. Null detaches (the caller must then hold the returned pointer).
  NodePtr SetParent(Node* parent, bool keepWorldPosition = false);
  void AddChild(NodePtr child);  // SetParent(this) for a node nobody owns yet.
  std::size_t childCount() const { return children_.size(); }
  Node* child(std::size_t index) const;
  const std::vector<NodePtr>& children() const { return children_; }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

  // Path of child names separated by '/', relative to this node ("Canvas/StartLoading/Slider").
  // The first child with each name is taken; inactive nodes are found too. Null if missing.
  Node* Find(std::string_view path) const;
  // Component T of the node at `path` (as Find), or null when either is missing.
  template <class T>
  T* FindComponent(std::string_view path) const {
    Node* node = Find(path);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
  }
  // The first node named `name` anywhere below this node (depth first).
  Node* FindDeep(std::string_view name) const;
  // "Root/Canvas/Panel" from the scene root down to this node.
  std::string Path() const;

  // --- Active flag -----------------------------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  // This node and every ancestor active. Cached: every widget asks it every frame, and the walk
  // up to the root was the larger part of an idle frame. SetActive and SetParent (and the
  // detaching that destruction does) drop the cached answer of the node and everything below it.
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // --- Rect transform --------------------------------------------------------------------------
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 localScale() const { return localScale_; }
  float localRotation() const { return localRotation_; }  // Degrees about the view axis.
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetLocalScale(Vec2 v);
  void SetLocalScale(float uniform) { SetLocalScale(Vec2{uniform, uniform}); }
  void SetLocalRotation(float degrees);
  // Size along each axis (of the rect, before scale) when the anchors stretch.
  void SetSizeWithCurrentAnchors(bool horizontal, float size);

  // This node's rect in its own local space (x, y = bottom-left relative to the pivot).
  Rect rect() const;
  // Position of the pivot in the parent's local space (relative to the parent's pivot).
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 position);  // Adjusts anchoredPosition to match.
  // World (screen pixel) position of the pivot.
  Vec2 worldPosition() const;
  void SetWorldPosition(Vec2 position);
  // Local-to-world transform of this node (pivot at the local origin).
  Affine localToWorld() const;
  Vec2 LocalToWorld(Vec2 local) const { return localToWorld().Apply(local); }
  Vec2 WorldToLocal(Vec2 world) const { return localToWorld().Inverse().Apply(world); }
  // Axis-aligned bounds of the rect's four world corners.
  Rect worldRect() const;
  void GetWorldCorners(Vec2 out[4]) const;  // Bottom-left, top-left, top-right, bottom-right.
  float worldRotation() const;
  Vec2 lossyScale() const;

  // --- Components ------------------------------------------------------------------------------
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& c : children_) {
      if (!includeInactive && !c->activeSelf()) continue;
      if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& c : children_) {
      if (includeInactive || c->activeSelf()) c->GetComponentsInChildren<T>(out, includeInactive);
    }
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent()) {
      if (auto* t = n->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The node's first component playing `role` (null if none), without a search.
  Component* roleComponent(ComponentRole role) const { return roles_[static_cast<int>(role)]; }
  // The same, typed by the class that plays the role: node.role<CanvasGroup>() (T::kRole names
  // the role; only the class that declares it, not a subclass, may be asked for).
  template <class T>
  T* role() const {
    static_assert(std::is_same_v<typename T::RoleType, T>, "ask for the class that declares the role");
    return static_cast<T*>(roleComponent(T::kRole));
  }
  // Removes the component at the end of the frame (its OnDestroy runs then).
  void RemoveComponent(Component* component);

  // --- Lifetime --------------------------------------------------------------------------------
  // Detaches and destroys this node and everything below it at the end of the frame: components
  // get OnDestroy, and every routine, timed call and tween owned by these nodes is stopped.
  void Destroy();
  // The same, at once (for loaders and tests; never during a frame's widget iteration).
  void DestroyImmediate();
  bool isDestroyed() const { return destroyed_; }
  bool isDestroyPending() const { return destroyPending_; }

  // Deep copy of this node, its components (those that support cloning) and its children. The
  // copy has no parent; children's components are attached before their parents'.
  NodePtr Clone() const;

  // True if `ancestor` is this node or one of its parents.
  bool IsChildOf(const Node* ancestor) const;

 private:
  explicit Node(std::string name);
  void AttachComponent(std::unique_ptr<Component> component);
  void DetachComponent(Component* component);  // Runs OnDisable/OnDestroy, then deletes it.
  void RefreshRoleCache();
  void EnsureTransform() const;
  void InvalidateTransform();
  // Invalidates cached transforms below, marks the scene for redraw.
  void MarkTransformDirty();
  // After a change that may resize the rect: notifies this node and stretched children.
  void AfterSizeChange(Vec2 oldSize);
  void NotifyRectChanged(bool widthChanged, bool heightChanged);
  void NotifyChildrenChanged();
  void NotifyParentChildrenChanged();
  void NotifyActiveChanged(bool wasActiveInHierarchy);
  // Drops the cached activeInHierarchy of this subtree.
  void InvalidateActiveCache();
  void SetEnabledInHierarchy(bool on);
  // Destruction of this subtree now: OnDisable/OnDestroy, destroy listeners, detaching.
  void DestroySubtreeNow(bool notify);
  void CollectSubtree(std::vector<Node*>& out);
  void CloneInto(Node& copy) const;
  void CloneComponentsInto(Node& copy) const;

  friend class Scene;
  std::uint64_t id_ = 0;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<NodePtr> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  Vec2 localScale_{1, 1};
  float localRotation_ = 0;

  Component* roles_[kComponentRoleCount] = {};

  // Cached rect (local) and local-to-world transform; valid while transformDirty_ is false.
  // A clean node always has clean ancestors, so invalidation can stop at a dirty node.
  mutable bool transformDirty_ = true;
  mutable Rect rect_;
  mutable Vec2 localPosition_;
  mutable Affine localToWorld_;

  // Cached activeInHierarchy; valid while activeCacheValid_. As with the transform, a node with a
  // valid cache always has ancestors with valid caches, so invalidation stops at an invalid node.
  mutable bool activeCacheValid_ = false;
  mutable bool activeInHierarchyCached_ = false;
};

}  // namespace platform
