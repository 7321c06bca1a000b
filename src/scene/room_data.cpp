/*
 * Looks up catalogue widgets by category or ID and switches the open category; a missing key gives
 * null without adding a map entry, and the registry keeps ownership.
 */
#include "scene/room_data.h"

namespace atelier {

RoomVerticalItem* RoomData::Page(RoomMoveType category) const {
  auto found = RoomVerticalGroup.find(category);
  return found == RoomVerticalGroup.end() ? nullptr : found->second.get();
}

RoomHorizontalItem* RoomData::Tab(RoomMoveType category) const {
  auto found = RoomHorizontal.find(category);
  return found == RoomHorizontal.end() ? nullptr : found->second.get();
}

RoomGridItem* RoomData::Cell(int id) const {
  auto found = RoomAllGridItem.find(id);
  return found == RoomAllGridItem.end() ? nullptr : found->second.get();
}

// Closing comes first, so reopening the current category ends with it shown. The category is
// recorded even when it has no page or tab.
void RoomData::OpenGroup(RoomMoveType category) {
  if (RoomVerticalItem* page = Page(currentOpenGroup)) page->SetCanvasActive(false);
  if (RoomHorizontalItem* tab = Tab(currentOpenGroup)) tab->SetActive(false);
  currentOpenGroup = category;
  if (RoomVerticalItem* page = Page(category)) page->SetCanvasActive(true);
  if (RoomHorizontalItem* tab = Tab(category)) tab->SetActive(true);
}

}  // namespace atelier
