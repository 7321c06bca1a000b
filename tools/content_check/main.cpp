// atelier-content check [DIR]
// Checks a content folder (by default the "data" folder beside this program, the one the build
// made) and lists every problem as "FILE:LINE: problem". Exit code 0: sound; 1: problems; 2: usage.
#include <cstdio>
#include <string>

#include "content_checker.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/log.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || std::string(argv[1]) != "check") {
    std::fprintf(stderr, "usage: atelier-content check [DIR]\n");
    return 2;
  }
  const std::string dir = argc == 3 ? argv[2] : platform::Paths::DefaultContentDir();
  if (!platform::DirectoryExists(dir)) {
    std::fprintf(stderr, "%s: not a folder\n", dir.c_str());
    return 1;
  }
  // Reader diagnostics (a damaged bundle) belong with the findings.
  platform::SetLogSink([](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  const auto problems = atelier::CheckContentPack(dir);
  for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
  if (!problems.empty()) {
    std::fprintf(stderr, "%zu problem%s in %s\n", problems.size(), problems.size() == 1 ? "" : "s",
                 dir.c_str());
    return 1;
  }
  return 0;
}
