/*
 * Tests the credits from splitting the text to showing it: the paragraph splitter runs alone over
 * a table of inputs, then the opened panel is read back over the shipped data folder and over a
 * temporary one. The panel tests compare the shown texts with entries of the language table and
 * with known phrases of the licences. The folder comes from a static override, which is set before
 * the panel opens and cleared after each test.
 */
#include "story/credits_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/panel_controller.h"
#include "data/language_manager.h"
#include "platform/fs/paths.h"
#include "platform/ui/text.h"
#include "support/game_screen_test.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace atelier {
namespace {

using testsupport::RunFrame;

TEST(CreditsParagraphsTest, BlankLinesPartParagraphsAndEachKeepsItsLines) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> paragraphs;
  };
  // The rows fix these rules: a line of only spaces or tabs is blank, a run of blank lines makes
  // one break, a leading tab becomes one space, and blanks and carriage returns at a line's end
  // go. A line holding " ." is not blank, so it does not split.
  const Case cases[] = {
      {"empty", "", {}},
      {"only blank lines", "\n  \n\t\n", {}},
      {"one line without an end", "Open Sans", {"Open Sans"}},
      {"indents kept, ends trimmed", "Files: *\nCopyright:\n Google   \n", {"Files: *\nCopyright:\n Google"}},
      {"several blank lines are one break", "A\n\n\n\nB\nC\n", {"A", "B\nC"}},
      {"Windows line ends and tabs", "A\r\n\tB\r\n\r\nC\r\n", {"A\n B", "C"}},
      {"a Debian paragraph mark stays in its paragraph",
       "License: Apache-2.0\n Licensed\n .\n See",
       {"License: Apache-2.0\n Licensed\n .\n See"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CreditsPanel::Paragraphs(c.text), c.paragraphs);
  }
}

class CreditsPanelTest : public testsupport::GameScreenTest {
 protected:
  void TearDown() override {
    // The override is static and outlives the panel, so a folder left in it would reach the next
    // test. TearDown also runs after a failed ASSERT.
    CreditsPanel::folderOverride.clear();
    GameScreenTest::TearDown();
  }
  CreditsPanel* Open() {
    CreditsPanel* panel = PanelController::Instance().Open<CreditsPanel>();
    // ASSERT macros need a function returning void, so this only records the failure and the
    // callers assert the pointer themselves.
    EXPECT_NE(panel, nullptr);
    RunFrame();
    return panel;
  }
  // The fragment must lie within a single shown text; a phrase divided between two paragraphs is
  // not found.
  static bool Shows(const CreditsPanel& panel, const std::string& fragment) {
    for (const std::string& text : panel.shownTexts()) {
      if (text.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
};

// Every section of the shipped data folder is there with its heading in the player's language and
// the full licence: the Apache licence's own last section for both fonts, the MIT terms of the
// icons.
TEST_F(CreditsPanelTest, ShowsEveryShippedLicenceInFullUnderItsHeading) {
  CreditsPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  LanguageManager& language = LanguageManager::Instance();
  EXPECT_EQ(panel->FindNode("bg/Title")->GetComponent<platform::Text>()->text(), language.Text(10603));
  for (const CreditsPanel::Section& section : CreditsPanel::Sections()) {
    EXPECT_TRUE(Shows(*panel, language.Text(section.headingTextId))) << section.file;
  }
  EXPECT_TRUE(Shows(*panel, "Permission is hereby granted, free of charge"));
  EXPECT_TRUE(Shows(*panel, "WenQuanYi"));
  EXPECT_TRUE(Shows(*panel, "Google Corporation"));
  // Counts texts holding the licence's closing line, so a licence cut short before its end lowers
  // the count.
  int apacheEnds = 0;
  for (const std::string& text : panel->shownTexts()) {
    if (text.find("END OF TERMS AND CONDITIONS") != std::string::npos) ++apacheEnds;
  }
  EXPECT_EQ(apacheEnds, 2) << "one full Apache licence per font";
  // Text 10607 is what the panel shows in place of a missing file, as the next test checks.
  EXPECT_FALSE(Shows(*panel, language.Text(10607)));
  const platform::Node* content = panel->FindNode(CreditsPanel::kContentPath);
  // A spare child left in the content, or a text recorded without a node, would make these counts
  // differ.
  EXPECT_EQ(content->childCount(), panel->shownTexts().size());
  Press(panel->FindNode("bg/CloseButton"));
  EXPECT_FALSE(IsOpen("CreditsPanel"));
}

// A data folder without one of the texts says so in its place, logs the file, and still shows the
// others.
TEST_F(CreditsPanelTest, AMissingTextIsSaidSoInItsPlace) {
  testsupport::TempDir folder;
  std::filesystem::create_directories(folder.path() / "fonts");
  std::ofstream(folder.path() / "credits.txt") << "Made here.\n";
  std::ofstream(folder.path() / "fonts/latin.LICENSE.txt") << "Latin terms.\n";
  CreditsPanel::folderOverride = folder.str();
  testsupport::LogCapture log;
  CreditsPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // Heading and body alternate in section order: heading 10605 is followed by the notice 10607,
  // and the section after it still gets its own text.
  const std::vector<std::string> want = {
      LanguageManager::Instance().Text(10604), "Made here.",
      LanguageManager::Instance().Text(10605), LanguageManager::Instance().Text(10607),
      LanguageManager::Instance().Text(10606), "Latin terms."};
  EXPECT_EQ(panel->shownTexts(), want);
  EXPECT_TRUE(log.Contains("ui.LICENSE.txt"));
}

}  // namespace
}  // namespace atelier
