// Page operations beyond the catalogue: undo and redo over the page history, and what the
// keyboard does to the selected element (nudge, delete, duplicate, stacking, deselect).
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "scene/room_item_mgr.h"
#include "scene/room_move_item.h"
#include "scene/room_page_builder.h"
#include "scene/room_panel.h"
#include "scene/touch_rotate.h"

namespace atelier {
namespace {

// The common gate for the keyboard operations: null when there is no manager, nothing is current,
// the node is about to be destroyed or its frame is hidden. Callers treat null as nothing to do.
RoomMoveItem* SelectedItem() {
  RoomMoveItem* item = RoomItemMgr::HasInstance() ? RoomItemMgr::Instance().CurrentMoveItem : nullptr;
  if (item == nullptr || item->node()->isDestroyPending()) return nullptr;
  // A deselected element stays current for the handles' sake, but its frame is hidden.
  return item->selected() && item->frameRoot() && item->frameRoot()->activeSelf() ? item : nullptr;
}

}  // namespace

bool RoomPanel::HasSelectedElement() const {
  return SelectedItem() != nullptr;
}

// An empty result means there is no earlier page, and the current one stays untouched.
void RoomPanel::Undo() {
  if (std::optional<LocalRoomData> page = history_.Undo()) RestorePage(*page);
}

void RoomPanel::Redo() {
  if (std::optional<LocalRoomData> page = history_.Redo()) RestorePage(*page);
}

// The frame is put away while the pointer is still known. Clearing the text and the target as well
// stops the colour palette and the pinch from changing an element that is no longer selected.
void RoomPanel::DeselectAll() {
  if (RoomMoveItem* item = RoomItemMgr::Instance().CurrentMoveItem) item->DisAssist();
  RoomItemMgr::Instance().CurrentMoveItem = nullptr;
  RoomItemMgr::Instance().text = nullptr;
  TouchRotate::Instance().target = nullptr;
}

void RoomPanel::NudgeSelected(platform::Vec2 step) {
  RoomMoveItem* item = SelectedItem();
  if (item == nullptr) return;
  item->node()->SetAnchoredPosition(item->node()->anchoredPosition() + step);
  PageEdited();
}

void RoomPanel::DeleteSelected() {
  if (RoomMoveItem* item = SelectedItem()) item->Delete();
}

void RoomPanel::DuplicateSelected() {
  RoomMoveItem* item = SelectedItem();
  if (item == nullptr || Content == nullptr) return;
  const bool character = item->moveType == RoomMoveType::Body;
  // The limit is tested before anything is built, and the matching counter rises only once the
  // copy exists, so a failed creation leaves it correct.
  if (character ? RoleCount >= MaxRoleCount : PropCount >= MaxPropCount) {
    PanelController::Instance().Open<ToastTip>(
        {ToastType::LangID, character ? kTooManyRolesTextId : kTooManyPropsTextId});
    return;
  }
  LocalRoomDataItem record = RoomPageBuilder::RecordOf(*item);
  // Shifts the copy so that it does not cover the original: with an offset of 20, an element at
  // (100, 50) is copied to (120, 30).
  record.posX += kDuplicateOffset;
  record.posY -= kDuplicateOffset;
  RoomMoveItem* copy = RoomPageBuilder::CreateElement(record, *Content, ElementInput::Interactive);
  if (copy == nullptr) return;
  (character ? RoleCount : PropCount) += 1;
  copy->ChangeSetLine();
  PageEdited();
}

void RoomPanel::StackSelected(StackStep step) {
  RoomMoveItem* item = SelectedItem();
  if (item == nullptr) return;
  platform::Node* node = item->node();
  // Sibling order is the stacking order. With five children, the element at index 4 moved by +1
  // would land on 5 and is refused, without an edit being recorded.
  const int index = node->siblingIndex() + static_cast<int>(step);
  if (index < 0 || index >= static_cast<int>(Content->childCount())) return;
  node->SetSiblingIndex(index);
  PageEdited();
}

}  // namespace atelier
