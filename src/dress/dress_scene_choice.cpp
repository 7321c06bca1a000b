/*
 * Decides which room backgrounds may stand behind the character and keeps the free dressing choice
 * in the preferences. Reading and writing go through the same check against the room table, so an
 * ID that is no background is neither stored nor returned.
 */
#include "dress/dress_scene_choice.h"

#include <string>
#include <variant>

#include "data/common_data.h"
#include "data/prefs_store.h"
#include "platform/log.h"

namespace atelier {

std::vector<int> DressSceneChoice::OfferedBackgrounds(const CommonData& common) {
  std::vector<int> ids;
  for (const auto& [id, row] : common.RoomTableData) {
    if (row.categoryId == RoomMoveType::Bg) ids.push_back(id);
  }
  return ids;
}

// Applies the same category test as OfferedBackgrounds, so the two must change together.
bool DressSceneChoice::IsOfferedBackground(const CommonData& common, int roomId) {
  const RoomJsonObject* row = common.RoomTableData.TryFind(roomId);
  return row != nullptr && row->categoryId == RoomMoveType::Bg;
}

std::optional<int> DressSceneChoice::ReadFreeDressBackground(PrefsStore& store, const CommonData& common) {
  const std::optional<PrefsStore::Value> value = store.TryGet(kFreeDressBackgroundKey);
  // A missing key is the normal first visit and is not logged.
  if (!value) return std::nullopt;
  std::string shown;
  // Only an integer can be accepted. A stored 12.0 is refused even if 12 is a background, and a
  // text is quoted in the log to tell "12" from 12.
  if (const int* id = std::get_if<int>(&*value)) {
    if (IsOfferedBackground(common, *id)) return *id;
    shown = std::to_string(*id);
  } else if (const double* real = std::get_if<double>(&*value)) {
    shown = std::to_string(*real);
  } else {
    shown = "\"" + std::get<std::string>(*value) + "\"";
  }
  platform::Log(std::string("dress panel: stored ") + kFreeDressBackgroundKey + " " + shown +
                " is not a room background; the default background stays");
  return std::nullopt;
}

void DressSceneChoice::WriteFreeDressBackground(PrefsStore& store, const CommonData& common, int roomId) {
  if (!IsOfferedBackground(common, roomId)) {
    platform::Log("dress panel: " + std::to_string(roomId) + " is not a room background; not stored");
    return;
  }
  store.SetInt(kFreeDressBackgroundKey, roomId);
}

}  // namespace atelier
