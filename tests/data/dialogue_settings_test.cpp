/*
 * Checks that the dialogue settings survive a trip through the preferences database, and that
 * absent or unusable values fall back to defaults without touching what is stored. Each test works
 * on a database file in its own temporary directory. Dropping the store and asking for it again
 * reopens that file, which is how a test imitates the next run of the program.
 */
#include "data/dialogue_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "data/prefs_store.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace atelier {
namespace {

class DialogueSettingsTest : public ::testing::Test {
 protected:
  // Opens the database on first use and again after a reset, always on the same path, so whatever
  // was written earlier is still there.
  PrefsStore& Store() {
    if (!store_) store_.emplace((dir_.path() / "prefs.sqlite").string());
    return *store_;
  }
  // Declared before the store, so it is destroyed after it and the directory outlives the open
  // database.
  testsupport::TempDir dir_;
  std::optional<PrefsStore> store_;
};

TEST_F(DialogueSettingsTest, MissingKeysGiveTheDefaultsAndReadingWritesNothing) {
  const DialogueSettings settings = DialogueSettings::Read(Store());
  EXPECT_EQ(settings.textSpeed, TextSpeed::Instant);
  EXPECT_FLOAT_EQ(settings.CharactersPerSecond(), 0) << "the whole line at once";
  EXPECT_FLOAT_EQ(settings.AutoPlayWaitSeconds(0), 1.0f);
  // Base plus length times the rate: 1.0 + 60 * 0.05 gives 4 seconds.
  EXPECT_FLOAT_EQ(settings.AutoPlayWaitSeconds(60), 1.0f + 60 * 0.05f);
  EXPECT_FALSE(Store().HasKey(DialogueSettings::kTextSpeedKey));
  EXPECT_FALSE(Store().HasKey(DialogueSettings::kAutoBaseKey));
  EXPECT_FALSE(Store().HasKey(DialogueSettings::kAutoPerCharacterKey));
}

TEST_F(DialogueSettingsTest, WrittenValuesAreReadBackInTheNextRun) {
  DialogueSettings::WriteTextSpeed(Store(), TextSpeed::Slow);
  DialogueSettings::WriteAutoPlay(Store(), 2.5f, 0.1f);
  store_.reset();
  const DialogueSettings settings = DialogueSettings::Read(Store());
  EXPECT_EQ(settings.textSpeed, TextSpeed::Slow);
  EXPECT_FLOAT_EQ(settings.CharactersPerSecond(), 20);
  EXPECT_FLOAT_EQ(settings.AutoPlayWaitSeconds(10), 2.5f + 1.0f);
  DialogueSettings::WriteTextSpeed(Store(), TextSpeed::Instant);
  EXPECT_FLOAT_EQ(DialogueSettings::Read(Store()).CharactersPerSecond(), 0) << "the whole line at once";
}

// A bad stored value is one log line naming the key and the value; that setting falls back to
// its default, the others keep theirs, and the stored value is left as it was.
struct BadValueCase {
  const char* key;
  PrefsStore::Value value;
  const char* logged;
};

TEST_F(DialogueSettingsTest, BadStoredValuesAreLoggedOnceAndGiveTheDefault) {
  const BadValueCase cases[] = {
      {DialogueSettings::kTextSpeedKey, 4, "DialogTextSpeed 4 is not a text speed"},
      {DialogueSettings::kTextSpeedKey, -1, "DialogTextSpeed -1 is not"},
      {DialogueSettings::kTextSpeedKey, std::string("fast"), "DialogTextSpeed \"fast\" is not"},
      {DialogueSettings::kTextSpeedKey, 1.0, "DialogTextSpeed 1.000000 is not"},
      {DialogueSettings::kAutoBaseKey, -0.5, "DialogAutoBaseSeconds -0.500000 is not a number of seconds"},
      {DialogueSettings::kAutoBaseKey, 11.0, "DialogAutoBaseSeconds 11.000000 is not"},
      {DialogueSettings::kAutoBaseKey, std::string("2"), "DialogAutoBaseSeconds \"2\" is not"},
      {DialogueSettings::kAutoPerCharacterKey, 3, "DialogAutoSecondsPerChar 3 is not"},
      {DialogueSettings::kAutoPerCharacterKey, std::string(""), "DialogAutoSecondsPerChar \"\" is not"},
  };
  const DialogueSettings defaults;
  for (const BadValueCase& c : cases) {
    SCOPED_TRACE(c.logged);
    store_.reset();
    // The store is released first, then its file is removed, so each case begins with no values
    // from the one before.
    std::filesystem::remove(dir_.path() / "prefs.sqlite");
    PrefsStore& store = Store();
    // The other settings hold good values, which must survive the bad one.
    DialogueSettings::WriteTextSpeed(store, TextSpeed::Fast);
    DialogueSettings::WriteAutoPlay(store, 3.0f, 0.2f);
    // Writes the bad value with the setter for its own type, because the type alone can make a
    // value bad: 1.0 is refused as a text speed although it is a whole number.
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int>) store.SetInt(c.key, v);
          // The floating-point values in the table, such as -0.5 and 11.0, are exact as floats, so
          // narrowing them does not upset the equality check on the stored value below.
          if constexpr (std::is_same_v<V, double>) store.SetFloat(c.key, static_cast<float>(v));
          if constexpr (std::is_same_v<V, std::string>) store.SetString(c.key, v);
        },
        c.value);
    testsupport::LogCapture log;
    const DialogueSettings settings = DialogueSettings::Read(store);
    EXPECT_EQ(log.Count(c.logged), 1);
    // Counts the shared prefix too, which proves that the good settings logged nothing.
    EXPECT_EQ(log.Count("dialogue settings"), 1);
    // As a std::string, the key is compared by its characters and not by pointer.
    const std::string key = c.key;
    EXPECT_EQ(settings.textSpeed, key == DialogueSettings::kTextSpeedKey ? defaults.textSpeed : TextSpeed::Fast);
    EXPECT_FLOAT_EQ(settings.autoBaseSeconds, key == DialogueSettings::kAutoBaseKey ? defaults.autoBaseSeconds : 3.0f);
    EXPECT_FLOAT_EQ(settings.autoSecondsPerCharacter,
                    key == DialogueSettings::kAutoPerCharacterKey ? defaults.autoSecondsPerCharacter : 0.2f);
    EXPECT_EQ(store.TryGet(c.key), std::optional<PrefsStore::Value>(c.value)) << "the stored value is kept";
  }
}

}  // namespace
}  // namespace atelier
