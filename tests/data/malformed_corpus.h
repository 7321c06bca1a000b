// The malformed-input corpus kept next to the data tests: every file found to break a reader
// becomes one there.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct CorpusFile {
  std::filesystem::path path;
  std::string bytes;
};

// Every file of tests/data/malformed with that extension (".json", ".data"), read whole.
inline std::vector<CorpusFile> MalformedCorpus(std::string_view extension) {
  std::vector<CorpusFile> files;
  const std::filesystem::path dir = std::filesystem::path(ATELIER_TEST_SOURCE_DIR) / "data/malformed";
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != extension) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files.push_back({entry.path(), std::string(std::istreambuf_iterator<char>(in), {})});
  }
  return files;
}

}  // namespace testsupport
