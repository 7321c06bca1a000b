#include "scene/room_item_mgr.h"

#include "scene/room_move_item.h"

namespace atelier {

void RoomItemMgr::Forget(const RoomMoveItem* item) {
  if (item == nullptr) return;
  if (CurrentMoveItem == item) CurrentMoveItem = nullptr;
  if (text == item->node()) text = nullptr;
}

void RoomItemMgr::ClearSelection() {
  CurrentMoveItem = nullptr;
  text = nullptr;
}

}  // namespace atelier
