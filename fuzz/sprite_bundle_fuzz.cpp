// Sprite bundle files of any kind: the reader refuses them with one logged line or gives a
// sprite table, and every sprite of the table decodes or is refused, never read past the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "platform/bundle/sprite_bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SilenceLog();
  // The reader reads files, so each input becomes this process's one bundle file.
  static const std::string path = [] {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_sprite_bundle." + std::to_string(::getpid()) +
           ".bytes";
  }();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
  if (auto bundle = platform::ReadSpriteBundle(path)) {
    for (const platform::SpriteEntry& entry : bundle->sprites) {
      auto image = platform::DecodeSprite(*bundle, entry);
      if (image && (image->width != entry.width || image->height != entry.height ||
                    image->pixels.size() != static_cast<std::size_t>(entry.width) * entry.height * 4)) {
        std::abort();
      }
    }
  }
  return 0;
}
