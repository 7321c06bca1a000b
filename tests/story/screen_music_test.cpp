// Which music each screen of the story plays, and the reward window's sound, through the game's
// shared object (its output recorded).
#include <gtest/gtest.h>

#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "story/home_panel.h"
#include "story/level_select_panel.h"
#include "story/plot_guide_panel.h"
#include "story/reward_panel.h"
#include "support/game_screen_test.h"
#include "support/sound_recorder.h"

namespace atelier {
namespace {

using testsupport::RunFrames;

class ScreenMusicTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    WireHome();
    RegisterStandIn(PanelId::DressPanel);
    CommonData::Instance().GameData().SetIsGuide(false);
  }
};

TEST_F(ScreenMusicTest, HomeTheMapAndTheDialogueEachPlayTheirTrack) {
  testsupport::HeardSounds heard;
  ASSERT_NE(PanelController::Instance().Open<LevelSelectPanel>(), nullptr);
  RunFrames(2);
  EXPECT_EQ(heard.LastTrack(), "bgm_story.ogg");
  ASSERT_NE(PanelController::Instance().Open<HomePanel>(), nullptr);
  RunFrames(2);
  EXPECT_EQ(heard.LastTrack(), "bgm_home.ogg");
  CommonData::Instance().currentSaveID = 1;
  ASSERT_NE(PanelController::Instance().Open<PlotGuidePanel>(), nullptr);
  RunFrames(2);
  EXPECT_EQ(heard.LastTrack(), "bgm_story.ogg");
  EXPECT_EQ(heard.Count("play bgm_story.ogg"), 2) << "each change of screen once, no restarts";
}

// With the stored switch off nothing is heard at all, and the switch brings the screen's track.
TEST_F(ScreenMusicTest, TheMusicSwitchSilencesTracksAndEffects) {
  testsupport::HeardSounds heard(false);
  ASSERT_NE(PanelController::Instance().Open<LevelSelectPanel>(), nullptr);
  PanelController::Instance().Open<RewardPanel>({std::string("9005")});
  RunFrames(2);
  EXPECT_EQ(heard.calls, (std::vector<std::string>{}));
  CommonData::Instance().GameData().SetMusicSwitch(true);
  EXPECT_EQ(heard.calls, (std::vector<std::string>{"play bgm_story.ogg"}));
  PanelController::Instance().Close<RewardPanel>();
  RunFrames(30);
  PanelController::Instance().Open<RewardPanel>({std::string("9005")});
  RunFrames(2);
  EXPECT_EQ(heard.Count("effect sfx_reward.ogg"), 1);
}

}  // namespace
}  // namespace atelier
