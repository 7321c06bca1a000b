/*
 * Drives the settings window through its buttons and checks the result of a press where it
 * matters: the text shown, the value in PrefsStore, and what reads or applies that value, such as
 * the audio volume, the canvas scale or DialogueSettings. Expected labels are looked up by text ID
 * in the language table, so rewording a text does not break a test. The defaults come from the
 * fixture's fresh store, so a test that wants another start must store its values before Open.
 */
#include "story/settings_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event_center.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/dialogue_settings.h"
#include "data/game_data.h"
#include "data/language_manager.h"
#include "data/player_settings.h"
#include "data/prefs_store.h"
#include "platform/audio/audio.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/credits_panel.h"
#include "story/home_panel.h"
#include "support/game_screen_test.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunFrame;

class SettingsPanelTest : public testsupport::GameScreenTest {
 protected:
  SettingsPanel* Open() {
    SettingsPanel* panel = PanelController::Instance().Open<SettingsPanel>();
    EXPECT_NE(panel, nullptr);
    RunFrame();
    return panel;
  }
  static std::string Shown(SettingsPanel* panel, const char* path) {
    return panel->FindNode(path)->GetComponent<platform::Text>()->text();
  }
  static std::string Text(int id) { return LanguageManager::Instance().Text(id); }
  // Fetched anew on each call, because OpenStore destroys the instance and makes another; a
  // reference kept across it would dangle.
  static PrefsStore& Store() { return PrefsStore::Instance(); }
};

TEST_F(SettingsPanelTest, TheMusicButtonFlipsTheStoredSwitchAndRaisesTheMusicEvent) {
  std::vector<bool> heard;
  auto listener = EventCenter::AddListener<bool>(
      EventType::Music, [&](bool on) { heard.push_back(on); }, this);
  SettingsPanel* panel = Open();
  EXPECT_EQ(Shown(panel, "bg/Music/Button/Text"), Text(10532));
  Press(panel->FindNode("bg/Music/Button"));
  EXPECT_EQ(Store().GetInt("MusicSwitch", -1), 1);  // 1 is off.
  EXPECT_EQ(Shown(panel, "bg/Music/Button/Text"), Text(10533));
  Press(panel->FindNode("bg/Music/Button"));
  EXPECT_TRUE(CommonData::Instance().GameData().MusicSwitch());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  // The listener writes into a local vector by reference, so it has to be removed before the test
  // returns.
  EventCenter::RemoveListener(EventType::Music, listener);
}

TEST_F(SettingsPanelTest, VolumeStepsAreStoredAppliedAndStopAtTheEnds) {
  SettingsPanel* panel = Open();
  EXPECT_EQ(Shown(panel, "bg/Volume/Value"), "100%");
  Press(panel->FindNode("bg/Volume/Up"));
  // The volume is already at the top, so the press cannot raise it, yet it must store the value:
  // 100 here cannot come from the fallback of -1.
  EXPECT_EQ(Store().GetInt(PlayerSettings::kMusicVolumeKey, -1), 100);
  for (int press = 0; press < 3; ++press) Press(panel->FindNode("bg/Volume/Down"));
  EXPECT_EQ(Store().GetInt(PlayerSettings::kMusicVolumeKey, -1), 70);
  EXPECT_FLOAT_EQ(platform::Audio::MusicVolume(), 0.7f);
  EXPECT_FLOAT_EQ(platform::Audio::EffectVolume(), 0.7f) << "the effects follow the one volume";
  EXPECT_EQ(Shown(panel, "bg/Volume/Value"), "70%");
  // Seven presses bring 70 down to 0, and the remaining five must leave it there.
  for (int press = 0; press < 12; ++press) Press(panel->FindNode("bg/Volume/Down"));
  EXPECT_EQ(Store().GetInt(PlayerSettings::kMusicVolumeKey, -1), 0);
  EXPECT_FLOAT_EQ(platform::Audio::MusicVolume(), 0.0f);
  // ResetEngine and ResetGame have no step that restores the audio volumes, so the test puts them
  // back for the tests after it.
  platform::Audio::SetMusicVolume(1.0f);
  platform::Audio::SetEffectVolume(1.0f);
}

TEST_F(SettingsPanelTest, TextSpeedGoesRoundTheSpeedsAndTheDialogueReadsEach) {
  SettingsPanel* panel = Open();
  // The start is Instant, the default, so the four presses visit the other three speeds and come
  // back to it. Each is read through DialogueSettings as well, to show that the stored value is
  // one the dialogue understands.
  const std::vector<std::pair<TextSpeed, int>> expected = {{TextSpeed::Fast, 10537},
                                                           {TextSpeed::Normal, 10538},
                                                           {TextSpeed::Slow, 10539},
                                                           {TextSpeed::Instant, 10536}};
  for (const auto& [speed, textId] : expected) {
    Press(panel->FindNode("bg/TextSpeed/Button"));
    EXPECT_EQ(DialogueSettings::Read(Store()).textSpeed, speed);
    EXPECT_EQ(Shown(panel, "bg/TextSpeed/Button/Text"), Text(textId));
  }
}

TEST_F(SettingsPanelTest, AutoPlayGoesFromTheDefaultToSlowThenFastAndTheDialogueWaitsAccordingly) {
  SettingsPanel* panel = Open();
  EXPECT_EQ(Shown(panel, "bg/AutoPlay/Button/Text"), Text(10538));
  // Measured before the first press, because Read takes the setting from the store as it stands.
  // The same argument of 20 is used throughout, so only the setting can change the wait.
  const float normalWait = DialogueSettings::Read(Store()).AutoPlayWaitSeconds(20);
  Press(panel->FindNode("bg/AutoPlay/Button"));
  EXPECT_EQ(Shown(panel, "bg/AutoPlay/Button/Text"), Text(10539));
  EXPECT_GT(DialogueSettings::Read(Store()).AutoPlayWaitSeconds(20), normalWait);
  Press(panel->FindNode("bg/AutoPlay/Button"));
  EXPECT_EQ(Shown(panel, "bg/AutoPlay/Button/Text"), Text(10537));
  EXPECT_LT(DialogueSettings::Read(Store()).AutoPlayWaitSeconds(20), normalWait);
}

TEST_F(SettingsPanelTest, DisplayAndLanguageAreStoredForTheNextStartAndTheWindowSaysSo) {
  SettingsPanel* panel = Open();
  EXPECT_EQ(Shown(panel, "bg/Display/Button/Text"), Text(10542));
  Press(panel->FindNode("bg/Display/Button"));
  EXPECT_EQ(Store().GetInt(PlayerSettings::kDisplayModeKey, -1), 1);
  EXPECT_EQ(Shown(panel, "bg/Display/Button/Text"), Text(10543));
  EXPECT_EQ(Shown(panel, "bg/LanguageNote"), Text(10545));
  // The first three presses go through the language rows, and the fourth comes back to following
  // the system.
  const std::vector<int> rows = {LanguageManager::kEnglishRow, LanguageManager::kChineseSimplifiedRow,
                                 LanguageManager::kChineseTraditionalRow, PlayerSettings::kSystemLanguage};
  for (int row : rows) {
    Press(panel->FindNode("bg/Language/Button"));
    EXPECT_EQ(Store().GetInt(PlayerSettings::kLanguageKey, -1), row);
  }
  // A new store object on the same file shows that the choice reached the disk and was not only
  // held in memory.
  OpenStore();
  EXPECT_EQ(PlayerSettings::Read(Store()).displayMode, DisplayMode::FullScreen);
}

// The interface size steps by ten percent between 80 and 110, is stored at once and reaches every
// canvas at once; the next start reads it back.
TEST_F(SettingsPanelTest, InterfaceSizeStepsAreStoredAppliedAtOnceAndStopAtTheEnds) {
  SettingsPanel* panel = Open();
  EXPECT_EQ(Shown(panel, "bg/Scale/Value"), "100%");
  EXPECT_EQ(Shown(panel, "bg/Scale/Label"), Text(10602));
  Press(panel->FindNode("bg/Scale/Up"));
  EXPECT_EQ(Store().GetInt(PlayerSettings::kInterfaceScaleKey, -1), 110);
  EXPECT_FLOAT_EQ(platform::CanvasScaler::interfaceScale(), 1.1f);
  EXPECT_EQ(Shown(panel, "bg/Scale/Value"), "110%");
  for (int press = 0; press < 4; ++press) Press(panel->FindNode("bg/Scale/Up"));
  EXPECT_EQ(Store().GetInt(PlayerSettings::kInterfaceScaleKey, -1), 110);
  EXPECT_FLOAT_EQ(platform::CanvasScaler::interfaceScale(), 1.1f);
  // From 110, three presses give 100, 90 and 80, and the other five must not go lower. The test
  // need not restore the scale, as ResetEngine sets it back to 1.
  for (int press = 0; press < 8; ++press) Press(panel->FindNode("bg/Scale/Down"));
  EXPECT_EQ(Store().GetInt(PlayerSettings::kInterfaceScaleKey, -1), 80);
  EXPECT_FLOAT_EQ(platform::CanvasScaler::interfaceScale(), 0.8f);
  EXPECT_EQ(Shown(panel, "bg/Scale/Value"), "80%");
  OpenStore();
  EXPECT_EQ(PlayerSettings::Read(Store()).interfaceScalePercent, 80);
}

TEST_F(SettingsPanelTest, TheCreditsButtonOpensTheCredits) {
  // Starting the game for a test clears the registered panel types, so this one must be registered
  // before the button can open it.
  PanelController::RegisterPanelType<CreditsPanel>(PanelId::CreditsPanel);
  SettingsPanel* panel = Open();
  EXPECT_EQ(Shown(panel, "bg/Credits/Text"), Text(10603));
  Press(panel->FindNode("bg/Credits"));
  EXPECT_TRUE(IsOpen("CreditsPanel"));
}

// What another version or a hand-edited store may hold: each shows the default, is logged with
// its key, and stays stored as it was.
TEST_F(SettingsPanelTest, ABadStoredValueShowsTheDefaultAndIsLeftAlone) {
  // A word for the speed and numbers outside the accepted values, such as 250 for a volume that
  // ends at 100 or 400 for a size that ends at 110. They must be in the store before the window
  // reads it.
  Store().SetString(DialogueSettings::kTextSpeedKey, "fast");
  Store().SetInt(PlayerSettings::kMusicVolumeKey, 250);
  Store().SetInt(PlayerSettings::kDisplayModeKey, 7);
  Store().SetInt(PlayerSettings::kLanguageKey, 5);
  Store().SetInt(PlayerSettings::kInterfaceScaleKey, 400);
  testsupport::LogCapture log;
  SettingsPanel* panel = Open();
  EXPECT_EQ(Shown(panel, "bg/TextSpeed/Button/Text"), Text(10536));
  EXPECT_EQ(Shown(panel, "bg/Volume/Value"), "100%");
  EXPECT_EQ(Shown(panel, "bg/Display/Button/Text"), Text(10542));
  EXPECT_EQ(Shown(panel, "bg/Language/Button/Text"), Text(10546));
  EXPECT_EQ(Shown(panel, "bg/Scale/Value"), "100%");
  for (const char* key :
       {PlayerSettings::kMusicVolumeKey, PlayerSettings::kDisplayModeKey, PlayerSettings::kLanguageKey,
        DialogueSettings::kTextSpeedKey, PlayerSettings::kInterfaceScaleKey}) {
    EXPECT_TRUE(log.Contains(key)) << key;
  }
  // Showing a default must not write it back over the stored value.
  EXPECT_EQ(Store().GetInt(PlayerSettings::kMusicVolumeKey, -1), 250);
  EXPECT_EQ(Store().GetInt(PlayerSettings::kInterfaceScaleKey, -1), 400);
  EXPECT_EQ(Store().GetString(DialogueSettings::kTextSpeedKey), "fast");
}

TEST_F(SettingsPanelTest, HomeOpensTheWindowAndItsMusicButtonFollowsTheWindowsSwitch) {
  WireHome();
  PanelController::RegisterPanelType<SettingsPanel>(PanelId::SettingsPanel);
  HomePanel* home = PanelController::Instance().Open<HomePanel>();
  ASSERT_NE(home, nullptr);
  RunFrame();
  Press(home->FindNode("Top/SettingsBtn"));
  ASSERT_TRUE(IsOpen("SettingsPanel"));
  auto* panel = PanelController::Instance().Get<SettingsPanel>();
  Press(panel->FindNode("bg/Music/Button"));
  // Home stays open and the test does not refresh it, so the mark must have followed the switch by
  // itself; an alpha of 1 means it is fully opaque.
  const auto* closedMark = home->FindNode("Top/MusicBtn/MusicCloseBtn")->GetComponent<platform::Image>();
  EXPECT_EQ(closedMark->color().a, 1.0f);
  Press(panel->FindNode("bg/CloseButton"));
  EXPECT_FALSE(IsOpen("SettingsPanel"));
}

}  // namespace
}  // namespace atelier
