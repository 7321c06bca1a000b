// The bytes of a font file, shared by every face opened from it. The file is mapped read-only,
// so only the tables and glyphs actually used are read from disk and the pages are shared with
// the system's file cache; where mapping fails it is read into memory instead.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/fs/file_io.h"

namespace platform {

class FontFile {
 public:
  // Null (and `error` set to "cannot open <path>: <why>") when the file cannot be read or is
  // empty.
  static std::shared_ptr<const FontFile> Open(const std::string& path, std::string* error);
  ~FontFile();
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;

  const void* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool mapped() const { return mapped_; }

 private:
  FontFile() = default;
  const void* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;
  Bytes copy_;  // The bytes when the file could not be mapped.
};

}  // namespace platform
