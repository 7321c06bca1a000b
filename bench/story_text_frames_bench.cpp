// The screens heaviest in text, headless at 1920x1080 with the full content pack: the level map
// and level 2's dialogue, alone and with its backlog open over it. Texts draw from the glyph
// atlas and everything small from the device's shared pages, so a frame is a handful of
// geometry calls; the figures to quote are ratios of one run:
//
//   BM_LevelMapFrameFull / BM_LevelMapFrameRawSdl        a whole drawn engine frame against the
//   BM_DialogueBacklogFrameFull / ...RawSdl              same quads handed straight to SDL from
//                                                        the same textures, grouped by texture and
//                                                        clip in any order (raw_sdl_draw.h): the
//                                                        cost floor of drawing them
//   BM_LevelMapDrawnOverRaw, BM_DialogueBacklogDrawnOverRaw
//                                                        the same two, a drawn frame and a raw one
//                                                        in turn within one loop, so that both meet
//                                                        the same load: "ratio" is the median
//                                                        drawn frame over the median raw one
//   BM_DialogueFrameFull / ...RawSdl                     the dialogue alone; "calls" per frame
//   BM_LabelChangeUpload/0 and /1                        a label set to a new text each iteration:
//                                                        "upload_bytes" per change against
//                                                        "line_texture_bytes", what drawing the
//                                                        same text as a texture of its own
//                                                        uploads; /0 with glyphs the atlas knows
//                                                        (coin counts), /1 with a new glyph each
//                                                        time (CJK characters)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/game_panels.h"
#include "bench_headless_game.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "platform/app/engine.h"
#include "platform/backend/sdl_render_device.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/text/font.h"
#include "platform/ui/text.h"
#include "raw_sdl_draw.h"
#include "story/level_select_panel.h"
#include "story/plot_backlog_panel.h"
#include "story/plot_command.h"
#include "story/plot_guide_panel.h"

namespace {

using namespace atelier;

class TextFramesBench {
 public:
  static TextFramesBench& Get() {
    static TextFramesBench* bench = new TextFramesBench();
    return *bench;
  }

  platform::Engine& engine() { return game_.engine(); }
  platform::SdlRenderDevice& device() { return game_.device(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine().RunFrame();
  }

  bool OpenLevelMap() {
    PanelController::Instance().Open<LevelSelectPanel>();
    Frames(60);
    return PanelController::Instance().Get<LevelSelectPanel>() != nullptr;
  }
  void CloseLevelMap() {
    PanelController::Instance().Close(PanelId::LevelSelectPanel);
    Frames(3);
  }

  // Level 2's dialogue three lines in, each shown whole; with `backlog` the backlog lists them.
  bool OpenDialogue(bool backlog) {
    CommonData::Instance().currentSaveID = 2;
    PlotGuidePanel* panel = PanelController::Instance().Open<PlotGuidePanel>();
    if (panel == nullptr || panel->command() == nullptr) return false;
    Frames(30);
    for (int line = 0; line < 2 && panel->command() != nullptr; ++line) {
      panel->command()->Advance(panel->command()->currentIndex);
      Frames(200);
    }
    if (backlog) {
      PanelController::Instance().Open<PlotBacklogPanel>();
      Frames(30);
      if (PanelController::Instance().Get<PlotBacklogPanel>() == nullptr) return false;
    }
    return true;
  }
  void CloseDialogue() {
    PanelController::Instance().Close(PanelId::PlotBacklogPanel);
    PanelController::Instance().Close(PanelId::PlotGuidePanel);
    Frames(3);
  }

 private:
  TextFramesBench() {
    RegisterGamePanels();
    CommonData::Instance().GameData().SetIsGuide(false);
  }

  benchsupport::HeadlessGame game_{"atelier-text-frames-bench"};
};

void DrawnFrames(benchmark::State& state) {
  TextFramesBench& bench = TextFramesBench::Get();
  benchsupport::TimeDrawnFrames(state, bench.engine(), bench.device(), [] {});
  state.counters["quads"] = double(bench.engine().lastDrawList().vertices().size() / 4);
}

void RawFrames(benchmark::State& state) {
  TextFramesBench& bench = TextFramesBench::Get();
  bench.engine().RunFrame();
  RawSdlDraw raw(bench.engine().lastDrawList(), bench.device());
  for (auto _ : state) raw.DrawFrame();
  state.counters["calls"] = double(raw.calls());
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// Each iteration draws one whole engine frame and one raw frame of the quads of the frame
// before it, and times them apart.
void DrawnOverRaw(benchmark::State& state) {
  TextFramesBench& bench = TextFramesBench::Get();
  bench.engine().RunFrame();
  RawSdlDraw raw(bench.engine().lastDrawList(), bench.device());
  std::vector<double> drawn, rawTimes;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const auto start = Clock::now();
    platform::Scene::Get().MarkDirty();
    bench.engine().RunFrame();
    RawSdlDraw::Finish(bench.device());
    const auto middle = Clock::now();
    raw.DrawFrame();
    const auto end = Clock::now();
    drawn.push_back(std::chrono::duration<double, std::milli>(middle - start).count());
    rawTimes.push_back(std::chrono::duration<double, std::milli>(end - middle).count());
  }
  const double drawnMedian = Median(drawn), rawMedian = Median(rawTimes);
  state.counters["drawn_ms"] = drawnMedian;
  state.counters["raw_ms"] = rawMedian;
  state.counters["ratio"] = rawMedian > 0 ? drawnMedian / rawMedian : 0;
  state.counters["calls"] = double(bench.device().lastCallCount());
  state.counters["raw_calls"] = double(raw.calls());
}

void BM_LevelMapDrawnOverRaw(benchmark::State& state) {
  if (!TextFramesBench::Get().OpenLevelMap()) return state.SkipWithError("the level map did not open");
  DrawnOverRaw(state);
  TextFramesBench::Get().CloseLevelMap();
}
BENCHMARK(BM_LevelMapDrawnOverRaw)->Unit(benchmark::kMillisecond);

void BM_DialogueBacklogDrawnOverRaw(benchmark::State& state) {
  if (!TextFramesBench::Get().OpenDialogue(true)) return state.SkipWithError("the backlog did not open");
  DrawnOverRaw(state);
  TextFramesBench::Get().CloseDialogue();
}
BENCHMARK(BM_DialogueBacklogDrawnOverRaw)->Unit(benchmark::kMillisecond);

void BM_LevelMapFrameFull(benchmark::State& state) {
  if (!TextFramesBench::Get().OpenLevelMap()) return state.SkipWithError("the level map did not open");
  DrawnFrames(state);
  TextFramesBench::Get().CloseLevelMap();
}
BENCHMARK(BM_LevelMapFrameFull)->Unit(benchmark::kMillisecond);

void BM_LevelMapFrameRawSdl(benchmark::State& state) {
  if (!TextFramesBench::Get().OpenLevelMap()) return state.SkipWithError("the level map did not open");
  RawFrames(state);
  TextFramesBench::Get().CloseLevelMap();
}
BENCHMARK(BM_LevelMapFrameRawSdl)->Unit(benchmark::kMillisecond);

void BM_DialogueFrameFull(benchmark::State& state) {
  if (!TextFramesBench::Get().OpenDialogue(false)) return state.SkipWithError("the dialogue did not open");
  DrawnFrames(state);
  TextFramesBench::Get().CloseDialogue();
}
BENCHMARK(BM_DialogueFrameFull)->Unit(benchmark::kMillisecond);

void BM_DialogueFrameRawSdl(benchmark::State& state) {
  if (!TextFramesBench::Get().OpenDialogue(false)) return state.SkipWithError("the dialogue did not open");
  RawFrames(state);
  TextFramesBench::Get().CloseDialogue();
}
BENCHMARK(BM_DialogueFrameRawSdl)->Unit(benchmark::kMillisecond);

void BM_DialogueBacklogFrameFull(benchmark::State& state) {
  if (!TextFramesBench::Get().OpenDialogue(true)) return state.SkipWithError("the backlog did not open");
  DrawnFrames(state);
  TextFramesBench::Get().CloseDialogue();
}
BENCHMARK(BM_DialogueBacklogFrameFull)->Unit(benchmark::kMillisecond);

void BM_DialogueBacklogFrameRawSdl(benchmark::State& state) {
  if (!TextFramesBench::Get().OpenDialogue(true)) return state.SkipWithError("the backlog did not open");
  RawFrames(state);
  TextFramesBench::Get().CloseDialogue();
}
BENCHMARK(BM_DialogueBacklogFrameRawSdl)->Unit(benchmark::kMillisecond);

// The texts a label shows in turn: coin counts (digits the atlas has after the first few), or a
// new CJK character each time.
std::string LabelText(int arg, int i) {
  if (arg == 0) return std::to_string(1000 + (i * 37) % 9000);
  // U+4E00 onwards, three bytes each.
  const char32_t c = 0x4E00 + static_cast<char32_t>(i % 20000);
  std::string text = "金币";
  text += static_cast<char>(0xE0 | (c >> 12));
  text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  text += static_cast<char>(0x80 | (c & 0x3F));
  return text;
}

void BM_LabelChangeUpload(benchmark::State& state) {
  TextFramesBench& bench = TextFramesBench::Get();
  platform::NodePtr root = platform::Node::Create("UploadLabel");
  root->SetSizeDelta({600, 80});
  auto* label = root->AddComponent<platform::Text>();
  label->SetFontSize(40);
  platform::Node* node = root.get();
  platform::Scene::Get().root()->AddChild(std::move(root));
  const int arg = static_cast<int>(state.range(0));
  // The first texts bring the digits (and the two fixed characters) into the atlas. The texts
  // go on from run to run, so that a repeated run still meets new characters.
  static int next[2] = {0, 0};
  int& i = next[arg == 0 ? 0 : 1];
  for (int warm = 0; warm < 20; ++warm) {
    label->SetText(LabelText(arg, i++));
    bench.engine().RunFrame();
  }
  double uploaded = 0, lineTexture = 0;
  for (auto _ : state) {
    label->SetText(LabelText(arg, i++));
    const std::uint64_t before = bench.device().uploadedBytes();
    bench.engine().RunFrame();
    uploaded += double(bench.device().uploadedBytes() - before);
    state.PauseTiming();
    if (platform::IFont* font = platform::CurrentFont()) {
      const platform::RenderedLine line = font->RenderLine(label->text(), 40);
      if (line.texture) lineTexture += double(line.texture->width()) * line.texture->height() * 4;
    }
    state.ResumeTiming();
  }
  state.counters["upload_bytes"] = benchmark::Counter(uploaded, benchmark::Counter::kAvgIterations);
  state.counters["line_texture_bytes"] = benchmark::Counter(lineTexture, benchmark::Counter::kAvgIterations);
  node->DestroyImmediate();
}
BENCHMARK(BM_LabelChangeUpload)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
