// The scale handle of a page element: dragging it down enlarges the element and dragging it up
// shrinks it, 0.0007 per pixel, while the size stays within baseScale ± 0.5 (characters 0.25 to
// 1.25, other elements 0.5 to 1.5). The bound is tested before each step, so one step may pass
// it slightly. A mirrored element keeps its negative x scale.
#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace atelier {

class RoomMoveItem;

class ItemScale : public platform::Component,
                  public platform::IDragHandler,
                  public platform::IEndDragHandler {
 public:
  static constexpr float scaleStep = 0.0007f;
  static constexpr float scaleRange = 0.5f;
  static constexpr float kRoleBaseScale = 0.75f;
  static constexpr const char* kRoleNodeName = "RoomRole(Clone)";

  // The scale after one drag step of `dy` screen pixels (positive upwards) from `scale`; the
  // same scale when the step is refused.
  static platform::Vec2 Step(platform::Vec2 scale, float dy, float baseScale, bool mirrored);

  void OnDrag(platform::PointerEventData& event) override;
  void OnEndDrag(platform::PointerEventData& event) override;

 protected:
  void Awake() override { SetWantsUpdate(false); }

 private:
  // The handle's grandparent: handle -> "Btn" -> element.
  platform::Node* Element() const;
};

}  // namespace atelier
