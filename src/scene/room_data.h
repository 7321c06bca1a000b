// The page editor's catalogue registry: one page and one tab per category, the open category
// and every room table cell by ID. A plain singleton that the editor discards when it closes, so
// each opening starts afresh.
#pragma once

#include <map>
#include <memory>

#include "base/singleton.h"
#include "data/game_enums.h"
#include "scene/room_catalogue_items.h"

namespace atelier {

class RoomData : public SingleTon<RoomData> {
 public:
  std::map<RoomMoveType, std::unique_ptr<RoomVerticalItem>> RoomVerticalGroup;
  std::map<RoomMoveType, std::unique_ptr<RoomHorizontalItem>> RoomHorizontal;
  RoomMoveType currentOpenGroup = RoomMoveType::Body;
  std::map<int, std::unique_ptr<RoomGridItem>> RoomAllGridItem;

  RoomVerticalItem* Page(RoomMoveType category) const;
  RoomHorizontalItem* Tab(RoomMoveType category) const;
  RoomGridItem* Cell(int id) const;

  // Hides the open category, opens `category`: its page and its tab highlight.
  void OpenGroup(RoomMoveType category);
};

}  // namespace atelier
