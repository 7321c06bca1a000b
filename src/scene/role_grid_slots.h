// Which character slots the page editor's grid shows: one filled slot per saved diary
// character (newest file first), then empty slots up to the stored slot count. While fewer than
// ten usable slots are open the grid ends with one advertisement slot, which a rewarded video
// turns into an add slot.
#pragma once

#include <vector>

#include "data/save_records.h"

namespace atelier {

struct RoleGridPlan {
  int addSlots = 0;
  int adSlots = 0;  // 0 or 1, always last.
};

// With `openSlots` = the stored CreateRoleGirdNum and `filled` saved characters.
RoleGridPlan PlanRoleGrid(int openSlots, int filled);

// The diary characters of "DiaryBodyDir" for the grid, newest file first: only files named
// "DiaryBodySave_<number>.data", never the default character 20000. A file that reads as no
// character is left out with a log line.
std::vector<LocalRoleData> ListGridCharacters();

}  // namespace atelier
