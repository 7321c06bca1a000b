// The UI font's cost where a screen first shows its texts and where a scale tween redraws one:
// each text is measured at its layout size and drawn at its pixel size, and the start button's
// press effect draws "Play" at every size from 56 down to 50 and back. Run with a fresh font each
// time, so every size is new to it, for a few face counts up to one face per size.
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
    ->Arg(2)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);

// Steady state on one font: labels of one style (measured at 36, drawn at 24) and of another
// (48 and 32) measured and drawn anew in turn; their texts change every time, so nothing comes
// from the line cache. range(1) is the number of styles.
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
    for (int label = 0; label < 4; ++label) {
      const bool second = state.range(1) == 2 && label % 2 == 1;
      benchmark::DoNotOptimize(font->MeasureWidth(coins, second ? 48 : 36));
      benchmark::DoNotOptimize(font->RenderLine(coins + char('a' + label), second ? 32 : 24).texture);
    }
  }
}
BENCHMARK(BM_TtfFontAlternatingSizes)->ArgsProduct({{1, 2, 4, 16}, {1, 2}});

}  // namespace
