// A folder held by one process at a time: an advisory lock (flock) on the folder itself, kept
// until the FolderLock is destroyed or the process ends, however it ends (a crash or kill -9
// releases it). Works on a read-only folder too, as it needs no file of its own.
//   std::string error;
//   std::optional<FolderLock> lock;
//   if (FolderLock::TryAcquire(dataDir, lock, &error) == FolderLock::Outcome::InUse) ...
#pragma once

#include <optional>
#include <string>

namespace platform {

class FolderLock {
 public:
  enum class Outcome {
    Held,         // this process holds the folder now
    InUse,        // another process holds it
    Unavailable,  // the folder cannot be opened or locked (missing, a file system without locks)
  };

  // Tries once, without waiting. `error` names the folder and the reason when not Held.
  static Outcome TryAcquire(const std::string& folder, std::optional<FolderLock>& lock, std::string* error);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace platform
