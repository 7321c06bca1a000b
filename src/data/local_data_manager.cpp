/*
 * Stores the player's characters and diary pages as files, reads them back and hands out their
 * save IDs. Both SaveData overloads check the record's size, serialise it and meet in WriteSave,
 * which replaces the file atomically. Reading goes through ReadBounded; a file that is there but
 * cannot be read goes to KeepAside, which renames it or, failing that, enters its path in
 * heldUnreadable_, the set WriteSave consults before writing. New IDs come from a stored counter
 * that is checked against the files on disk.
 */
#include "data/local_data_manager.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <filesystem>

#include "base/const_class.h"
#include "base/player_notices.h"
#include "data/event_temp_data.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/log.h"

namespace atelier {

namespace {

// Adds a slash only where the name does not bring one, so "/BodyDir/a" and "BodyDir/a" give the
// same path.
std::string Join(const std::string& folder, const std::string& relativeName) {
  if (!relativeName.empty() && relativeName.front() == '/') return folder + relativeName;
  return folder + "/" + relativeName;
}

// One spelling per file: callers pass prefixes with extra separators ("//BodyDir/BodySave_").
std::string NormalPath(const std::string& path) {
  return std::filesystem::path(path).lexically_normal().string();
}

std::string ParentFolder(const std::string& path) {
  const auto cut = path.find_last_of('/');
  return cut == std::string::npos ? std::string(".") : path.substr(0, cut);
}

}  // namespace

std::string LocalDataManager::PersistentPath(const std::string& relativeName) {
  return Join(platform::Paths::DataDir(), relativeName);
}

std::string LocalDataManager::ContentPath(const std::string& relativeName) {
  return Join(platform::Paths::ContentDir(), relativeName);
}

namespace {

// A record the reader would refuse is not written: it would replace a good file with one that
// can never be read again.
bool WithinItemLimit(std::size_t items, int saveId, const std::string& prefix) {
  if (items <= static_cast<std::size_t>(nrbf::kMaxRecordItems)) return true;
  platform::Log("Write:" + prefix + std::to_string(saveId) + ".data holds " + std::to_string(items) +
                " items, more than the " + std::to_string(nrbf::kMaxRecordItems) +
                " a save record may hold; the file is left as it was");
  return false;
}

}  // namespace

bool LocalDataManager::SaveData(const LocalRoleData& record, const std::string& prefix) {
  // A record without a list counts as zero items and may be saved.
  if (!WithinItemLimit(record.roleData ? record.roleData->size() : 0, record.SaveNameID, prefix))
    return false;
  return WriteSave(nrbf::Write(record), record.SaveNameID, prefix);
}

bool LocalDataManager::SaveData(const LocalRoomData& record, const std::string& prefix) {
  const std::size_t items = record.localRoomDataItems ? record.localRoomDataItems->size() : 0;
  if (!WithinItemLimit(items, record.SaveNameID, prefix)) return false;
  return WriteSave(nrbf::Write(record), record.SaveNameID, prefix);
}

bool LocalDataManager::WriteSave(const std::vector<std::uint8_t>& bytes, int saveId,
                                 const std::string& prefix) {
  const std::string path = platform::Paths::DataDir() + "/" + prefix + std::to_string(saveId) + ".data";
  // The path above gets a double slash when the prefix starts with one. KeepAside stores
  // normalised paths, so the lookup has to normalise too or a held file would be missed and
  // written over.
  if (heldUnreadable_.count(NormalPath(path)) != 0) {
    platform::Log("Write:" + path + " holds a save that could not be read; it is not written over");
    return false;
  }
  platform::FileResult result = platform::WriteFileAtomic(path, bytes);
  if (!result) {
    platform::Log("Write:" + result.error);
    return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> LocalDataManager::ReadBounded(const std::string& path,
                                                                       std::string* error) {
  // Type and size are checked before anything is read, so an oversized file is never loaded into
  // memory.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // No file there (also when a part of the path is not a folder): nothing to keep.
    if (errno != ENOENT && errno != ENOTDIR && error != nullptr) *error = std::strerror(errno);
    return std::nullopt;
  }
  auto fail = [&](const std::string& why) -> std::optional<std::vector<std::uint8_t>> {
    if (error != nullptr) *error = why;
    return std::nullopt;
  };
  // Opening something like a named pipe could block the game, so only regular files go further.
  if (!S_ISREG(info.st_mode)) return fail("not a regular file");
  // The limit is 16 * 1,048,576 = 16,777,216 bytes; a file of exactly that size is still read.
  if (static_cast<std::size_t>(info.st_size) > kMaxSaveFileSize) {
    return fail(std::to_string(info.st_size) + " bytes, more than a save file can hold");
  }
  std::string readError;
  auto bytes = platform::ReadFileBytes(path, &readError);
  // The reason must not be empty: ReadData takes an empty error to mean a missing file and would
  // not keep the damaged one aside.
  if (!bytes) return fail(readError.empty() ? "cannot be read" : readError);
  return bytes;
}

bool LocalDataManager::HasPlayerFile(const std::string& relativeName) {
  return platform::FileExists(PersistentPath(relativeName));
}

void LocalDataManager::KeepAside(const std::string& savePath, const std::string& reason) {
  const std::string path = NormalPath(savePath);
  std::string target;
  int moved = -1;
  int moveError = 0;
  for (int n = 1; n < 1000 && moved != 0; ++n) {
    // The first try has no number, the second ends in ".2", and the last possible one in ".999".
    target = path + ".unreadable" + (n == 1 ? "" : "." + std::to_string(n));
    // RENAME_NOREPLACE: an earlier .unreadable (or one made meanwhile) is never replaced.
    moved = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    // errno is copied at once because later calls may change it.
    moveError = moved == 0 ? 0 : errno;
    if (moved != 0 && moveError == EINVAL) {
      // A file system without RENAME_NOREPLACE: the game holds its folder alone, so looking first
      // is enough.
      moved = platform::FileExists(target) ? -1 : ::rename(path.c_str(), target.c_str());
      // A taken name is reported as EEXIST here too, so the loop goes on to the next number just
      // as it does after renameat2.
      moveError = moved == 0 ? 0 : (platform::FileExists(target) ? EEXIST : errno);
    }
    // Only a taken name leads to another try. Any other error ends the search and stays in
    // moveError for the log.
    if (moved != 0 && moveError != EEXIST) break;
  }
  if (moved == 0) {
    platform::Log("Saved file " + path + " could not be read (" + reason + "); it is kept as " + target +
                  " and nothing is written over it");
  } else {
    // The set lives in memory only, so the next run tries to read and move the file again.
    heldUnreadable_.insert(path);
    platform::Log("Saved file " + path + " could not be read (" + reason + ") and cannot be moved aside (" +
                  std::strerror(moveError) + "); it is left as it is and not written over in this run");
  }
  PlayerNotices::Instance().Post(PlayerNotices::kCharacterUnreadable);
}

bool LocalDataManager::CopyDefault(const std::string& relativeName) {
  const std::string target = PersistentPath(relativeName);
  // An existing file is left alone even if it is damaged; true says only that a file is there, and
  // ReadData judges its contents.
  if (platform::FileExists(target)) return true;
  const std::string source = ContentPath(relativeName);
  std::string error;
  auto bytes = platform::ReadFileBytes(source, &error);
  if (!bytes) {
    platform::Log(error.empty() ? "cannot read " + source : error);
    return false;
  }
  // The folder comes first because the atomic write does not create it.
  if (!platform::CreateDirectories(ParentFolder(target))) {
    platform::Log("cannot create the folder of " + target);
    return false;
  }
  // Written atomically because a half-copied default would pass the existence check above next
  // time and be taken for the player's own file.
  platform::FileResult result = platform::WriteFileAtomic(target, *bytes);
  if (!result) {
    platform::Log(result.error);
    return false;
  }
  return true;
}

void LocalDataManager::RemoveStaleTemporaryFiles() const {
  for (const char* folder : {"", ConstClass::BodyDir, ConstClass::DiaryBodyDir, ConstClass::DiaryDir}) {
    // No separator is put in between, so the folder constants have to begin with a slash.
    const std::string path = platform::Paths::DataDir() + folder;
    for (const std::string& name : platform::RemoveStaleTemporaryFiles(path)) {
      platform::Log("start: removed " + path + "/" + name + ", left by an interrupted save");
    }
  }
}

bool LocalDataManager::DeleteData(const std::string& relativeName) {
  return platform::RemoveFile(PersistentPath(relativeName));
}

// The counter itself is never returned, as the ID is raised before the first check. With counter
// 201000 and a file for 201001 on disk, the result is 201002.
int LocalDataManager::FirstFreeSaveID(int counter, const std::string& prefix) {
  int id = counter;
  do {
    // Tested before the increment, because going past INT_MAX is undefined for a signed int.
    // Setting 0 makes the next candidate 1.
    if (id == INT_MAX) {
      // Two billion saves cannot happen; a counter damaged up to the limit starts again low and
      // still skips every taken file.
      platform::Log("Saved records: the save-ID counter is at its limit; looking for a free ID from 1");
      id = 0;
    }
    ++id;
  } while (platform::FileExists(PersistentPath(prefix + std::to_string(id) + ConstClass::SaveFileExtension)));
  return id;
}

int LocalDataManager::NewDiaryBodySaveID() {
  EventTempData& counters = EventTempData::Instance();
  const int id = FirstFreeSaveID(counters.CreateNewPlayer(),
                                 ConstClass::DiaryBodyDir + std::string(ConstClass::DiaryBodySave));
  // Stored now rather than at the first save, so two characters created before either has a file
  // still get different IDs.
  counters.SetCreateNewPlayer(id);
  return id;
}

int LocalDataManager::NewDiaryPageSaveID() {
  EventTempData& counters = EventTempData::Instance();
  const int id = FirstFreeSaveID(counters.DiaryRoomCreateCount(), ConstClass::DiarySave);
  counters.SetDiaryRoomCreateCount(id);
  return id;
}

std::optional<int> LocalDataManager::SaveIdFromName(const std::string& fileName, const std::string& prefix) {
  const std::string suffix = ".data";
  // "<=" demands at least one character between prefix and suffix. It also keeps the length below
  // from wrapping around, and all_of would accept an empty run of digits.
  if (fileName.size() <= prefix.size() + suffix.size() || !fileName.starts_with(prefix) ||
      !fileName.ends_with(suffix)) {
    return std::nullopt;
  }
  const std::string_view digits(fileName.data() + prefix.size(),
                                fileName.size() - prefix.size() - suffix.size());
  // from_chars alone would accept a minus sign, so "DiarySave_-5.data" has to be turned away here.
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int id = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // Digits that exceed the range of int end here, and SaveIds skips the file.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return id;
}

std::vector<int> LocalDataManager::SaveIds(const std::string& folder, const std::string& prefix) const {
  std::vector<int> ids;
  for (const std::string& name : platform::ListFiles(PersistentPath(folder))) {
    if (auto id = SaveIdFromName(name, prefix)) ids.push_back(*id);
  }
  // Sorting the numbers puts 9 before 10, which sorting the file names would not.
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace atelier
