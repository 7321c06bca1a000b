// The UI font's cost where a screen first shows its texts and where a scale tween redraws one:
// each text is measured at its layout size and drawn at its pixel size, and the start button's
// press effect draws "Play" at every size from 56 down to 50 and back. Run with a fresh font each
// time, so every size is new to it, for a few face counts: 1, the default, and one face per size.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/text/ttf_font.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// (text, size) in the order the start screen and its button effect ask for them.
const std::vector<std::pair<std::string, int>>& StartScreenRequests() {
  static const std::vector<std::pair<std::string, int>> requests = [] {
    std::vector<std::pair<std::string, int>> r = {{"Doll Atelier", 120}, {"Doll Atelier", 80},
                                                  {"loading...", 40},    {"loading...", 27},
                                                  {"Play", 84},          {"Play", 56}};
    for (int size : {54, 53, 52, 51, 50, 55, 56}) r.emplace_back("Play", size);
    return r;
  }();
  return requests;
}

void BM_TtfFontFirstTextsOfTheStartScreen(benchmark::State& state) {
  const auto faces = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    auto font = platform::TtfFont::Open(kFontFile, platform::TtfFont::kDefaultCacheLines, faces);
    if (!font) {
      state.SkipWithError("no UI font");
      return;
    }
    for (const auto& [text, size] : StartScreenRequests()) {
      benchmark::DoNotOptimize(font->MeasureWidth(text, size));
      benchmark::DoNotOptimize(font->RenderLine(text, size).texture);
    }
  }
  state.SetLabel(std::to_string(StartScreenRequests().size()) + " texts");
}
BENCHMARK(BM_TtfFontFirstTextsOfTheStartScreen)
    ->Arg(1)
    ->Arg(platform::TtfFont::kDefaultFaces)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);

// Steady state on one font: two labels of different sizes measured and drawn anew in turn (their
// texts change every time, so nothing comes from the line cache).
void BM_TtfFontAlternatingSizes(benchmark::State& state) {
  auto font = platform::TtfFont::Open(kFontFile, platform::TtfFont::kDefaultCacheLines,
                                      static_cast<std::size_t>(state.range(0)));
  if (!font) {
    state.SkipWithError("no UI font");
    return;
  }
  int counter = 0;
  for (auto _ : state) {
    const std::string coins = std::to_string(1000 + counter++ % 9000);
    for (int size : {48, 32, 36, 24}) {
      benchmark::DoNotOptimize(font->MeasureWidth(coins, size));
      benchmark::DoNotOptimize(font->RenderLine(coins, size).texture);
    }
  }
}
BENCHMARK(BM_TtfFontAlternatingSizes)->Arg(1)->Arg(platform::TtfFont::kDefaultFaces)->Arg(16);

}  // namespace
