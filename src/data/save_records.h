// The content of the save files: a dressed character (LocalRoleData) and a diary page
// (LocalRoomData) with its placed elements (LocalRoomDataItem). Names are those of the file
// format and must not change. An absent string or list (null in the file) is an empty optional.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/game_enums.h"

namespace atelier {

struct LocalData {
  int SaveNameID = 0;  // the save ID; also the number in the file name
  bool operator==(const LocalData&) const = default;
};

struct LocalRoleData : LocalData {
  static constexpr const char* kClassName = "LocalRoleData";
  int BodyColor = 0;
  std::optional<std::string> HairColor;  // RRGGBB without "#"
  std::optional<std::string> NickName;
  std::optional<std::vector<int>> roleData;  // item ID of every layer, in layer order

  // The layer item IDs, creating the empty list when there is none.
  std::vector<int>& RoleDataIDList() {
    if (!roleData) roleData.emplace();
    return *roleData;
  }
  bool operator==(const LocalRoleData&) const = default;
};

struct LocalRoomDataItem : LocalData {
  static constexpr const char* kClassName = "LocalRoomDataItem";
  float posX = 0;
  float posY = 0;
  RoomMoveType type = RoomMoveType::None;
  int ID = 0;
  std::optional<std::string> Text;  // Chat only
  float scale = 0;
  bool isTurn = false;
  float rotateZ = 0;
  std::optional<std::string> htmlColorValue;  // RRGGBBAA without "#", Chat only
  bool operator==(const LocalRoomDataItem&) const = default;
};

struct LocalRoomData : LocalData {
  static constexpr const char* kClassName = "LocalRoomData";
  int BGID = 0;
  // Back to front. Created empty with the record.
  std::optional<std::vector<LocalRoomDataItem>> localRoomDataItems = std::vector<LocalRoomDataItem>{};
  bool operator==(const LocalRoomData&) const = default;
};

}  // namespace atelier
