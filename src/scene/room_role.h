// Saved diary characters drawn on a page (RoomRole, on the root of a character element, next to
// its RoomMoveItem; animated items play) and as a thumbnail in the character grid (RoomGridRole,
// still). Both draw with the shared layer rules of SavedOutfitView; a missing character (none)
// draws nothing.
#pragma once

#include <optional>

#include "data/save_records.h"
#include "platform/scene/component.h"

namespace atelier {

class RoomRole : public platform::Component {
 public:
  void CreateRole(const std::optional<LocalRoleData>& role);

 protected:
  void Awake() override { SetWantsUpdate(false); }
};

class RoomGridRole : public platform::Component {
 public:
  void CreateRole(const std::optional<LocalRoleData>& role);

 protected:
  void Awake() override { SetWantsUpdate(false); }
};

// The diary character "DiaryBodyDir/DiaryBodySave_<id>.data"; none when missing or unreadable.
std::optional<LocalRoleData> ReadDiaryCharacter(int saveNameId);

}  // namespace atelier
