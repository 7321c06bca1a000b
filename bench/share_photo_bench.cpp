// Photo cost between the flash frame and the next: encoding a 1280x720 screen as PNG and
// writing it under a new name (the off-screen draw itself is the renderer's, measured there).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "platform/bundle/png_codec.h"
#include "platform/fs/file_io.h"
#include "share/photo_name.h"

namespace {

platform::RgbaImage ScreenLikeImage() {
  platform::RgbaImage image;
  image.width = 1280;
  image.height = 720;
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  // Large flat areas with some detail, like a dressed character on a background.
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
      const bool figure = (x - 640) * (x - 640) + (y - 360) * (y - 360) < 200 * 200;
      image.pixels[i] = static_cast<std::uint8_t>(figure ? 200 + (x * 7 + y * 3) % 40 : 60 + y / 12);
      image.pixels[i + 1] = static_cast<std::uint8_t>(figure ? 120 : 140 + y / 10);
      image.pixels[i + 2] = static_cast<std::uint8_t>(figure ? 140 : 200);
      image.pixels[i + 3] = 255;
    }
  }
  return image;
}

void BM_PhotoEncodeAndWrite(benchmark::State& state) {
  const platform::RgbaImage image = ScreenLikeImage();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "atelier-photo-bench";
  std::filesystem::create_directories(folder);
  std::tm time{};
  time.tm_year = 126;
  time.tm_mday = 1;
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto png = platform::EncodePng(image);
    if (!png) {
      state.SkipWithError("PNG encoding failed");
      break;
    }
    bytes = png->size();
    const std::string path = atelier::UniquePhotoPath(folder.string(), atelier::PhotoFileName(time));
    if (!platform::WriteFileAtomic(path, *png)) {
      state.SkipWithError("write failed");
      break;
    }
    state.PauseTiming();
    platform::RemoveFile(path);
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
  state.SetLabel(std::to_string(bytes / 1024) + " KiB");
}
BENCHMARK(BM_PhotoEncodeAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
