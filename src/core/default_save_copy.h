// First-run copy of the shipped default save files (diary pages, a diary character) from the
// read-only data folder into the player's folder. A file the player already has is never
// replaced; the first-run flag is cleared only once every file of the copy is in place, so a
// failed copy is tried again on the next launch.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/time/routine.h"

namespace atelier {

// The launch's view of the boolean flags in the player state store.
struct LaunchFlags {
  std::function<bool(const std::string& key, bool fallback)> GetBool;
  std::function<void(const std::string& key, bool value)> SetBool;
  std::function<bool(const std::string& key)> HasKey;

  bool available() const { return GetBool && SetBool && HasKey; }
};

struct DefaultSaveCopy {
  std::string flagKey;                  // "IsFirstEnterDiary"
  std::vector<int> ids;                 // Copied in this order.
  std::string folder;                   // "/DiaryDir", under both data folders.
  std::string filePrefix;               // "/DiarySave_": folder + prefix + ID + ".data".
  std::vector<std::string> alsoCreate;  // Further folders made sure of before each fetch.
};

// "IsFirstEnterDiary": pages 300002 and 300003 into "/DiaryDir".
DefaultSaveCopy DiaryPagesCopy();
// "IsFirstEnterEditorDiary": character 200001 into "/DiaryBodyDir".
DefaultSaveCopy DiaryCharactersCopy();

// The copy as a routine; ends at once when the flag is already clear (or there are no flags).
platform::Routine RunDefaultSaveCopy(DefaultSaveCopy copy, LaunchFlags flags);

}  // namespace atelier
