/*
 * Copies shipped default saves into the player's folder, one file at a time, as a routine the
 * launch waits for. The two factory functions describe what to copy, and RunDefaultSaveCopy does
 * the work for either. The stored flag decides whether it runs, and the files found on disk at the
 * end decide whether the flag is cleared.
 */
#include "core/default_save_copy.h"

#include "base/const_class.h"
#include "core/file_request.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/log.h"

namespace atelier {

namespace {

std::string FileOf(const DefaultSaveCopy& copy, const std::string& base, int id) {
  return base + copy.folder + copy.filePrefix + std::to_string(id) + ConstClass::SaveFileExtension;
}

void MakeFolder(const std::string& path) {
  if (!platform::CreateDirectories(path)) platform::Log("launch: cannot create the folder " + path);
}

}  // namespace

DefaultSaveCopy DiaryPagesCopy() {
  return {ConstClass::IsFirstEnterDiary,
          {300002, 300003},
          ConstClass::DiaryDir,
          "/DiarySave_",
          {ConstClass::BodyDir}};
}

DefaultSaveCopy DiaryCharactersCopy() {
  return {ConstClass::IsFirstEnterEditorDiary,
          {200001},
          ConstClass::DiaryBodyDir,
          ConstClass::DiaryBodySave,
          {ConstClass::DiaryBodyDir}};
}

// Both parameters are taken by value because the routine goes on using them after its waits, when
// the caller's objects may be gone.
platform::Routine RunDefaultSaveCopy(DefaultSaveCopy copy, LaunchFlags flags) {
  if (!flags.GetBool || !flags.SetBool) co_return;
  // A flag that was never stored reads as true, so it counts as a first run.
  if (!flags.GetBool(copy.flagKey, true)) {
    flags.SetBool(copy.flagKey, false);
    co_return;
  }
  const std::string& persistent = platform::Paths::DataDir();
  const std::string& shipped = platform::Paths::ContentDir();
  MakeFolder(persistent + copy.folder);
  for (int id : copy.ids) {
    const std::string target = FileOf(copy, persistent, id);
    if (platform::FileExists(target)) continue;  // The player's own file stays as it is.
    for (const std::string& folder : copy.alsoCreate) MakeFolder(persistent + folder);
    std::shared_ptr<FileRequest> request = FileRequest::Get(FileOf(copy, shipped, id));
    co_await std::static_pointer_cast<platform::IRequest>(request);
    if (!request->ok()) {
      platform::Log(request->error());
      // One failed file doesn't hold up the others; the check at the end notices the gap.
      continue;
    }
    if (platform::FileResult written = platform::WriteFileAtomic(target, request->bytes()); !written) {
      platform::Log(written.error);
    }
  }
  // Cleared only when the whole copy is in place; otherwise the next launch tries again.
  bool complete = true;
  // Looks at the disk instead of counting successful writes, so files from an earlier launch count
  // too. If 300002 is there but 300003 failed, the flag stays set and the next launch fetches only
  // 300003.
  for (int id : copy.ids) complete = complete && platform::FileExists(FileOf(copy, persistent, id));
  if (complete) {
    flags.SetBool(copy.flagKey, false);
  } else {
    platform::Log("launch: default saves of " + copy.flagKey + " incomplete, copied again next launch");
  }
}

}  // namespace atelier
