// Behaviour attached to a node. Widgets, layout groups and game scripts are components.
// A component lives exactly as long as its node; hooks run on the main thread.
#pragma once

#include <cstddef>
#include <memory>

namespace platform {

class Node;
struct DrawContext;

// The part a component plays in its node's drawing and pointer rays. A node keeps its first
// component of each role at hand, and the scene's draw walk reaches them only through the hooks
// below, so the scene needs none of the widget types that play them. Each role is declared by one
// class (Graphic, CanvasGroup, RectMask: the `final` role() there), so Node::role<T>() may cast.
enum class ComponentRole {
  None,
  Drawn,       // Emits quads (graphics: images, texts).
  AlphaGroup,  // Fades the whole subtree (canvas groups).
  Clip,        // Clips the subtree to the node's rect (rect masks).
};
inline constexpr int kComponentRoleCount = 4;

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

  // The role this component plays for its node (None for most components).
  virtual ComponentRole role() const { return ComponentRole::None; }
  // Drawn: adds the component's quads to the draw list.
  virtual void Populate(DrawContext& /*context*/) {}
  // AlphaGroup: the alpha for the subtree, given the alpha of the groups above.
  virtual float GroupAlpha(float inherited) const { return inherited; }
  // Clip: whether the clipping node's own drawn component is still drawn.
  virtual bool DrawsOwnGraphicWhileClipping() const { return true; }
  // Components that size a root to the screen (canvas scalers): called before each layout pass
  // and when the screen changes, for those registered with Scene::AddScreenFitter.
  virtual void FitToScreen() {}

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
