// Behaviour attached to a node. Widgets, layout groups and game scripts are components.
// A component lives exactly as long as its node; hooks run on the main thread.
#pragma once

#include <cstddef>
#include <memory>

namespace platform {

class Node;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node* node() const { return node_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);

  // Enabled and its node active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Whether the scene calls Update() on this component. Components that never override Update
  // switch it off so that idle frames do not visit them.
  bool wantsUpdate() const { return wantsUpdate_; }
  void SetWantsUpdate(bool on);

 protected:
  Component() = default;

  // Called once right after the component is added to its node.
  virtual void Awake() {}
  // Called every frame while active and enabled, before routines and tweens.
  virtual void Update(float /*deltaTime*/) {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Called once when the node is destroyed (at the end of the frame of Destroy()).
  virtual void OnDestroy() {}
  // The node's rect changed size (layout groups and fitters rebuild on it).
  virtual void OnRectChanged() {}
  // A copy for Node::Clone (null: this component is not copied).
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // A direct child was added, removed, reordered, shown, hidden or resized.
  virtual void OnChildrenChanged() {}
  // Runs inside Scene::UpdateLayout after Scene::RequestLayout(node) asked for it; deeper nodes
  // are laid out before their ancestors, so a parent sees its children's final sizes.
  virtual void OnLayout() {}

 private:
  friend class Node;
  friend class Scene;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool wantsUpdate_ = true;
  std::size_t updateSlot_ = static_cast<std::size_t>(-1);  // Index in the scene's update list.
};

}  // namespace platform
