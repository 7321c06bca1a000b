// The backgrounds the dress panel offers in free dressing and photo mode: the room catalogue's
// backgrounds, in table order. The one picked in free dressing is kept in the player state store
// under a key of our own, so the main character stands in the same place on the next visit.
//
//   if (auto id = DressSceneChoice::ReadFreeDressBackground(store, common)) ShowRoomBackground(*id);
#pragma once

#include <optional>
#include <vector>

namespace atelier {

class CommonData;
class PrefsStore;

struct DressSceneChoice {
  // Integer: the room background ID last picked in free dressing. Missing: the layout's picture.
  static constexpr const char* kFreeDressBackgroundKey = "FreeDressBackground";

  // The room backgrounds the picker offers: the room table's background rows, as the diary's
  // page editor offers them (every room suit counts as owned, so none is held back).
  static std::vector<int> OfferedBackgrounds(const CommonData& common);
  static bool IsOfferedBackground(const CommonData& common, int roomId);

  // The stored choice when it is one of the offered backgrounds. Anything else stored (a text, a
  // fraction, an ID that is no background) is logged in one line naming the key and the value and
  // ignored; the stored value is left as it is. Writes nothing.
  static std::optional<int> ReadFreeDressBackground(PrefsStore& store, const CommonData& common);
  // Stores an offered background; anything else is logged and not stored.
  static void WriteFreeDressBackground(PrefsStore& store, const CommonData& common, int roomId);
};

}  // namespace atelier
