// atelier-pack: packs PNG files into sprite bundles, or lists what a bundle holds.
//   atelier-pack item <data dir> <file.png>...        one "item/<stem>" bundle per file
//   atelier-pack atlas <data dir> <atlas> <file.png>... one "thumb/<atlas>" bundle
//   atelier-pack raw <bundle file> <sprite>...          stores those sprites as raw RGBA
//   atelier-pack list <bundle file>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pack.h"
#include "platform/bundle/png_codec.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: atelier-pack item <data dir> <file.png>...\n"
               "       atelier-pack atlas <data dir> <atlas> <file.png>...\n"
               "       atelier-pack raw <bundle file> <sprite>...\n"
               "       atelier-pack list <bundle file>\n");
  return 2;
}

bool Load(const std::string& file, std::vector<pack::NamedImage>& out) {
  std::string error;
  auto image = platform::ReadPngFile(file, &error);
  if (!image) {
    std::fprintf(stderr, "atelier-pack: %s\n", error.c_str());
    return false;
  }
  out.push_back({std::filesystem::path(file).stem().string(), std::move(*image)});
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string mode = argv[1];
  if (mode == "list") {
    auto bundle = platform::ReadSpriteBundle(argv[2]);
    if (!bundle) return 1;
    for (const auto& s : bundle->sprites)
      std::printf("%s %dx%d at %d,%d of %dx%d %s\n", s.name.c_str(), s.width, s.height, s.offset_x,
                  s.offset_y, s.canvas_width, s.canvas_height,
                  s.encoding == platform::SpriteEncoding::kPng ? "png" : "raw");
    return 0;
  }
  std::string error;
  if (mode == "raw" && argc >= 4) {
    if (!pack::StoreSpritesRaw(argv[2], std::vector<std::string>(argv + 3, argv + argc), &error)) {
      std::fprintf(stderr, "atelier-pack: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (mode == "item") {
    for (int i = 3; i < argc; ++i) {
      std::vector<pack::NamedImage> one;
      if (!Load(argv[i], one)) return 1;
      if (!pack::WriteItemBundle(argv[2], one.front(), &error)) {
        std::fprintf(stderr, "atelier-pack: %s\n", error.c_str());
        return 1;
      }
    }
    return 0;
  }
  if (mode == "atlas" && argc >= 4) {
    std::vector<pack::NamedImage> sprites;
    for (int i = 4; i < argc; ++i)
      if (!Load(argv[i], sprites)) return 1;
    if (!pack::WriteAtlasBundle(argv[2], argv[3], sprites, &error)) {
      std::fprintf(stderr, "atelier-pack: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  return Usage();
}
