// The fixture for a game screen test. Each test starts from nothing on the built content pack:
// fresh singletons, a temporary player folder with its own store, every table and the English
// texts, the bundle loader and layout resolvers, "CanvasRoot" with its four panel layers and the
// panel controller on them, and analytics events recorded in `events_`. Frames run on the
// virtual clock through the engine's own frame step.
//
//   class CoinWindowTest : public testsupport::GameScreenTest {};
//   TEST_F(CoinWindowTest, TheCloseButtonClosesTheWindow) {
//     auto* panel = atelier::PanelController::Instance().Open<atelier::GetCoinPanel>();
//     RunSeconds(0.5);
//     Press(panel->FindNode("bg/CloseButton"));
//     EXPECT_FALSE(IsOpen("GetCoinPanel"));
//   }
//
// Also at hand: `data_` (the player folder), OpenStore() for a restart, RegisterStandIn(id) for a
// screen the test does not build, RunFrame/RunFrames/RunSeconds. Benchmarks and fixtures that are
// not gtest fixtures use GameSetup (game_setup.h) directly.
//
// A fixture that needs other content, no tables or the shipped layers passes GameOptions up:
//   ToastTipTest() : GameScreenTest({.contentDir = testsupport::SourceContentDir(),
//                                    .tables = testsupport::GameTables::None}) {}
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/panel_controller.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "services/analytics_controller.h"
#include "support/frames.h"
#include "support/game_setup.h"
#include "support/recording_analytics.h"
#include "support/temp_dir.h"

namespace testsupport {

// A stand-in for a screen of another part of the game: a panel on an existing layout of the
// built pack that remembers how it was opened.
class StandInPanel : public atelier::PanelBase {
 public:
  static inline std::vector<std::string> opened;
  static inline atelier::PanelParams lastParams;
  void OnInit() override { panelPath = "Plot/Items/HomeRoleItem"; }
  void OnShow(const atelier::PanelParams& para) override {
    opened.push_back(typeName());
    lastParams = para;
  }
};

class GameScreenTest : public ::testing::Test {
 protected:
  explicit GameScreenTest(GameOptions options = {}) : options_(std::move(options)) {}

  void SetUp() override {
    StandInPanel::opened.clear();
    StandInPanel::lastParams.clear();
    ASSERT_TRUE(game_.Start(data_.path(), options_));
    atelier::AnalyticsController::Instance().analyticsInstance =
        std::make_unique<RecordingAnalytics>(events_);
  }
  void TearDown() override { game_.Stop(); }

  // Opens the player's store file again, as a new run of the game does.
  void OpenStore() { game_.ReopenStore(); }

  // Registers a StandInPanel for the screen `id`, a screen the test does not build.
  static void RegisterStandIn(atelier::PanelId id) {
    atelier::PanelController::RegisterPanelType(id, [] { return std::make_unique<StandInPanel>(); });
  }
  // True while a panel of `typeName` is open (not closed into the cache).
  static bool IsOpen(const std::string& typeName) {
    const atelier::PanelBase* panel = atelier::PanelController::Instance().Find(typeName);
    return panel != nullptr && !panel->isCaching;
  }
  // Presses a button through its click handler and lets the press effect run.
  static void Press(platform::Node* node) {
    ASSERT_NE(node, nullptr);
    auto* button = node->GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr) << node->Path();
    button->Click();
    RunSeconds(0.25);
  }

  static void RunFrame() { testsupport::RunFrame(); }
  static void RunFrames(int count) { testsupport::RunFrames(count); }
  static void RunSeconds(double seconds) { testsupport::RunSeconds(seconds); }

  TempDir data_;
  std::vector<std::string> events_;

 private:
  GameOptions options_;
  GameSetup game_;
};

}  // namespace testsupport
