// The system clipboard (plain UTF-8 text), reached through the backend the engine runs on.
// Without one (tests, tools) a process-local text stands in.
#pragma once

#include <string>

namespace platform {

class IBackend;

class Clipboard {
 public:
  static std::string Get();
  static bool Set(const std::string& utf8);

  // The backend whose clipboard Get and Set use; null for the local stand-in. The engine
  // installs its backend when it starts and removes it when it shuts down.
  static void SetBackend(IBackend* backend);
};

}  // namespace platform
