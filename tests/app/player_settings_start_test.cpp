/*
 * Checks that stored player settings take effect at the next start. Each test writes a value to
 * the preferences, runs the start routine and reads the result back from the language manager or
 * the audio layer.
 */
#include "app/player_settings_start.h"

#include <gtest/gtest.h>

#include "core/system_language.h"
#include "data/language_manager.h"
#include "data/player_settings.h"
#include "data/prefs_store.h"
#include "platform/audio/audio.h"
#include "support/game_screen_test.h"

namespace atelier {
namespace {

class PlayerSettingsStartTest : public testsupport::GameScreenTest {
 protected:
  void TearDown() override {
    // The language override and the music volume are set through static calls and outlive the
    // fixture, so they are put back for the next test.
    SetSystemLanguageOverride("");
    platform::Audio::SetMusicVolume(1.0f);
    GameScreenTest::TearDown();
  }
  static std::string TitleAfterStart(bool languageFromCommandLine) {
    LanguageManager::Instance().SetOverrideRow(
        languageFromCommandLine ? std::optional<int>(LanguageManager::kEnglishRow) : std::nullopt);
    // Applied before Init, in the order of a start, so the text read afterwards shows which
    // language won.
    ApplyStoredLanguage(languageFromCommandLine);
    EXPECT_TRUE(LanguageManager::Instance().Init());
    return LanguageManager::Instance().Text(10530);
  }
};

TEST_F(PlayerSettingsStartTest, TheStoredLanguageIsTheNextStartsUnlessTheCommandLineChoseOne) {
  PlayerSettings::WriteLanguage(PrefsStore::Instance(), LanguageManager::kChineseTraditionalRow);
  EXPECT_EQ(TitleAfterStart(false), "設定");
  EXPECT_TRUE(IsChineseSystemLanguage());
  // The store still holds Traditional Chinese; the command-line row wins.
  EXPECT_EQ(TitleAfterStart(true), "Settings");
}

TEST_F(PlayerSettingsStartTest, TheStoredVolumeIsAppliedAndABadOneLeavesFullVolume) {
  PlayerSettings::WriteMusicVolume(PrefsStore::Instance(), 40);
  ApplyStoredPlayerSettings();
  EXPECT_FLOAT_EQ(platform::Audio::MusicVolume(), 0.4f);
  // The volume is 0.4 from the step above, so reading 1.0 afterwards proves that the unreadable
  // value resets it.
  PrefsStore::Instance().SetString(PlayerSettings::kMusicVolumeKey, "loud");
  ApplyStoredPlayerSettings();
  EXPECT_FLOAT_EQ(platform::Audio::MusicVolume(), 1.0f);
}

}  // namespace
}  // namespace atelier
