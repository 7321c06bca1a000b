// The findings of a content check, each one line "FILE:LINE: problem" with FILE relative to the
// checked folder, in the order they were found.
#pragma once

#include <string>
#include <vector>

namespace atelier {

class ProblemList {
 public:
  void Add(const std::string& file, int line, const std::string& what) {
    lines_.push_back(file + ":" + std::to_string(line) + ": " + what);
  }
  // A line already in "FILE:LINE: problem" form (the table parser reports that way).
  void AddLine(std::string line) { lines_.push_back(std::move(line)); }

  const std::vector<std::string>& lines() const { return lines_; }
  bool empty() const { return lines_.empty(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace atelier
