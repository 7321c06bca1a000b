#include "frontend/start_panel.h"

#include <gtest/gtest.h>

#include "core/launch_steps.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/game_data.h"
#include "data/game_enums.h"
#include "data/prefs_store.h"
#include "frontend/frontend_wiring.h"
#include "frontend/open_ani_panel.h"
#include "platform/ui/text.h"
#include "support/game_screen_test.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunSeconds;
using testsupport::StandInPanel;

class StartPanelTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    WireFrontend(steps_);
  }
  // Goes through the launch step instead of opening the panel directly, so that the wiring done in
  // SetUp is covered as well.
  StartPanel* OpenFromLaunch() {
    steps_.OpenStartPanel();
    return PanelController::Instance().Get<StartPanel>();
  }
  platform::Node* StartButton(StartPanel* panel) { return panel->panelTransform->Find("BG/Start"); }
  // The wait is needed because the button is not bound until about a tenth of a second after
  // opening. A failed ASSERT leaves only this helper, so the calling test would go on without a
  // press.
  void PressStart(StartPanel* panel) {
    RunSeconds(0.15);
    ASSERT_TRUE(panel->startBound());
    Press(StartButton(panel));
  }

  LaunchSteps steps_;
};

TEST_F(StartPanelTest, TheLaunchOpensItLabelledWithTheArtOfTheLanguage) {
  StartPanel* panel = OpenFromLaunch();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->panelTransform->parent()->name(), "Canvas");
  EXPECT_EQ(panel->cacheType, CacheType::RealTime);
  EXPECT_EQ(panel->panelTransform->Find("BG/Start/Text")->GetComponent<platform::Text>()->text(), "Play");
  EXPECT_TRUE(panel->panelTransform->Find("Matrix")->activeSelf());
  // One of the two title arts, never both.
  const bool cn = panel->panelTransform->Find("BG/cn")->activeSelf();
  const bool en = panel->panelTransform->Find("BG/en")->activeSelf();
  // Comparing the two flags passes in either language and fails when both arts are hidden as well
  // as when both show.
  EXPECT_NE(cn, en);
}

TEST_F(StartPanelTest, TheButtonAnswersAfterATenthOfASecondAndMarksTheFirstGamePlayed) {
  StartPanel* panel = OpenFromLaunch();
  ASSERT_NE(panel, nullptr);
  RunFrame();
  EXPECT_FALSE(panel->startBound());
  EXPECT_FALSE(PrefsStore::Instance().HasKey("FirstPlayGame"));
  RunSeconds(0.15);
  EXPECT_TRUE(panel->startBound());
  // The default of -1 tells a missing key apart from a stored 0 or 1.
  EXPECT_EQ(PrefsStore::Instance().GetInt("FirstPlayGame", -1), 1);  // Inverted: 1 is false.
}

// The first press of a new player: the first-press report once, the opening over everything,
// and under it the first level's dialogue.
TEST_F(StartPanelTest, ANewPlayersFirstPressPlaysTheOpeningOverTheFirstLevel) {
  RegisterStandIn(PanelId::PlotGuidePanel);
  StartPanel* panel = OpenFromLaunch();
  PressStart(panel);
  RunFrame();
  EXPECT_TRUE(IsOpen("OpenAniPanel"));
  EXPECT_EQ(PanelController::Instance().Get<OpenAniPanel>()->panelTransform->parent()->name(), "CanvasTips");
  EXPECT_TRUE(IsOpen("PlotGuidePanel"));
  EXPECT_FALSE(IsOpen("StartPanel"));
  EXPECT_EQ(CommonData::Instance().dressType, DressType::Level);
  EXPECT_EQ(CommonData::Instance().currentSaveID, 1);
  // Comparing the whole list also catches a second report or an unexpected event.
  EXPECT_EQ(events_, std::vector<std::string>{"Corissa_FirstStartBtn"});
  EXPECT_FALSE(EventTempData::Instance().GetFirstFlag("Event_IsFirstClickStartBtn"));
}

TEST_F(StartPanelTest, LeadsWhereTheTutorialStandsOnLaterRuns) {
  struct Case {
    bool isGuide, part1, part2;
    const char* opens;  // Empty: the start screen stays.
  };
  const Case cases[] = {
      {false, false, false, "HomePanel"},
      {true, false, true, "LevelSelectPanel"},
      {true, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opens);
    // All three destinations are registered in each pass, so a wrong choice would show up in the
    // list of opened panels.
    for (PanelId type : {PanelId::HomePanel, PanelId::LevelSelectPanel, PanelId::PlotGuidePanel})
      RegisterStandIn(type);
    GameData& data = CommonData::Instance().GameData();
    data.SetIsGuide(c.isGuide);
    data.SetIsGuidePart1(c.part1);
    data.SetIsGuidePart2(c.part2);
    // With this flag already false the opening does not play, as on any run after the first.
    EventTempData::Instance().SetFirstFlag(OpenAniPanel::kFlagKey, false);
    StandInPanel::opened.clear();
    StartPanel* panel = OpenFromLaunch();
    ASSERT_NE(panel, nullptr);
    PressStart(panel);
    RunFrame();
    EXPECT_FALSE(IsOpen("OpenAniPanel"));
    if (*c.opens == '\0') {
      EXPECT_TRUE(StandInPanel::opened.empty());
      EXPECT_TRUE(IsOpen("StartPanel"));
      // Nothing replaced the start panel here, so it is closed by hand before the next case opens
      // it again.
      PanelController::Instance().Close("StartPanel");
    } else {
      EXPECT_EQ(StandInPanel::opened, std::vector<std::string>{c.opens});
      EXPECT_FALSE(IsOpen("StartPanel"));
      PanelController::Instance().Close(c.opens);
    }
    RunFrame();
  }
}

TEST_F(StartPanelTest, ADestinationNotInTheBuildKeepsTheStartScreenWithALogLine) {
  testsupport::LogCapture log;
  StartPanel* panel = OpenFromLaunch();
  PressStart(panel);
  RunFrame();
  EXPECT_TRUE(log.Contains("StartPanel: PlotGuidePanel is not part of this build yet"));
  EXPECT_TRUE(IsOpen("StartPanel"));
  EXPECT_TRUE(IsOpen("OpenAniPanel"));
}

}  // namespace
}  // namespace atelier
