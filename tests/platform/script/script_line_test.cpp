/*
 * Checks how one script line is split into words by running a table of inputs through
 * SplitScriptLine, plus one input that must be rejected.
 */
#include "platform/script/script_line.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ScriptLineTest, SplitsWordsQuotesAndComments) {
  struct Case {
    const char* text;
    std::vector<std::string> words;
  };
  // A hash starts a comment even when glued to a word, but not inside quotes. Quotes keep repeated
  // spaces and can yield an empty word, and a backslash escapes a quote or another backslash.
  const Case cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"# only a comment", {}},
      {"wait 10", {"wait", "10"}},
      {"  tap   100\t200  \r", {"tap", "100", "200"}},
      {"wait 3 # three frames", {"wait", "3"}},
      {"wait 3# glued comment", {"wait", "3"}},
      {"expect-text Canvas/Title \"Hello  world\"", {"expect-text", "Canvas/Title", "Hello  world"}},
      {"type \"a # not a comment\"", {"type", "a # not a comment"}},
      {"type \"say \\\"hi\\\" \\\\ ok\"", {"type", "say \"hi\" \\ ok"}},
      {"click \"Canvas/Item (1)\"", {"click", "Canvas/Item (1)"}},
      {"type 加载中...", {"type", "加载中..."}},
      {"expect-text Canvas/Empty \"\"", {"expect-text", "Canvas/Empty", ""}},
  };
  for (const Case& c : cases) {
    ScriptLine line;
    std::string error;
    // Blank and comment-only lines succeed too, with no words.
    ASSERT_TRUE(SplitScriptLine(c.text, line, &error)) << c.text << ": " << error;
    EXPECT_EQ(line.words, c.words) << c.text;
  }
}

TEST(ScriptLineTest, UnterminatedQuoteIsAnError) {
  ScriptLine line;
  std::string error;
  EXPECT_FALSE(SplitScriptLine("type \"never closed", line, &error));
  EXPECT_EQ(error, "unterminated quote");
}

}  // namespace
}  // namespace platform
