/*
 * Opens the loading screen through the panel controller and checks its background, its progress
 * bar and the way it covers a panel that is slow to build. SetUp wires the front end and registers
 * the panel type before a test opens it. Open passes the bar's target as parameter 0, and the
 * tests then run single frames to follow the climb, or seconds to follow the cover. Closing goes
 * by the panel's type name.
 */
#include "frontend/loading_panel.h"

#include <gtest/gtest.h>

#include "core/launch_steps.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "frontend/frontend_wiring.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "support/game_screen_test.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunFrames;
using testsupport::RunSeconds;

class LoadingPanelTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    LaunchSteps steps;
    WireFrontend(steps);
    PanelController::RegisterPanelType<LoadingPanel>(PanelId::LoadingPanel);
  }
  static LoadingPanel* Open(float target) { return PanelController::Instance().Open<LoadingPanel>({target}); }
};

TEST_F(LoadingPanelTest, ShowsOneLoadingBackgroundAndOneOfItsDecorations) {
  // The id may be any in the range given by the two table values, both ends included, so the
  // screen is opened several times and checked against the range, not one fixed picture.
  for (int run = 0; run < 8; ++run) {
    LoadingPanel* panel = Open(1.0f);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->panelTransform->parent()->name(), "CanvasTips");
    const int smallest = CommonData::Instance().GlobalInt("BGsmallID");
    const int largest = CommonData::Instance().GlobalInt("BGbigId");
    EXPECT_GE(panel->backgroundId(), smallest);
    EXPECT_LE(panel->backgroundId(), largest);
    platform::Node* background = panel->panelTransform->Find("BG");
    ASSERT_NE(background, nullptr);
    const platform::Image* image = background->GetComponent<platform::Image>();
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->name, std::to_string(panel->backgroundId()));
    int shown = 0;
    // Every decoration is a child of the background, and showing one means leaving just that child
    // active.
    for (const auto& child : background->children()) shown += child->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    PanelController::Instance().Close("LoadingPanel");
    RunFrame();
  }
}

TEST_F(LoadingPanelTest, BarClimbsTwoHundredthsAFrameAfterTheFirstUntilTheTarget) {
  LoadingPanel* panel = Open(0.5f);
  ASSERT_NE(panel, nullptr);
  platform::Slider* slider = panel->slider();
  ASSERT_NE(slider, nullptr);
  RunFrame();  // The opening frame's routine step only waits.
  EXPECT_FLOAT_EQ(slider->value(), 0.02f);
  // With the first frame this makes 24 steps of 0.02, or 0.48. The next frame reaches the target
  // of 0.5, and the 30 after it must not move the bar.
  RunFrames(23);
  EXPECT_NEAR(slider->value(), 0.48f, 1e-5f);
  RunFrame();
  EXPECT_NEAR(slider->value(), 0.5f, 1e-5f);
  RunFrames(30);
  EXPECT_NEAR(slider->value(), 0.5f, 1e-5f);
}

// The climb belongs to the loading screen: closing it mid-way stops the climb, and a screen
// opened afterwards climbs from its own start.
TEST_F(LoadingPanelTest, ClimbEndsWithItsScreen) {
  ASSERT_NE(Open(1.0f), nullptr);
  RunFrames(10);
  PanelController::Instance().Close("LoadingPanel");
  RunFrames(60);  // Under the sanitizers a climb still running would touch a destroyed bar.
  EXPECT_FALSE(IsOpen("LoadingPanel"));

  LoadingPanel* again = Open(1.0f);
  ASSERT_NE(again, nullptr);
  // Three steps of 0.02 give 0.06. Had the first screen's 10 frames of climbing carried over, the
  // bar would stand far higher.
  RunFrames(3);
  EXPECT_NEAR(again->slider()->value(), 0.06f, 1e-5f);
}

// A heavy panel opens behind the loading screen, which stays at least a second and closes when
// the panel is shown.
class HeavyPanel : public PanelBase {
 public:
  void OnInit() override {
    panelPath = "Plot/Items/HomeRoleItem";
    // This flag makes the controller put the loading screen in front while the panel is built.
    isLoading = true;
  }
};

TEST_F(LoadingPanelTest, CoversAHeavyPanelWhileItIsBuilt) {
  PanelController::Instance().Open<HeavyPanel>();
  EXPECT_TRUE(IsOpen("LoadingPanel"));
  // 0.9 s is just short of the one-second minimum, so the cover must still be up and the panel not
  // yet available. The next 0.2 s passes the minimum, and the two change places.
  RunSeconds(0.9);
  EXPECT_TRUE(IsOpen("LoadingPanel"));
  EXPECT_EQ(PanelController::Instance().Get<HeavyPanel>(), nullptr);
  RunSeconds(0.2);
  EXPECT_NE(PanelController::Instance().Get<HeavyPanel>(), nullptr);
  EXPECT_FALSE(IsOpen("LoadingPanel"));
}

TEST_F(LoadingPanelTest, AMissingTargetRunsUpToOneAfterALogLine) {
  testsupport::LogCapture log;
  // With no parameter the target falls back to 1, which takes 50 steps, so 60 frames are enough to
  // get there.
  auto* panel = PanelController::Instance().Open<LoadingPanel>({});
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(log.Contains("panel LoadingPanel: parameter 0 should be a float, got nothing"));
  RunFrames(60);
  EXPECT_FLOAT_EQ(panel->slider()->value(), 1.0f);
}

}  // namespace
}  // namespace atelier
