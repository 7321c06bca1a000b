// Fades, disables and hides a whole subtree of widgets at once: the alpha multiplies into every
// graphic below, `interactable` false stops selectables below from responding, and
// `blocksRaycasts` false lets pointer rays pass through the subtree.
#pragma once

#include "platform/scene/component.h"

namespace platform {

class Node;

class CanvasGroup : public Component {
 public:
  using RoleType = CanvasGroup;
  static constexpr ComponentRole kRole = ComponentRole::AlphaGroup;
  ComponentRole role() const final { return kRole; }
  float GroupAlpha(float inherited) const override {
    return ignoreParentGroups_ ? alpha_ : inherited * alpha_;
  }

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // Clamped to 0..1.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on);
  // A group with this set ignores the groups above it.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on);

  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// Whether the canvas groups on `node` and its parents (up to one that ignores its parents) let
// widgets there respond / let pointer rays hit it. Disabled groups have no effect.
bool GroupsAllowInteraction(const Node* node);
bool GroupsBlockRaycasts(const Node* node);

}  // namespace platform
