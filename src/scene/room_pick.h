// Which page element a press means: the topmost one whose picture is not transparent under the
// pointer, so a tap on the empty corner of a sticker (or beside a character, whose rectangle is
// much wider than she is) reaches the element the player sees there. Pictures whose pixels are
// not in memory count as opaque over their whole drawn area.
#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/node.h"

namespace atelier {

class RoomMoveItem;

// Alpha at or below this (0..255) is see-through for picking.
inline constexpr int kPickAlphaThreshold = 16;

// Whether the element's own picture (a character: any of its layers) is opaque at `world`.
bool ElementOpaqueAt(const platform::Node& element, platform::Vec2 world);
// The topmost enabled element under `world` that is opaque there; null when there is none.
RoomMoveItem* PickElementAt(platform::Vec2 world);

}  // namespace atelier
