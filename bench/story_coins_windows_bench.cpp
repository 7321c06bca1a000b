// What the coin, login-gift and reward windows cost: one countdown step (the stored moment read
// and parsed, the text formatted), and the reward window opened with the login gift, its icons
// and the mannequin built, then closed, on a warm bundle loader.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_panels.h"
#include "core/panel_controller.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "story/login_clock.h"
#include "story/reward_panel.h"
#include "story/reward_wiring.h"
#include "support/game_setup.h"

namespace {

namespace fs = std::filesystem;

class CoinsGame {
 public:
  CoinsGame() : data_(fs::temp_directory_path() / ("atelier-coins-bench-" + std::to_string(::getpid()))) {
    ok_ = game_.Start(data_, {.layers = testsupport::PanelLayers::Shipped});
    atelier::RegisterGamePanels();
    atelier::WireCoinsAndRewards();
  }
  ~CoinsGame() {
    game_.Stop();
    fs::remove_all(data_);
  }
  bool ok() const { return ok_; }

  // The end of the frame: destroyed panels go.
  static void EndFrame() {
    platform::Time::Advance(1.0f / 60, 1.0f / 60);
    platform::Scheduler::Get().RunRoutines();
    platform::Scene::Get().FlushDestroyed();
  }

 private:
  fs::path data_;
  testsupport::GameSetup game_;
  bool ok_ = false;
};

void BM_CoinCountdownStep(benchmark::State& state) {
  CoinsGame game;
  if (!game.ok()) {
    state.SkipWithError("content pack not loaded");
    return;
  }
  atelier::LoginClock::StartCoinCooldown();
  for (auto _ : state) {
    std::string text = atelier::LoginClock::FormatCountdown(atelier::LoginClock::CoinCooldownLeft());
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_CoinCountdownStep);

void BM_RewardWindowOpenAndClose(benchmark::State& state) {
  CoinsGame game;
  if (!game.ok()) {
    state.SkipWithError("content pack not loaded");
    return;
  }
  const std::string gift = "11015#15010#18006";
  for (auto _ : state) {
    atelier::PanelController::Instance().Open<atelier::RewardPanel>({gift});
    benchmark::DoNotOptimize(atelier::PanelController::Instance().Get<atelier::RewardPanel>());
    atelier::PanelController::Instance().Close("RewardPanel");
    CoinsGame::EndFrame();
  }
}
BENCHMARK(BM_RewardWindowOpenAndClose)->Unit(benchmark::kMicrosecond);

}  // namespace
