// Clips everything drawn by its node and the nodes below it to the node's rect (scroll views),
// and keeps pointer rays outside that rect from reaching anything inside.
#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace platform {

class RectMask : public Component {
 public:
  using RoleType = RectMask;
  static constexpr ComponentRole kRole = ComponentRole::Clip;
  ComponentRole role() const final { return kRole; }
  bool DrawsOwnGraphicWhileClipping() const override { return showMaskGraphic_; }

  // Whether `world` lies inside the node's rect (rotation and scale included).
  bool Contains(Vec2 world) const;

  // Whether the mask node's own graphic is drawn (it still catches pointer rays either way, so
  // an invisible viewport image keeps a scroll view draggable).
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool on);

  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace platform
