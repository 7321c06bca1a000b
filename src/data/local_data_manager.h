// Save files of dressed characters and diary pages under the persistent data folder, and the
// shipped defaults of the same names in the read-only data folder. Writes replace a file
// atomically: a failed or interrupted save leaves the previous file as it was. A player's save
// that cannot be read is never replaced: ReadData moves it aside as <name>.unreadable (or
// <name>.unreadable.2, .3 ..., never over an earlier one), logs why and tells the player; one
// that cannot even be moved stays where it is and SaveData refuses to write over it.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "data/nrbf_codec.h"
#include "data/save_records.h"

namespace atelier {

class LocalDataManager : public SingleTon<LocalDataManager> {
 public:
  // Prefixes are those of ConstClass (base/const_class.h), e.g. "/BodyDir/BodySave_".
  // Writes P + "/" + prefix + SaveNameID + ".data". On failure logs "Write:" + the reason and
  // returns false; the folder must exist.
  bool SaveData(const LocalRoleData& record, const std::string& prefix);
  bool SaveData(const LocalRoomData& record, const std::string& prefix);

  // The record in P + "/" + relativeName; empty when missing (not logged), or when the file is
  // damaged, too large or holds another class: that file is then kept aside as above.
  template <typename Record>
  std::optional<Record> ReadData(const std::string& relativeName) {
    const std::string path = PersistentPath(relativeName);
    std::string error;
    std::optional<Record> record = ReadFile<Record>(path, &error);
    if (!record && !error.empty()) KeepAside(path, error);
    return record;
  }
  // The same against the read-only data folder.
  template <typename Record>
  std::optional<Record> ReadStreamingAssetData(const std::string& relativeName) {
    return ReadFile<Record>(ContentPath(relativeName), nullptr);
  }

  // When P + relativeName is missing, copies the shipped file of the same name there (creating
  // the folder); a failure is logged. True if the player's file exists afterwards.
  bool CopyDefault(const std::string& relativeName);
  // CopyDefault, then ReadData. A player's file that could not be read is kept aside, and the
  // shipped one takes its place, as for a player who never had one.
  template <typename Record>
  std::optional<Record> ReadDataWithDefault(const std::string& relativeName) {
    const bool hadFile = CopyDefault(relativeName);
    if (std::optional<Record> record = ReadData<Record>(relativeName)) return record;
    // Only a file that was there and has been moved aside is replaced by the shipped one.
    if (!hadFile || HasPlayerFile(relativeName) || !CopyDefault(relativeName)) return std::nullopt;
    return ReadData<Record>(relativeName);
  }

  bool DeleteData(const std::string& relativeName);

  // Removes what interrupted saves left behind in the save folders (P and its BodyDir,
  // DiaryBodyDir and DiaryDir): only the temporary files of atomic writes whose process is gone,
  // each logged. Called once at start.
  void RemoveStaleTemporaryFiles() const;

  // Save IDs for new records. Each returns the first ID above its counter in the store
  // ("CreateNewPlayer" for diary characters, "DiaryRoomCreateCount" for pages) whose file does
  // not exist, and stores that ID as the new counter, so the next call gives a higher one. A
  // store that was reset or plays on defaults therefore never hands out the ID of a file on disk,
  // and a new character or page never replaces an existing one. Call it once per new record, when
  // the record is created (not when it is saved).
  //   common.CurrentDiaryBodySaveID = LocalDataManager::Instance().NewDiaryBodySaveID();
  //   page.SaveNameID = LocalDataManager::Instance().NewDiaryPageSaveID();
  int NewDiaryBodySaveID();
  int NewDiaryPageSaveID();

  // Save IDs of the files in `folder` (relative to P) named exactly prefix + decimal ID + ".data",
  // ascending; every other name is ignored. Example: SaveIds("DiaryDir", "DiarySave_").
  std::vector<int> SaveIds(const std::string& folder, const std::string& prefix) const;
  // The ID in a file name of that form, or empty.
  static std::optional<int> SaveIdFromName(const std::string& fileName, const std::string& prefix);

  static std::string PersistentPath(const std::string& relativeName);
  static std::string ContentPath(const std::string& relativeName);

  // Files larger than this are not save files and are not read.
  static constexpr std::size_t kMaxSaveFileSize = 16u << 20;

 private:
  // Empty with `error` left empty for a missing file; with the reason otherwise.
  template <typename Record>
  std::optional<Record> ReadFile(const std::string& path, std::string* error) {
    auto bytes = ReadBounded(path, error);
    if (!bytes) return std::nullopt;
    return nrbf::Read<Record>(*bytes, error);
  }
  static bool HasPlayerFile(const std::string& relativeName);
  static std::optional<std::vector<std::uint8_t>> ReadBounded(const std::string& path, std::string* error);
  // Moves an unreadable save out of the way (see above); `reason` is why it could not be read.
  void KeepAside(const std::string& path, const std::string& reason);
  // The first ID above `counter` without a file P + "/" + prefix + ID + ".data".
  static int FirstFreeSaveID(int counter, const std::string& prefix);
  bool WriteSave(const std::vector<std::uint8_t>& bytes, int saveId, const std::string& prefix);

  // Unreadable saves that could not be moved aside: never written over in this run.
  std::set<std::string> heldUnreadable_;
};

}  // namespace atelier
