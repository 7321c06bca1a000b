/*
 * Forks a child that makes the folder read-only, proves it by trying to create a file there, and
 * only then runs the body. The parent waits before it restores any mode it changed, so the folder
 * stays locked for the body's whole run.
 */
#include "support/read_only_folder.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace testsupport {

namespace {

bool CanCreateIn(const std::filesystem::path& folder) {
  const std::string probe = (folder / ".read-only-probe").string();
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// In the child: the folder read-only for this process only.
bool MakeReadOnlyHere(const std::filesystem::path& folder) {
  if (::geteuid() != 0) return !CanCreateIn(folder);  // the parent removed the write bits
  const std::string path = folder.string();
  if (::unshare(CLONE_NEWNS) != 0) return false;
  // Private first, so that the mounts below never reach the parent's namespace.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  if (::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
  // Linux ignores the read-only flag on the first bind, so a remount of the same path has to apply
  // it.
  if (::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) return false;
  return !CanCreateIn(folder);
}

}  // namespace

int RunWithReadOnlyFolder(const std::filesystem::path& folder, const std::function<int()>& body) {
  struct stat before {};
  const bool chmodded = ::geteuid() != 0 && ::stat(folder.c_str(), &before) == 0 &&
                        ::chmod(folder.c_str(), before.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  const pid_t child = ::fork();
  // _exit skips the exit handlers and stream buffers copied from the parent, which would otherwise
  // run or flush twice.
  if (child == 0) _exit(MakeReadOnlyHere(folder) ? body() : kCannotMakeReadOnly);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  if (chmodded) ::chmod(folder.c_str(), before.st_mode);
  if (child < 0 || !WIFEXITED(status)) return -1;
  // Only the low eight bits survive: a body returning 256 reads as 0.
  return WEXITSTATUS(status);
}

}  // namespace testsupport
