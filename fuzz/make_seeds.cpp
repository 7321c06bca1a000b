// fuzz_make_seeds OUT_DIR IN.json...: writes each canonical save JSON as OUT_DIR/<name>.data.
// fuzz_make_seeds --images PNG_DIR BUNDLE_DIR: writes small PNGs and sprite bundles (both
// encodings, trimmed and untrimmed sprites) to start the image targets from.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/bundle/png_codec.h"
#include "platform/bundle/sprite_bundle_writer.h"
#include "save_json.h"

namespace {

// Appends four bytes a pixel, row by row. With opaque false, pixel (4, 2) becomes 160, 80, 6, 120.
// The casts keep the low eight bits, so in the 16-wide image column 7 gives 280, stored as 24.
platform::RgbaImage Gradient(int width, int height, bool opaque) {
  platform::RgbaImage image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.pixels.insert(
          image.pixels.end(),
          {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40),
           static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(opaque ? 255 : (x + y) * 20)});
    }
  }
  return image;
}

// A failed write is reported and counted but does not stop the rest; any failure makes the result
// 1, which main returns as the exit code.
int WriteImageSeeds(const std::filesystem::path& pngDir, const std::filesystem::path& bundleDir) {
  int failures = 0;
  const platform::RgbaImage images[] = {Gradient(1, 1, true), Gradient(5, 3, false), Gradient(16, 9, true)};
  int n = 0;
  for (const platform::RgbaImage& image : images) {
    std::string error;
    // The counter moves on even when a write fails, so an image keeps its name whatever happened
    // to the others: seed0.png to seed2.png.
    if (!platform::WritePngFile((pngDir / ("seed" + std::to_string(n++) + ".png")).string(), image, &error)) {
      std::cerr << error << "\n";
      ++failures;
    }
  }
  std::vector<platform::SpriteToWrite> sprites;
  sprites.push_back({"png", images[1], 0.5f, 0.5f, 0, 0, 0, 0, platform::SpriteEncoding::kPng});
  sprites.push_back({"raw", images[0], 0.5f, 0.5f, 0, 0, 0, 0, platform::SpriteEncoding::kRawRgba});
  // The one sprite whose four numbers before the encoding are not zero: a 16 by 9 image with 3, 2,
  // 24 and 16.
  sprites.push_back({"trimmed", images[2], 0.4f, 1.2f, 3, 2, 24, 16, platform::SpriteEncoding::kPng});
  // Each bundle holds one sprite more than the last: seed1.bytes has "png", seed2.bytes adds
  // "raw", and seed3.bytes has all three.
  for (std::size_t count = 1; count <= sprites.size(); ++count) {
    std::string error;
    const std::vector<platform::SpriteToWrite> some(sprites.begin(),
                                                    sprites.begin() + static_cast<long>(count));
    if (!platform::WriteSpriteBundle((bundleDir / ("seed" + std::to_string(count) + ".bytes")).string(), some,
                                     &error)) {
      std::cerr << error << "\n";
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--images") return WriteImageSeeds(argv[2], argv[3]);
  if (argc < 2) {
    std::cerr << "usage: fuzz_make_seeds OUT_DIR IN.json... | fuzz_make_seeds --images PNG_DIR BUNDLE_DIR\n";
    return 1;
  }
  // As with the images, a bad input is named on stderr and skipped, the others are still written,
  // and the exit code tells of it at the end.
  int failures = 0;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::stringstream text;
    // A file that cannot be opened adds nothing here, so FromJson is given an empty text.
    text << in.rdbuf();
    std::string error;
    auto record = atelier::savejson::FromJson(text.str(), error);
    if (!record) {
      std::cerr << argv[i] << ": " << error << "\n";
      ++failures;
      continue;
    }
    const auto bytes = atelier::savejson::WriteSaveBytes(*record);
    // Only the stem is kept: saves/a.json becomes OUT_DIR/a.data. Two inputs with the same stem
    // share one output, and the later one replaces the earlier.
    const auto out =
        std::filesystem::path(argv[1]) / (std::filesystem::path(argv[i]).stem().string() + ".data");
    std::ofstream(out, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  return failures == 0 ? 0 : 1;
}
