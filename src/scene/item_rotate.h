// The rotate handle of a page element: each drag step turns the element about the screen axis by
// the signed angle (counter-clockwise positive) from the pointer's direction seen from the
// element's centre to its direction after the step's movement. Nothing turns when either
// direction is zero.
#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace atelier {

class ItemRotate : public platform::Component,
                   public platform::IDragHandler,
                   public platform::IEndDragHandler {
 public:
  // Degrees from (pointer − centre) to (pointer + movement − centre); 0 when either is zero.
  static float TurnDegrees(platform::Vec2 centre, platform::Vec2 pointer, platform::Vec2 movement);

  void OnDrag(platform::PointerEventData& event) override;
  void OnEndDrag(platform::PointerEventData& event) override;

 protected:
  void Awake() override { SetWantsUpdate(false); }
};

}  // namespace atelier
