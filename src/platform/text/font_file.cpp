/*
 * Gives read access to a font file's bytes, preferring a read-only mapping and falling back to a
 * copy in memory. Open fills a FontFile completely before sharing it as const, and the destructor
 * unmaps only what was mapped.
 */
#include "platform/text/font_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace platform {

std::shared_ptr<const FontFile> FontFile::Open(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<const FontFile> {
    if (error) *error = "cannot open " + path + ": " + why;
    return nullptr;
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat info {};
  const bool statted = ::fstat(fd, &info) == 0;
  // Saved here because mmap and close may change errno before the failure is reported.
  const int statError = errno;
  std::shared_ptr<FontFile> file(new FontFile());
  if (statted && S_ISREG(info.st_mode) && info.st_size > 0) {
    void* mapping = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapping != MAP_FAILED) {
      file->data_ = mapping;
      file->size_ = static_cast<std::size_t>(info.st_size);
      file->mapped_ = true;
    }
  }
  ::close(fd);
  if (!statted) return fail(std::strerror(statError));
  if (!S_ISREG(info.st_mode)) return fail("not a file");
  if (info.st_size == 0) return fail("the file is empty");
  if (!file->mapped_) {
    std::string readError;
    std::optional<Bytes> bytes = ReadFileBytes(path, &readError);
    if (!bytes || bytes->empty()) {
      if (error) *error = bytes ? "cannot open " + path + ": the file is empty" : readError;
      return nullptr;
    }
    // data_ points into copy_'s own buffer, so copy_ must stay unchanged for the object's life.
    file->copy_ = std::move(*bytes);
    file->data_ = file->copy_.data();
    file->size_ = file->copy_.size();
  }
  return file;
}

FontFile::~FontFile() {
  // An in-memory copy frees itself; munmap may only get an address that mmap returned.
  if (mapped_) ::munmap(const_cast<void*>(data_), size_);
}

}  // namespace platform
