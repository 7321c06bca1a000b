/*
 * Converts vertical drag into a new size for the element that owns the handle. OnDrag picks the
 * base scale and mirroring, Step works out the result, and OnEndDrag reports the edit once.
 */
#include "scene/item_scale.h"

#include "platform/scene/node.h"
#include "scene/room_edit_host.h"
#include "scene/room_item_mgr.h"
#include "scene/room_move_item.h"

namespace atelier {

platform::Vec2 ItemScale::Step(platform::Vec2 scale, float dy, float baseScale, bool mirrored) {
  // A size exactly on a bound counts as reached, so a sticker at 1.5 grows no further.
  if (!mirrored) {
    if (dy > 0 && scale.x <= baseScale - scaleRange) return scale;
    if (dy < 0 && scale.x >= baseScale + scaleRange) return scale;
    // Dragging down by 10 gives dy = -10 and d = 0.007, so 1.0 becomes 1.007.
    const float d = -dy * scaleStep;
    return {scale.x + d, scale.y + d};
  }
  // Mirrored bounds are the same sizes with x negated: with base 1, shrinking stops at -0.5 and
  // growing at -1.5.
  if (dy > 0 && scale.x >= scaleRange - baseScale) return scale;
  if (dy < 0 && scale.x <= -baseScale - scaleRange) return scale;
  return {scale.x + dy * scaleStep, scale.y - dy * scaleStep};
}

platform::Node* ItemScale::Element() const {
  platform::Node* btn = node()->parent();
  return btn ? btn->parent() : nullptr;
}

void ItemScale::OnDrag(platform::PointerEventData& event) {
  platform::Node* element = Element();
  if (element == nullptr) return;
  const RoomMoveItem* item = element->GetComponent<RoomMoveItem>();
  const float baseScale = element->name() == kRoleNodeName ? kRoleBaseScale : 1.0f;
  const bool mirrored = item != nullptr && item->isTurn;
  element->SetLocalScale(Step(element->localScale(), event.delta.y, baseScale, mirrored));
}

void ItemScale::OnEndDrag(platform::PointerEventData&) {
  if (RoomItemMgr::HasInstance() && RoomItemMgr::Instance().host) RoomItemMgr::Instance().host->PageEdited();
}

}  // namespace atelier
