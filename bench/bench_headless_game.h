// The game brought up for a screen benchmark that draws: the game set-up on the shipped panel
// layers (scaled from 1920x1080) over a data folder removed at exit, and the engine headless at
// 1920x1080. A failure to start is one log line and an abort: no figure would mean anything.
// Never taken down; the engine and the singletons go away with the process.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_data_folder.h"
#include "platform/app/engine.h"
#include "platform/backend/sdl_render_device.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "raw_sdl_draw.h"
#include "support/game_setup.h"

namespace benchsupport {

class HeadlessGame {
 public:
  explicit HeadlessGame(const std::string& folderName) {
    platform::SetLogSink([](std::string_view) {});
    dataDir_ = DataFolderRemovedAtExit(folderName);
    platform::EngineOptions options;
    options.backend.headless = true;
    options.backend.width = 1920;
    options.backend.height = 1080;
    std::string error;
    // The engine reads its font from the content folder the game set-up names.
    if (!game_.Start(dataDir_, {.layers = testsupport::PanelLayers::Shipped}) ||
        !engine_.Start(options, &error)) {
      platform::SetLogSink({});
      platform::Log("bench: cannot bring the game up on " + testsupport::BuiltContentDir() + ": " + error);
      std::abort();
    }
  }

  platform::Engine& engine() { return engine_; }
  platform::SdlRenderDevice& device() {
    return static_cast<platform::SdlRenderDevice&>(engine_.backend().device());
  }

 private:
  std::filesystem::path dataDir_;
  testsupport::GameSetup game_;
  platform::Engine engine_;
};

// The timed loop of a drawn-frame benchmark: `step` (the screen's motion), then a whole engine
// frame drawn and finished on the device; the device's draw calls per frame as "calls".
template <class Step>
void TimeDrawnFrames(benchmark::State& state, platform::Engine& engine, platform::SdlRenderDevice& device,
                     Step step) {
  double calls = 0;
  for (auto _ : state) {
    step();
    platform::Scene::Get().MarkDirty();
    engine.RunFrame();
    RawSdlDraw::Finish(device);
    calls += double(device.lastCallCount());
  }
  state.counters["calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
}

}  // namespace benchsupport
