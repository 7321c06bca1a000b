// The data folder of a benchmark that keeps one game up for the whole run (the game itself is
// brought up by testsupport::GameSetup, shared with the tests).
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace benchsupport {

// `<temp>/<name>-<pid>`, removed when the process ends.
inline std::filesystem::path DataFolderRemovedAtExit(const std::string& name) {
  static std::vector<std::filesystem::path> folders;
  if (folders.empty()) {
    std::atexit([] {
      std::error_code ignored;
      for (const std::filesystem::path& folder : folders) std::filesystem::remove_all(folder, ignored);
    });
  }
  folders.push_back(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())));
  return folders.back();
}

}  // namespace benchsupport
