/*
 * Claims the data folder for this process, then finds out whether files can be created in it. The
 * lock comes first, and a folder held by another game returns at once, so the write test leaves no
 * file there. Failing to lock or to write is not fatal: the result stays Ready and carries notes
 * for the log.
 */
#include "app/data_folder.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <optional>

#include "platform/fs/folder_lock.h"

namespace atelier {

namespace {

// Held until the process ends.
std::optional<platform::FolderLock>& HeldFolder() {
  // A static inside the function outlives HoldDataFolder; a local lock object would end with that
  // call.
  static std::optional<platform::FolderLock> lock;
  return lock;
}

// True when a file can be created in `folder`; `reason` says why not.
bool CanCreateFiles(const std::string& folder, std::string& reason) {
  // The process ID keeps two games from choosing the same name, and O_EXCL refuses a file that
  // already exists.
  const std::string probe = folder + "/.atelier-write-probe-" + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace

DataFolderResult HoldDataFolder(const std::string& dataDir) {
  DataFolderResult result;
  std::string error;
  switch (platform::FolderLock::TryAcquire(dataDir, HeldFolder(), &error)) {
    case platform::FolderLock::Outcome::Held:
      break;
    case platform::FolderLock::Outcome::InUse:
      result.start = DataFolderStart::InUse;
      result.message =
          "atelier: the data folder " + dataDir +
          " is in use by another game; close that one first, or choose another folder with --data-dir";
      return result;
    case platform::FolderLock::Outcome::Unavailable:
      result.notes.push_back("atelier: cannot lock the data folder (" + error +
                             "); a second game on it would not be noticed");
      break;
  }
  std::string reason;
  if (!CanCreateFiles(dataDir, reason)) {
    result.writable = false;
    result.notes.push_back("atelier: the data folder " + dataDir + " cannot be written (" + reason +
                           "); playing on what it holds, nothing is saved");
  }
  return result;
}

}  // namespace atelier
