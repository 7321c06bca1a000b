// The front screens built in-process from cold, without the window and GPU start-up the process
// benchmarks include: every table and the English texts loaded, a fresh bundle loader, the panel
// layers, then the start screen (or the home screen with the main character drawn) laid out and
// turned into a draw list, as the first frame that shows it does.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_panels.h"
#include "core/launch_steps.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "frontend/frontend_wiring.h"
#include "frontend/start_panel.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "story/home_panel.h"
#include "support/game_setup.h"

namespace {

namespace fs = std::filesystem;

class ColdGame {
 public:
  ColdGame() : data_(fs::temp_directory_path() / ("atelier-screens-bench-" + std::to_string(::getpid()))) {
    game_.Start(data_, {.tables = testsupport::GameTables::None, .layers = testsupport::PanelLayers::None});
  }
  ~ColdGame() {
    game_.Stop();
    fs::remove_all(data_);
  }

  // Everything the launch builds before the start screen, from nothing but the player's store.
  bool Launch() {
    testsupport::ResetGame(testsupport::StoreReset::Keep);
    platform::Scene::Get().SetScreen(1280, 720, 96);
    if (!testsupport::LoadGame({.layers = testsupport::PanelLayers::Shipped})) return false;
    atelier::LaunchSteps steps;
    atelier::RegisterGamePanels();
    atelier::WireFrontend(steps);
    atelier::WireHome();
    return true;
  }

  // One frame's routines, layout and draw list.
  void Draw() {
    platform::Scheduler::Get().RunRoutines();
    platform::Scene::Get().UpdateLayout();
    list_.Clear();
    platform::Scene::Get().BuildDrawList(list_);
    benchmark::DoNotOptimize(&list_);
  }

 private:
  fs::path data_;
  testsupport::GameSetup game_;
  platform::DrawList list_;
};

void BM_StartScreenColdInProcess(benchmark::State& state) {
  ColdGame game;
  for (auto _ : state) {
    if (!game.Launch()) {
      state.SkipWithError("the content could not be loaded");
      return;
    }
    atelier::PanelController::Instance().Open<atelier::StartPanel>();
    game.Draw();
  }
}
BENCHMARK(BM_StartScreenColdInProcess)->Unit(benchmark::kMillisecond);

void BM_HomeScreenColdInProcess(benchmark::State& state) {
  ColdGame game;
  for (auto _ : state) {
    if (!game.Launch()) {
      state.SkipWithError("the content could not be loaded");
      return;
    }
    atelier::CommonData::Instance().CurrentDayTheNextLogin = false;
    atelier::PanelController::Instance().Open<atelier::HomePanel>();
    game.Draw();  // The character's routine runs in the frame after the opening.
    game.Draw();
  }
}
BENCHMARK(BM_HomeScreenColdInProcess)->Unit(benchmark::kMillisecond);

}  // namespace
