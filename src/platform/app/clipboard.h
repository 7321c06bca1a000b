// The system clipboard (plain UTF-8 text). Without video (tests) a process-local text stands in.
#pragma once

#include <string>

namespace platform {

class Clipboard {
 public:
  static std::string Get();
  static bool Set(const std::string& utf8);
};

}  // namespace platform
