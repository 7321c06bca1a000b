/*
 * Runs short scripts of preference commands against a store in a temporary folder and checks what
 * is stored, or which line is blamed. SetUp registers the commands before a script is loaded and
 * installs the store they write to. RunBeforeStart returns the failure text, which is empty on
 * success.
 */
#include "frontend/prefs_script_commands.h"

#include <gtest/gtest.h>

#include "data/prefs_store.h"
#include "platform/app/engine_fixture.h"
#include "platform/script/script_runner.h"
#include "support/temp_dir.h"

namespace atelier {
namespace {

class PrefsScriptCommandsTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterPrefsScriptCommands();
    PrefsStore::SetInstance(std::make_unique<PrefsStore>((data_.path() / "prefs.sqlite").string()));
  }
  void TearDown() override {
    // The store is dropped here because data_, the folder that holds its file, is destroyed only
    // after TearDown.
    PrefsStore::SetInstance(nullptr);
    EngineFixture::TearDown();
  }
  // Loads the script and runs its leading lines, as main() does before the game starts; the
  // failure ("" when none) of the load, the leading lines or the first later frame.
  std::string RunBeforeStart(std::string_view script) {
    platform::ScriptRunner runner(engine_);
    // A script that fails to load is not run, and one that fails in its leading lines gets no
    // later frame.
    if (!runner.LoadText(script) || !runner.RunBeforeStart()) return runner.failure();
    runner.Tick();
    return runner.failure();
  }

  testsupport::TempDir data_;
};

TEST_F(PrefsScriptCommandsTest, SeedTheStoreBeforeTheGameStarts) {
  EXPECT_EQ(
      RunBeforeStart("pref-int GuideIsEnd 0\npref-int CoinCount -12\n"
                     "pref-string LastTime \"638000000000000000\"\npref-string Note two words\nwait 1\n"),
      "");
  PrefsStore& store = PrefsStore::Instance();
  EXPECT_EQ(store.TryGetInt("GuideIsEnd"), 0);
  EXPECT_EQ(store.TryGetInt("CoinCount"), -12);
  EXPECT_EQ(store.TryGetString("LastTime"), "638000000000000000");
  EXPECT_EQ(store.TryGetString("Note"), "two words");
  // The store file holds them for the game to read.
  PrefsStore::SetInstance(std::make_unique<PrefsStore>((data_.path() / "prefs.sqlite").string()));
  // The store was replaced by a new one on the same file, so this value has been through the file.
  EXPECT_EQ(PrefsStore::Instance().TryGetInt("CoinCount"), -12);
}

TEST_F(PrefsScriptCommandsTest, BadLinesStopTheScriptNamingTheLine) {
  struct Case {
    const char* script;
    const char* failure;
  };
  // 99999999999 is made of digits alone but doesn't fit a 32-bit integer, so it is refused, not
  // cut down to fit.
  const Case cases[] = {
      {"pref-int CoinCount lots\n", "script:1: pref-int: \"lots\" is not a whole number"},
      {"pref-int CoinCount 12x\n", "script:1: pref-int: \"12x\" is not a whole number"},
      {"pref-int CoinCount 99999999999\n", "script:1: pref-int: \"99999999999\" is not a whole number"},
      {"pref-int CoinCount\n", "script:1: pref-int needs KEY N"},
      {"pref-string\n", "script:1: pref-string needs KEY TEXT"},
      {"wait 1\npref-int CoinCount 3\n", "script:2: pref-int must come before every other command"},
  };
  for (const Case& c : cases) {
    const std::string failure = RunBeforeStart(c.script);
    // Finding the text at position 0 makes this a prefix check, so a message may go on after the
    // expected part.
    EXPECT_EQ(failure.rfind(c.failure, 0), 0u) << c.script << " gave " << failure;
    // The last case gives a good number too late in the script, and even that must leave no key
    // behind.
    EXPECT_FALSE(PrefsStore::Instance().HasKey("CoinCount")) << c.script;
  }
}

}  // namespace
}  // namespace atelier
