// The coin, login-gift and reward windows on the real content pack, with a hand-set clock and a
// rewarded-video service that pays out only when the test says so.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "services/ads_controller.h"
#include "story/get_coin_panel.h"
#include "story/login_clock.h"
#include "story/next_login_panel.h"
#include "story/reward_panel.h"
#include "story/reward_wiring.h"
#include "support/game_screen_test.h"

namespace atelier::testing {

// A video service under the test's control: a request is remembered, and Pay() reports the
// reward for the latest one only, as the real service does.
class ScriptedAds : public IAds {
 public:
  bool available = true;
  int requests = 0;

  void InitAds() override {}
  bool PlayStimulateAds(std::function<void()> action, const std::string&) override {
    pending_ = nullptr;
    if (!available) return false;
    ++requests;
    pending_ = std::move(action);
    return true;
  }
  // The latest video pays out. The service forgets the handler afterwards.
  void Pay() {
    auto action = std::move(pending_);
    pending_ = nullptr;
    if (action) action();
  }
  // The player closed the video early: no reward ever arrives.
  void Cancel() { pending_ = nullptr; }
  // A duplicated report of the same reward, as a misbehaving service might send.
  void PayTwice() {
    auto action = pending_;
    Pay();
    if (action) action();
  }
  bool hasPending() const { return static_cast<bool>(pending_); }

 private:
  std::function<void()> pending_;
};

class CoinsTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    now_ = LocalTime(2026, 6, 1, 12, 0, 0);
    LoginClock::SetNow([this] { return now_; });
    LoginClock::SetSteadyNow([this] { return steadyNow_; });
    auto ads = std::make_unique<ScriptedAds>();
    ads_ = ads.get();
    AdsController::Instance().AdsInstance = std::move(ads);
    WireCoinsAndRewards();
    PanelController::RegisterPanelType<GetCoinPanel>(PanelId::GetCoinPanel);
    PanelController::RegisterPanelType<NextLoginPanel>(PanelId::NextLoginPanel);
    PanelController::RegisterPanelType<RewardPanel>(PanelId::RewardPanel);
  }
  void TearDown() override {
    LoginClock::SetNow(nullptr);
    LoginClock::SetSteadyNow(nullptr);
    AdsController::SetInstance(nullptr);
    GameScreenTest::TearDown();
  }

  // Moves the device clock (forward or back) and lets the game run that long (time that runs
  // backward does not run at all).
  void MoveClock(std::chrono::seconds by) {
    now_ += by;
    if (by > std::chrono::seconds::zero()) steadyNow_ += by;
  }
  // The player sets the device clock while the game runs: no time passes.
  void SetDeviceClock(std::chrono::seconds by) { now_ += by; }
  // The game is started again on the same store file.
  void OpenStore() {
    GameScreenTest::OpenStore();
    LoginClock::StartNewRun();
  }

  SystemTime now_;
  LoginClock::SteadyTime steadyNow_{std::chrono::hours(1)};
  ScriptedAds* ads_ = nullptr;
};

}  // namespace atelier::testing
