// The dress panel with the full content pack, headless at 1920x1080. It is the busiest screen of
// the game, so its frame is measured the way the engine's synthetic frame is (platform_frame_bench):
//
//   BM_DressPanelOpenToFirstFrame  opening the panel until its first frame is drawn: the build
//                                  (menus, every item cell, the character), the starting outfit
//                                  and one drawn frame. The loading screen's fixed one-second
//                                  wait is skipped on the virtual clock, so only work is timed.
//                                  /0 decodes every picture again on each opening (the anchor),
//                                  /1 reuses the pictures kept from the openings before.
//   BM_DressPanelOpenGeneratedCatalogue  the same with 1,250 and 5,000 items in the catalogue
//   BM_DressPanelFrameCpuWork      one frame of the open panel, our CPU work alone (time, input,
//                                  routines, components, tweens, layout, draw list; no drawing),
//                                  with an item column sliding in and out
//   BM_DressPanelFrameFull         a whole engine frame of the open panel, drawn, while a column
//                                  slides in and out
//   BM_DressPanelFrameRawSdl       the quads of one of those frames handed straight to SDL, one
//                                  geometry call per texture and clip rect (raw_sdl_draw.h)
//   BM_DressPanelFrameIdle         a whole engine frame of the open panel in which nothing moves
//   BM_DressPanelNodeWalk          the anchor of the idle frame: one visit of each node of the
//                                  same open panel, reading its own active flag; an idle frame
//                                  is quoted as a ratio to it
//   BM_DressPanelOpenCloseMemory   resident memory over 1,000 open/close cycles after a warm-up,
//                                  undrawn (/0) and drawn once per opening (/1)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/event_center.h"
#include "bench_cpu_frame.h"
#include "bench_data_folder.h"
#include "bench_kept_pictures.h"
#include "bench_memory.h"
#include "core/asset_bundle_loader.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/sprite_ref.h"
#include "data/common_data.h"
#include "data/game_enums.h"
#include "data/language_manager.h"
#include "data/prefs_store.h"
#include "dress/character_components.h"
#include "dress/dress_data.h"
#include "dress/dress_panel.h"
#include "platform/app/engine.h"
#include "platform/app/frame_steps.h"
#include "platform/backend/sdl_render_device.h"
#include "platform/fs/paths.h"
#include "platform/input/input.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "raw_sdl_draw.h"
#include "support/game_setup.h"

namespace {

using namespace atelier;

constexpr int kCycles = 1000;
// Openings before the measured cycles: the bundles, templates and font glyphs the panel shares
// with the rest of the game are loaded, and the allocator and the GL driver reach their
// working set (the drawn cycles still grew for about the first thirty openings).
constexpr int kWarmUpCycles = 50;

using benchsupport::CpuFrame;

class DressBench {
 public:
  // Never destroyed: the engine and the singletons it uses go away with the process, in no
  // particular order, so nothing tears them down at exit.
  static DressBench& Get() {
    static DressBench* bench = new DressBench();
    return *bench;
  }

  platform::Engine& engine() { return engine_; }
  platform::SdlRenderDevice& device() {
    return static_cast<platform::SdlRenderDevice&>(engine_.backend().device());
  }

  // Opens the panel (FreeDom, the main character) and runs frames until it is shown.
  DressPanel* Open() {
    CommonData::Instance().dressType = DressType::FreeDom;
    PanelController::Instance().Open<DressPanel>({DressOpenType::Edit, 10000});
    // The loading screen's two half-second waits pass on the virtual clock.
    for (int i = 0; i < 4 && PanelController::Instance().Get<DressPanel>() == nullptr; ++i) CpuFrame(0.3f);
    // The starting outfit loads over the next frames.
    for (int i = 0; i < 3; ++i) CpuFrame(1.0f / 60.0f);
    return PanelController::Instance().Get<DressPanel>();
  }

  void Close() {
    PanelController::Instance().Close("DressPanel");
    for (int i = 0; i < 3; ++i) CpuFrame(1.0f / 60.0f);
  }

 private:
  DressBench() {
    platform::SetLogSink([](std::string_view) {});
    dataDir_ = benchsupport::DataFolderRemovedAtExit("atelier-dress-bench");
    // The engine reads its font from the content folder the game set-up names.
    if (!game_.Start(dataDir_, {.layers = testsupport::PanelLayers::Shipped})) {
      platform::SetLogSink({});
      platform::Log("bench: the content of " + testsupport::BuiltContentDir() + " does not load");
      std::abort();
    }
    platform::EngineOptions options;
    options.backend.headless = true;
    options.backend.width = 1920;
    options.backend.height = 1080;
    std::string error;
    if (!engine_.Start(options, &error)) {
      platform::SetLogSink({});
      platform::Log("bench: cannot start the engine: " + error);
      std::abort();
    }
    RegisterCharacterComponents();
  }

  std::filesystem::path dataDir_;
  testsupport::GameSetup game_;
  platform::Engine engine_;
};

// Opens and draws the panel once per iteration; closing it is not timed.
void TimeOpenings(benchmark::State& state) {
  DressBench& bench = DressBench::Get();
  for (auto _ : state) {
    if (bench.Open() == nullptr) {
      state.SkipWithError("the dress panel did not open");
      break;
    }
    bench.engine().RunFrame();
    state.PauseTiming();
    bench.Close();
    state.ResumeTiming();
  }
}

// Arg 0: the loader keeps no decoded sprite once the panel has closed, so every opening decodes
// its pictures again, as it used to: the anchor. Arg 1: the pictures kept as the game keeps them.
void BM_DressPanelOpenToFirstFrame(benchmark::State& state) {
  DressBench::Get();
  benchsupport::KeptPicturesScope kept(state, benchsupport::KeptPicturesScope::FromArg(state));
  if (kept.ok()) TimeOpenings(state);
}
BENCHMARK(BM_DressPanelOpenToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same opening with the shipped items and then copies of them under new IDs, to `range(0)`
// items in all: the cells in sight get nodes, the others none, so the time should hardly grow
// with the catalogue. (The copies have no thumbnails of their own: their cells show none.)
void BM_DressPanelOpenGeneratedCatalogue(benchmark::State& state) {
  DressBench::Get();
  auto& table = CommonData::Instance().DressTableData;
  std::vector<std::pair<int, DressJsonObject>> shipped(table.begin(), table.end());
  for (int i = 0; static_cast<int>(table.size()) < state.range(0); ++i) {
    DressJsonObject copy = shipped[static_cast<std::size_t>(i) % shipped.size()].second;
    copy.ID = 900000 + i;
    table.Add(copy.ID, copy);
  }
  TimeOpenings(state);
  state.counters["items"] = double(table.size());
  table.clear();
  for (const auto& [id, record] : shipped) table.Add(id, record);
}
BENCHMARK(BM_DressPanelOpenGeneratedCatalogue)->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond);

// The player browses: a column slides in, then out, every 30 frames.
void Browse(DressPanel& panel, int frame) {
  if (frame % 60 == 0) panel.OnMenuItemClick(static_cast<int>(BigEquipType::Dress));
  if (frame % 60 == 30) panel.OnBackgroundTap();
}

// Opens the panel and lets it run `settleFrames` frames; null, with the benchmark marked as
// failed, if it did not open.
DressPanel* OpenSettled(benchmark::State& state, int settleFrames) {
  DressBench& bench = DressBench::Get();
  DressPanel* panel = bench.Open();
  if (panel == nullptr) {
    state.SkipWithError("the dress panel did not open");
    return nullptr;
  }
  for (int i = 0; i < settleFrames; ++i) bench.engine().RunFrame();
  return panel;
}

void BM_DressPanelFrameCpuWork(benchmark::State& state) {
  DressBench& bench = DressBench::Get();
  DressPanel* panel = OpenSettled(state, 0);
  if (panel == nullptr) return;
  platform::DrawList list;
  int frame = 0;
  for (auto _ : state) {
    Browse(*panel, frame++);
    CpuFrame(1.0f / 60.0f, &list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["quads"] = double(list.vertices().size() / 4);
  state.counters["batches"] = double(list.batches().size());
  bench.Close();
}
BENCHMARK(BM_DressPanelFrameCpuWork)->Unit(benchmark::kMillisecond);

void BM_DressPanelFrameFull(benchmark::State& state) {
  DressBench& bench = DressBench::Get();
  DressPanel* panel = OpenSettled(state, 60);
  if (panel == nullptr) return;
  const auto drawnBefore = bench.engine().framesDrawn();
  int frame = 0;
  double batches = 0, calls = 0;
  for (auto _ : state) {
    Browse(*panel, frame++);
    // The slide settles for a few frames of each 30; those frames are drawn as well, so that
    // every iteration is a drawn frame like the raw one it is compared with.
    platform::Scene::Get().MarkDirty();
    bench.engine().RunFrame();
    RawSdlDraw::Finish(bench.device());
    batches += double(bench.engine().lastDrawList().batches().size());
    calls += double(bench.device().lastCallCount());
  }
  // Per frame, over the slide in and out.
  state.counters["batches"] = benchmark::Counter(batches, benchmark::Counter::kAvgIterations);
  state.counters["calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
  state.counters["drawn"] = double(bench.engine().framesDrawn() - drawnBefore);
  bench.Close();
}
BENCHMARK(BM_DressPanelFrameFull)->Unit(benchmark::kMillisecond);

void BM_DressPanelFrameRawSdl(benchmark::State& state) {
  DressBench& bench = DressBench::Get();
  DressPanel* panel = OpenSettled(state, 60);
  if (panel == nullptr) return;
  // A frame halfway through a column's slide, as BM_DressPanelFrameFull draws most of the time.
  panel->OnMenuItemClick(static_cast<int>(BigEquipType::Dress));
  for (int i = 0; i < 12; ++i) bench.engine().RunFrame();
  RawSdlDraw raw(bench.engine().lastDrawList(), bench.device());
  for (auto _ : state) raw.DrawFrame();
  state.counters["calls"] = double(raw.calls());
  bench.Close();
}
BENCHMARK(BM_DressPanelFrameRawSdl)->Unit(benchmark::kMillisecond);

// Nodes below `node` (itself included) whose own flag is on; `visited` counts every node.
int CountActiveSelf(const platform::Node& node, int& visited) {
  ++visited;
  int active = node.activeSelf() ? 1 : 0;
  for (const platform::NodePtr& child : node.children()) active += CountActiveSelf(*child, visited);
  return active;
}

int SceneNodeCount() {
  int visited = 0;
  CountActiveSelf(*platform::Scene::Get().root(), visited);
  return visited;
}

void BM_DressPanelFrameIdle(benchmark::State& state) {
  DressBench& bench = DressBench::Get();
  if (OpenSettled(state, 60) == nullptr) return;
  const auto drawnBefore = bench.engine().framesDrawn();
  for (auto _ : state) bench.engine().RunFrame();
  state.counters["drawn"] = double(bench.engine().framesDrawn() - drawnBefore);
  state.counters["nodes"] = double(SceneNodeCount());
  state.counters["updated"] = double(platform::Scene::Get().updatableCount());
  bench.Close();
}
BENCHMARK(BM_DressPanelFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_DressPanelNodeWalk(benchmark::State& state) {
  DressBench& bench = DressBench::Get();
  if (OpenSettled(state, 60) == nullptr) return;
  int visited = 0;
  for (auto _ : state) {
    visited = 0;
    benchmark::DoNotOptimize(CountActiveSelf(*platform::Scene::Get().root(), visited));
  }
  state.counters["nodes"] = double(visited);
  bench.Close();
}
BENCHMARK(BM_DressPanelNodeWalk)->Unit(benchmark::kMicrosecond);

// What the panel may leave behind when it closes, counted between the cycles.
struct Leftovers {
  long residentKb = ResidentKilobytes();
  std::size_t textures = platform::Texture::LiveCount();
  std::size_t deviceTextures = 0;
  std::size_t coinListeners = EventCenter::ListenerCount(EventType::Coin);
};

void BM_DressPanelOpenCloseMemory(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  DressBench& bench = DressBench::Get();
  auto cycle = [&] {
    if (bench.Open() == nullptr) return false;
    if (drawn) bench.engine().RunFrame();
    bench.Close();
    return true;
  };
  auto leftovers = [&] {
    Leftovers now;
    now.deviceTextures = bench.device().uploadedCount();
    return now;
  };
  const long first = ResidentKilobytes();
  for (int i = 0; i < kWarmUpCycles; ++i) {
    if (!cycle()) {
      state.SkipWithError("the dress panel did not open");
      return;
    }
  }
  Leftovers before, halfway, after;
  for (auto _ : state) {
    before = leftovers();
    for (int i = 0; i < kCycles; ++i) {
      cycle();
      if (i == kCycles / 2 - 1) halfway = leftovers();
    }
    after = leftovers();
  }
  auto growth = [](long from, long to) { return from > 0 ? 100.0 * double(to - from) / double(from) : 0.0; };
  state.counters["rss_first_kb"] = double(first);
  state.counters["rss_before_kb"] = double(before.residentKb);
  state.counters["rss_after_kb"] = double(after.residentKb);
  state.counters["warm_up_growth_pct"] = growth(first, before.residentKb);
  state.counters["growth_pct"] = growth(before.residentKb, after.residentKb);
  state.counters["growth_second_half_pct"] = growth(halfway.residentKb, after.residentKb);
  state.counters["textures_left"] = double(after.textures) - double(before.textures);
  state.counters["device_textures_left"] = double(after.deviceTextures) - double(before.deviceTextures);
  state.counters["coin_listeners_left"] = double(after.coinListeners) - double(before.coinListeners);
}
// Argument 0: the cycles build and tear down the panel without drawing (our own memory);
// 1: each opening is also drawn once, so the render device uploads and frees its textures.
BENCHMARK(BM_DressPanelOpenCloseMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
