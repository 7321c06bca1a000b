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
#include "bench_game.h"
#include "core/asset_bundle_loader.h"
#include "core/launch_steps.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/sprite_ref.h"
#include "data/common_data.h"
#include "data/language_manager.h"
#include "data/local_data_manager.h"
#include "data/prefs_store.h"
#include "frontend/frontend_wiring.h"
#include "frontend/start_panel.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "story/home_panel.h"

namespace {

namespace fs = std::filesystem;

class ColdGame {
 public:
  ColdGame() : data_(fs::temp_directory_path() / ("atelier-screens-bench-" + std::to_string(::getpid()))) {
    previousContent_ = platform::Paths::ContentDir();
    previousData_ = platform::Paths::DataDir();
    benchsupport::UseBuiltContent(data_);
  }
  ~ColdGame() {
    Reset();
    atelier::LoaderManager::Instance().loader.reset();
    atelier::PrefsStore::SetInstance(nullptr);
    platform::SetLayoutSpriteResolver(nullptr);
    platform::SetLayoutTextResolver(nullptr);
    platform::Paths::SetContentDir(previousContent_);
    platform::Paths::SetDataDir(previousData_);
    fs::remove_all(data_);
  }

  // Everything the launch builds before the start screen, from nothing.
  bool Launch() {
    Reset();
    if (!benchsupport::LoadTablesTextsAndSprites()) return false;
    platform::NodePtr root = platform::InstantiateLayout("Scene/CanvasRoot");
    if (!root) return false;
    platform::Scene::Get().root()->AddChild(std::move(root));
    atelier::PanelController::Instance().Init();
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
  void Reset() {
    platform::Scheduler::Get().Reset();
    platform::Tweens::Reset();
    platform::Scene::Get().Reset();
    platform::Scene::Get().SetScreen(1280, 720, 96);
    atelier::PanelController::SetInstance(nullptr);
    atelier::CommonData::SetInstance(nullptr);
    atelier::LanguageManager::SetInstance(nullptr);
    atelier::LoaderManager::Instance().loader.reset();
  }

  fs::path data_;
  std::string previousContent_, previousData_;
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
