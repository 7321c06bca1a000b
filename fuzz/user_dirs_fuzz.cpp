// A desktop user-dirs file of any kind: it gives a pictures folder that is an absolute path, or
// nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "share/photo_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto folder = atelier::PhotoFolder::ParseUserDirs(fuzz::Text(data, size), "/home/player");
  if (folder && (folder->empty() || folder->front() != '/')) std::abort();
  return 0;
}
