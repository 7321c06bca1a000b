/*
 * Converts drag steps on the handle into rotation of the element two levels above it. OnDrag
 * applies the angle from TurnDegrees, and OnEndDrag reports the edit once for the whole drag.
 */
#include "scene/item_rotate.h"

#include <cmath>
#include <numbers>

#include "platform/scene/node.h"
#include "scene/room_edit_host.h"
#include "scene/room_item_mgr.h"

namespace atelier {

float ItemRotate::TurnDegrees(platform::Vec2 centre, platform::Vec2 pointer, platform::Vec2 movement) {
  const platform::Vec2 from = pointer - centre;
  const platform::Vec2 to = pointer + movement - centre;
  if ((from.x == 0 && from.y == 0) || (to.x == 0 && to.y == 0)) return 0;
  const float cross = from.x * to.y - from.y * to.x;
  const float dot = platform::Vec2::Dot(from, to);
  // The lengths cancel out in atan2, so only directions count. From (10, 0) to (10, 10) cross and
  // dot are both 100, which gives 45 degrees.
  return std::atan2(cross, dot) * 180.0f / std::numbers::pi_v<float>;
}

void ItemRotate::OnDrag(platform::PointerEventData& event) {
  platform::Node* btn = node()->parent();
  platform::Node* element = btn ? btn->parent() : nullptr;
  if (element == nullptr) return;
  const float turn = TurnDegrees(element->worldPosition(), event.position, event.delta);
  if (turn == 0) return;
  // A mirrored element has a negative x scale; the turn is about the screen axis all the same.
  element->SetLocalRotation(element->localRotation() + turn);
}

void ItemRotate::OnEndDrag(platform::PointerEventData&) {
  if (RoomItemMgr::HasInstance() && RoomItemMgr::Instance().host) RoomItemMgr::Instance().host->PageEdited();
}

}  // namespace atelier
