/*
 * Reads the whole file in the constructor, so a request is already done when Get returns it and
 * holds either the bytes or a non-empty error text.
 */
#include "core/file_request.h"

#include <utility>

namespace atelier {

std::shared_ptr<FileRequest> FileRequest::Get(std::string path) {
  // std::make_shared cannot reach the private constructor, hence the plain new.
  return std::shared_ptr<FileRequest>(new FileRequest(std::move(path)));
}

FileRequest::FileRequest(std::string path) : path_(std::move(path)) {
  std::optional<platform::Bytes> read = platform::ReadFileBytes(path_, &error_);
  if (read) {
    bytes_ = std::move(*read);
    ok_ = true;
    error_.clear();
  } else if (error_.empty()) {
    error_ = path_ + ": cannot be read";
  }
}

}  // namespace atelier
