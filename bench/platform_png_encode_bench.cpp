// A playthrough screenshot's encoding: one 1280x720 frame (the shipped start screen background,
// scaled to the screen) as PNG at the compression photos keep and at the fast one screenshots
// use. Each iteration encodes the frame both ways, interleaved, so the ratio of the two comes
// from the same moments of a shared machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/bundle/png_codec.h"
#include "platform/bundle/sprite_bundle.h"

namespace {

std::optional<platform::RgbaImage> ScreenFrame() {
  std::optional<platform::SpriteBundle> bundle =
      platform::ReadSpriteBundle(std::string(ATELIER_DATA_DIR) + "/thumb/common.bytes");
  if (!bundle || !bundle->Find("start_bg")) return std::nullopt;
  std::optional<platform::RgbaImage> background = platform::DecodeSprite(*bundle, *bundle->Find("start_bg"));
  if (!background) return std::nullopt;
  platform::RgbaImage frame;
  frame.width = 1280;
  frame.height = 720;
  frame.pixels.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
  for (int y = 0; y < frame.height; ++y) {
    const int sy = y * background->height / frame.height;
    for (int x = 0; x < frame.width; ++x) {
      const int sx = x * background->width / frame.width;
      const std::size_t from = (static_cast<std::size_t>(sy) * background->width + sx) * 4;
      const std::size_t to = (static_cast<std::size_t>(y) * frame.width + x) * 4;
      for (int c = 0; c < 3; ++c) frame.pixels[to + c] = background->pixels[from + c];
      frame.pixels[to + 3] = 255;  // A read-back frame is opaque.
    }
  }
  return frame;
}

void BM_ScreenshotEncodeFastAgainstSmall(benchmark::State& state) {
  const std::optional<platform::RgbaImage> frame = ScreenFrame();
  if (!frame) {
    state.SkipWithError("no start_bg in the built thumb/common bundle");
    return;
  }
  using Clock = std::chrono::steady_clock;
  double smallSeconds = 0, fastSeconds = 0;
  std::size_t smallBytes = 0, fastBytes = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    auto small = platform::EncodePng(*frame, nullptr, platform::PngCompression::kSmall);
    const auto t1 = Clock::now();
    auto fast = platform::EncodePng(*frame, nullptr, platform::PngCompression::kFast);
    const auto t2 = Clock::now();
    if (!small || !fast) {
      state.SkipWithError("PNG encoding failed");
      return;
    }
    smallSeconds += std::chrono::duration<double>(t1 - t0).count();
    fastSeconds += std::chrono::duration<double>(t2 - t1).count();
    smallBytes = small->size();
    fastBytes = fast->size();
  }
  const double n = double(state.iterations());
  state.counters["small_ms"] = smallSeconds / n * 1e3;
  state.counters["fast_ms"] = fastSeconds / n * 1e3;
  state.counters["fast_over_small"] = fastSeconds / smallSeconds;
  state.counters["small_KiB"] = double(smallBytes) / 1024;
  state.counters["fast_KiB"] = double(fastBytes) / 1024;
}
BENCHMARK(BM_ScreenshotEncodeFastAgainstSmall)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
