// Fetches a file of the read-only data folder the way the launch fetched its shipped defaults:
// a request a routine waits for, then reads the bytes or the error text.
#pragma once

#include <memory>
#include <string>

#include "platform/fs/file_io.h"
#include "platform/time/routine.h"

namespace atelier {

class FileRequest : public platform::IRequest {
 public:
  static std::shared_ptr<FileRequest> Get(std::string path);

  bool isDone() const override { return true; }
  bool ok() const { return ok_; }
  const platform::Bytes& bytes() const { return bytes_; }
  const std::string& error() const { return error_; }  // One line naming the file.
  const std::string& path() const { return path_; }

 private:
  explicit FileRequest(std::string path);
  std::string path_;
  platform::Bytes bytes_;
  std::string error_;
  bool ok_ = false;
};

}  // namespace atelier
