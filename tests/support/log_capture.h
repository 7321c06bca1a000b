// Collects every log line written while it is alive, so a test can check what was reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // True if some line contains `fragment`.
  bool Contains(std::string_view fragment) const;
  // How many lines contain `fragment`.
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace testsupport
