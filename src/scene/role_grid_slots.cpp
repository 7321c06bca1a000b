/*
 * Works out what the character grid holds: the listing turns save files into records, and the plan
 * turns two counts into the numbers of empty slots that follow them. The two functions share no
 * state; only the listing touches the disk.
 */
#include "scene/role_grid_slots.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "data/local_data_manager.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/log.h"

namespace atelier {
namespace {

constexpr int kMostUsableSlots = 10;
constexpr int kDefaultCharacterId = 20000;
constexpr const char* kFolder = "DiaryBodyDir";
constexpr const char* kPrefix = "DiaryBodySave_";

}  // namespace

RoleGridPlan PlanRoleGrid(int openSlots, int filled) {
  RoleGridPlan plan;
  // Above ten, the last counted slot is no longer an ad and is subtracted: 11 open with 4 filled
  // gives 6 add slots, the same ten cells as 10 open, which gives 5 add and 1 ad.
  if (openSlots > kMostUsableSlots) {
    plan.addSlots = std::max(0, openSlots - filled - 1);
    return plan;
  }
  // With as many characters as slots, or more, both counts stay 0.
  const int empty = openSlots - filled;
  if (empty > 0) {
    plan.addSlots = empty - 1;
    plan.adSlots = 1;
  }
  return plan;
}

std::vector<LocalRoleData> ListGridCharacters() {
  const std::string folder = platform::Paths::DataDir() + "/" + kFolder;
  if (!platform::DirectoryExists(folder) && !platform::CreateDirectories(folder)) {
    platform::Log("Room grid: cannot create the folder " + folder);
  }
  struct Found {
    std::int64_t created;
    std::string name;
    int id;
  };
  std::vector<Found> files;
  for (const std::string& name : platform::ListFiles(folder)) {
    const std::optional<int> id = LocalDataManager::SaveIdFromName(name, kPrefix);
    if (!id) {
      platform::Log("Room grid: " + folder + "/" + name + " is not a diary character file; no slot for it");
      continue;
    }
    if (*id == kDefaultCharacterId) continue;
    // A missing creation time counts as 0, so such a file sorts behind dated ones; equal times
    // keep the listing order.
    files.push_back({platform::FileCreationTime(folder + "/" + name).value_or(0), name, *id});
  }
  std::stable_sort(files.begin(), files.end(),
                   [](const Found& a, const Found& b) { return a.created > b.created; });
  std::vector<LocalRoleData> characters;
  for (const Found& file : files) {
    // ReadData gets a path that starts at the folder name, not the full `folder` path used for
    // listing.
    std::optional<LocalRoleData> role =
        LocalDataManager::Instance().ReadData<LocalRoleData>(std::string(kFolder) + "/" + file.name);
    if (!role) {
      platform::Log("Room grid: " + folder + "/" + file.name + " reads as no character; no slot for it");
      continue;
    }
    // The slot edits and deletes this file, whatever ID the record inside claims.
    role->SaveNameID = file.id;
    characters.push_back(std::move(*role));
  }
  return characters;
}

}  // namespace atelier
