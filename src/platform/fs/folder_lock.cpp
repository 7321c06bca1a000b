/*
 * Takes an exclusive flock on an open descriptor of the folder and ties it to a movable object.
 * The descriptor is the whole state: while fd_ is 0 or more the folder is held, and closing it
 * lets go.
 */
#include "platform/fs/folder_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace platform {

FolderLock::Outcome FolderLock::TryAcquire(const std::string& folder, std::optional<FolderLock>& lock,
                                           std::string* error) {
  // Lets go of a lock the caller already holds there; flock treats a second open of the folder as
  // a rival, even within one process.
  lock.reset();
  auto fail = [&](Outcome outcome, const std::string& why) {
    if (error != nullptr) *error = folder + ": " + why;
    return outcome;
  };
  // Close-on-exec: a program the game starts must not keep the folder held after the game ends.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return fail(Outcome::Unavailable, std::strerror(errno));
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved because close() may change errno.
    const int reason = errno;
    ::close(fd);
    if (reason == EWOULDBLOCK) return fail(Outcome::InUse, "held by another process");
    return fail(Outcome::Unavailable, std::strerror(reason));
  }
  lock.emplace(FolderLock(fd));
  return Outcome::Held;
}

// Leaves -1 behind, so the moved-from object's destructor closes nothing.
FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace platform
