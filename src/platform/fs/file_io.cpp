/*
 * Wraps the Linux file calls so that failures come back as values. Both readers share one loop
 * that handles files, pipes and files that grow. Writing goes through a uniquely named temporary
 * file that is flushed and then renamed over the target; the process id in that name lets
 * RemoveStaleTemporaryFiles tell leftovers from writes still under way. The name is built by
 * TemporaryFileName and parsed by TemporaryFileWriter, so the two must change together.
 */
#include "platform/fs/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/fs/error_out.h"

namespace platform {
namespace {

// Reads errno, so call it right after the failed call and before any close or unlink, which may
// overwrite it.
std::string ErrnoText(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// write() may take fewer bytes than asked: if 4096 of 10000 are accepted, the loop goes on with
// the remaining 5904. With size 0 it succeeds without touching `data`.
bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      // Interrupted by a signal before anything was written, so the same range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Flushing the folder makes the rename itself last through a power cut. It reports nothing,
// because the new file is already in place by then. A path without a folder part means the current
// folder.
void SyncParentFolder(const std::string& path) {
  std::string dir = std::filesystem::path(path).parent_path().string();
  if (dir.empty()) dir = ".";
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Reads with the system calls rather than a file stream: a stream opens a folder as if it were a
// file and then throws from its first read, where a player's misplaced folder must be one error.
template <typename Buffer>
bool ReadWholeFile(const std::string& path, Buffer& out, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, ErrnoText("cannot open", path));
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    SetError(error, ErrnoText("cannot read", path));
    ::close(fd);
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    SetError(error, "cannot read " + path + ": it is a folder");
    ::close(fd);
    return false;
  }
  // Sized from the file and read in place; a pipe (size 0) or a file that grows is read to its end.
  out.resize(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  for (;;) {
    // There must be room before each read, since a read of zero bytes returns 0 and would look
    // like the end of the file. For a 1000-byte file the first read fills the buffer, it grows to
    // 66536, the next read returns 0, and the final resize cuts it back to 1000.
    if (filled == out.size()) out.resize(out.size() + 64 * 1024);
    const ssize_t n = ::read(fd, out.data() + filled, out.size() - filled);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, ErrnoText("cannot read", path));
      ::close(fd);
      return false;
    }
    filled += static_cast<std::size_t>(n);
  }
  out.resize(filled);
  ::close(fd);
  return true;
}

constexpr int kTemporaryNameAttempts = 100;

// Digits only, at least one.
bool IsNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string TemporaryFileName(const std::string& path, long pid, unsigned serial) {
  return path + ".tmp" + std::to_string(pid) + "-" + std::to_string(serial);
}

// Searches for the last ".tmp", as the target's own name may contain one. "save.json.tmp1234-5"
// gives 1234; a name that begins with the mark has no target and is refused.
std::optional<long> TemporaryFileWriter(std::string_view name) {
  const std::size_t mark = name.rfind(".tmp");
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  const std::string_view tail = name.substr(mark + 4);
  const std::size_t dash = tail.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view pid = tail.substr(0, dash);
  // Nine digits at most keep std::stol from throwing and the value within a 32-bit pid_t. The
  // digit test on the rest also refuses a second dash, as in "12-3-4".
  if (!IsNumber(pid) || !IsNumber(tail.substr(dash + 1)) || pid.size() > 9) return std::nullopt;
  return std::stol(std::string(pid));
}

std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& dir) {
  std::vector<std::string> removed;
  for (const std::string& name : ListFiles(dir)) {
    const std::optional<long> writer = TemporaryFileWriter(name);
    if (!writer) continue;
    // A writer still running may be in the middle of its write; only a gone process's file is
    // left over for good.
    if (*writer == static_cast<long>(::getpid())) continue;
    // Signal 0 delivers nothing and only asks whether the process exists. Any error but ESRCH,
    // such as EPERM for another user's process, means it may be alive, so its file stays. The test
    // for > 0 is needed because kill() with 0 addresses the caller's whole process group.
    if (*writer > 0 && (::kill(static_cast<pid_t>(*writer), 0) == 0 || errno != ESRCH)) continue;
    const std::string file = dir + "/" + name;
    struct stat info {};
    // ListFiles follows links when it picks regular files, so a link to one gets this far; lstat
    // looks at the link itself and leaves it alone.
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::unlink(file.c_str()) == 0) removed.push_back(name);
  }
  return removed;
}

std::optional<Bytes> ReadFileBytes(const std::string& path, std::string* error) {
  Bytes bytes;
  if (!ReadWholeFile(path, bytes, error)) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadFileText(const std::string& path, std::string* error) {
  std::string text;
  if (!ReadWholeFile(path, text, error)) return std::nullopt;
  return text;
}

// The order carries the guarantee: write, fsync, close, rename, then flush the folder. Renaming
// before the fsync could leave the target's name on incomplete data after a crash. Each failure
// before the rename removes the temporary file and leaves the target untouched.
FileResult WriteFileAtomic(const std::string& path, const void* data, std::size_t size) {
  // Shared by all threads of the process; together with the pid it gives simultaneous writes
  // different names.
  static std::atomic<unsigned> counter{0};
  FileResult result;
  // A new file of our own or nothing: whatever already has the temporary name (a file left by
  // another write, a planted link) is never opened, so save bytes cannot land outside the folder.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < kTemporaryNameAttempts && fd < 0; ++attempt) {
    temp = TemporaryFileName(path, static_cast<long>(::getpid()), counter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name already taken is worth another serial; a missing folder or denied access would
    // fail the same way each time.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    result.error = ErrnoText("cannot create", temp);
    return result;
  }
  bool written = WriteAll(fd, data, size) && ::fsync(fd) == 0;
  if (!written) result.error = ErrnoText("cannot write", temp);
  // A close error is reported only if the write had succeeded, so it cannot replace the earlier
  // and more telling message.
  if (::close(fd) != 0 && written) {
    written = false;
    result.error = ErrnoText("cannot close", temp);
  }
  if (!written) {
    ::unlink(temp.c_str());
    return result;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    result.error = ErrnoText("cannot replace", path);
    ::unlink(temp.c_str());
    return result;
  }
  SyncParentFolder(path);
  result.ok = true;
  return result;
}

// Follows links; a path that cannot be examined counts as absent, with no exception.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool CreateDirectories(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // create_directories returns false for a folder that was already there, so the answer comes from
  // looking afterwards.
  return DirectoryExists(path);
}

std::vector<std::string> ListFiles(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  }
  // Directory order is unspecified; RemoveStaleTemporaryFiles relies on this sort for its own
  // sorted result.
  std::sort(names.begin(), names.end());
  return names;
}

// False both when there was nothing to remove and when removing failed.
bool RemoveFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::remove(path, ec);
}

std::optional<std::int64_t> FileCreationTime(const std::string& path) {
  struct statx info {};
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) != 0) return std::nullopt;
  // statx succeeds even where no birth time is kept, so the returned mask has to be asked which
  // field was filled.
  const struct statx_timestamp& t = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
  // Widened before multiplying: 2 s and 5 ns become 2000000005.
  return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace platform
