/*
 * Sends text through platform::Log and reads it back with a LogCapture, which collects the lines
 * logged while it lives. The cases show that control characters and bytes that are not valid UTF-8
 * come out as visible escapes, while valid text is left as it is.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"
#include "support/log_capture.h"

TEST(Log, CaptureSeesEveryLineInOrder) {
  testsupport::LogCapture capture;
  platform::Log("first");
  platform::Log("second line");
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[0], "first");
  EXPECT_TRUE(capture.Contains("second"));
}

// Text from saves and files reaches the log as one readable line, whatever bytes it holds.
TEST(Log, OutsideTextIsEscapedIntoOneLine) {
  // The raw text is a std::string so that it can hold a zero byte; that case passes its length of
  // 13, since a plain literal would end at the zero.
  const struct {
    std::string raw;
    std::string logged;
  } cases[] = {
      {"plain text, 100% ascii", "plain text, 100% ascii"},
      {"name \"角色\" 長い", "name \"角色\" 長い"},
      {"two\nlines\r\n\tand a tab", "two\\nlines\\r\\n\\tand a tab"},
      {std::string("nul\0and bell\a", 13), "nul\\x00and bell\\x07"},
      {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
      {"del\x7f", "del\\x7f"},
      {"c1 \xc2\x85 next line, \xc2\xa0 no-break space", "c1 \\xc2\\x85 next line, \xc2\xa0 no-break space"},
      {"bad \xff\xfe utf-8", "bad \\xff\\xfe utf-8"},
      {"cut \xe8\xa7", "cut \\xe8\\xa7"},
      {"overlong \xc0\xaf, surrogate \xed\xa0\x80", "overlong \\xc0\\xaf, surrogate \\xed\\xa0\\x80"},
      {"emoji \xf0\x9f\x8e\x80 fine", "emoji \xf0\x9f\x8e\x80 fine"},
      {"back\\slash kept", "back\\slash kept"},
  };
  for (const auto& c : cases) {
    testsupport::LogCapture capture;
    platform::Log(c.raw);
    ASSERT_EQ(capture.lines().size(), 1u);
    // Checked through Log and then by calling EscapeLogLine directly, so that both agree.
    EXPECT_EQ(capture.lines()[0], c.logged) << c.logged;
    EXPECT_EQ(platform::EscapeLogLine(c.raw), c.logged);
  }
}
