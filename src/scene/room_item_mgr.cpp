/*
 * Tracks the selected element and turns a tap on a catalogue cell into a change of the page.
 * Elements that go away must be passed to Forget, since the pointers here are raw and own nothing.
 */
#include "scene/room_item_mgr.h"

#include "scene/room_catalogue_items.h"
#include "scene/room_move_item.h"
#include "scene/room_page_builder.h"
#include "scene/room_panel.h"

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

void RoomItemMgr::OnClickRoomItem(const RoomGridItem& cell) {
  RoomPanel* panel = RoomPanel::_instance;
  if (panel == nullptr || panel->Content == nullptr) return;
  const RoomJsonObject& record = cell.m_table();
  switch (record.categoryId) {
    case RoomMoveType::Bg:
      panel->SetBGID(record.ID);
      if (CurrentMoveItem != nullptr) CurrentMoveItem->DisAssist();
      break;
    case RoomMoveType::Decorate:
    case RoomMoveType::Word:
    case RoomMoveType::Note:
    case RoomMoveType::Chat:
      if (RoomMoveItem* item = RoomPageBuilder::NewElement(record.categoryId, record.ID, *panel->Content)) {
        // Selecting comes after placing; ChangeSetLine also takes the frame off the previous
        // element.
        item->SetOffset();
        item->ChangeSetLine();
      }
      break;
    default:
      // Other categories change nothing, so no edit is reported.
      return;
  }
  panel->PageEdited();
}

}  // namespace atelier
