// Registers the page editor's components for layout files: "RoomMoveItem", "ItemScale",
// "ItemRotate", "RoomRole", "RoomGridRole", "TextColorPanel". Safe to call more than once.
#pragma once

namespace atelier {

void RegisterRoomComponents();

}  // namespace atelier
