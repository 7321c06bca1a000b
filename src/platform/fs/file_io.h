// Plain file access with errors as values. Writes are atomic: a temporary file in the same
// folder is written, flushed to disk and renamed over the target, so a failed or interrupted
// write leaves the earlier file exactly as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

struct FileResult {
  bool ok = false;
  std::string error;  // One line naming the file and what went wrong; empty when ok.
  explicit operator bool() const { return ok; }
};

// Whole file as bytes; empty optional (and `error` filled when given) if it cannot be read.
std::optional<Bytes> ReadFileBytes(const std::string& path, std::string* error = nullptr);
std::optional<std::string> ReadFileText(const std::string& path, std::string* error = nullptr);

// Atomic replace of `path` with `data`. Creates no folders. The temporary file is
// TemporaryFileName(path, <our pid>, <serial>), always newly created: an existing file or link of
// that name is never opened (the next serial is tried instead).
FileResult WriteFileAtomic(const std::string& path, const void* data, std::size_t size);
inline FileResult WriteFileAtomic(const std::string& path, const Bytes& data) {
  return WriteFileAtomic(path, data.data(), data.size());
}
inline FileResult WriteFileAtomic(const std::string& path, const std::string& text) {
  return WriteFileAtomic(path, text.data(), text.size());
}

// "<path>.tmp<pid>-<serial>": the temporary file of an atomic write by process `pid`.
std::string TemporaryFileName(const std::string& path, long pid, unsigned serial);
// The writing process of a file name of exactly that form, else empty.
std::optional<long> TemporaryFileWriter(std::string_view fileName);
// Removes the temporary files an interrupted atomic write left directly in `dir`: regular files
// named as above whose process is gone (links and every other name are left alone). Returns the
// names removed, sorted.
std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& dir);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and its parents; true if it exists afterwards.
bool CreateDirectories(const std::string& path);
// Names (not paths) of the regular files directly in `dir`, sorted; empty if it cannot be read.
std::vector<std::string> ListFiles(const std::string& dir);
bool RemoveFile(const std::string& path);
// When the file was created, in nanoseconds since the epoch: the birth time where the file
// system keeps one, else the last change of its content. Empty if the file cannot be examined.
std::optional<std::int64_t> FileCreationTime(const std::string& path);

}  // namespace platform
