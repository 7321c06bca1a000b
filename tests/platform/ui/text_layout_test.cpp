/*
 * Checks line breaking, block placement and UTF-8 editing against a fake font whose widths can be
 * worked out by hand. A table of cases drives BreakLines directly; the LayOutText tests then set
 * alignment, line spacing, truncation and best fit, and read back the lines, their positions or
 * the chosen font size. Tops are measured upwards from the bottom of the rect, so a higher line
 * has the larger value. Each test builds its own font, settings and strings, so the tests depend
 * on no order.
 */
#include "platform/ui/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/utf8.h"
#include "platform/ui/fake_font.h"

namespace platform {
namespace {

using Lines = std::vector<std::string>;

// Font size 20: ASCII characters are 10 wide, CJK characters 20.
struct WrapCase {
  const char* name;
  std::string text;
  // The limit is inclusive: "ab cd" is 5 * 10 = 50 wide and stays whole at 50.
  float width;
  Lines expected;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksWhereTheScriptAllows) {
  testsupport::FakeFont font;
  const WrapCase& c = GetParam();
  EXPECT_EQ(BreakLines(c.text, c.width, true, font, 20), c.expected);
}

// In the first case "hello brave" would be 110 wide against a limit of 100, so the line ends after
// "hello", while "brave new" takes 90 and fits. The cases about a lone last character trade a full
// line for a better ending: seven characters at three a line would leave 七 alone, so the middle
// line gives up 六 and the last two lines hold two each.
INSTANTIATE_TEST_SUITE_P(
    Wrapping, WrapTest,
    ::testing::Values(
        WrapCase{"LatinAtSpaces", "hello brave new world", 100, {"hello", "brave new", "world"}},
        WrapCase{"LatinFitsExactly", "ab cd", 50, {"ab cd"}},
        WrapCase{"LongWordCutByCharacters", "abcdefghij xy", 40, {"abcd", "efgh", "ij", "xy"}},
        WrapCase{"CjkBetweenAnyTwo", "今天天气很好", 60, {"今天天", "气很好"}},
        WrapCase{"CjkClosingPunctuationStaysWithItsCharacter", "你好，世界", 40, {"你", "好，", "世界"}},
        WrapCase{"MixedLatinThenCjk", "OK好的呀", 50, {"OK好", "的呀"}},
        WrapCase{"MixedWordNotSplitBeforeCjk", "我爱hello", 70, {"我爱", "hello"}},
        WrapCase{"ExplicitBreaksKept", "ab\ncd\n\nef", 500, {"ab", "cd", "", "ef"}},
        WrapCase{"WindowsLineEnds", "ab\r\ncd", 500, {"ab", "cd"}},
        WrapCase{"TrailingSpacesDropAtBreak", "aa   bb", 30, {"aa", "bb"}},
        WrapCase{"NarrowerThanOneCharacterStillProgresses", "好好", 5, {"好", "好"}},
        WrapCase{"NoLoneCharacterWithItsPunctuationOnTheLastLine",
                 "你今天想穿什么呢。",
                 160,
                 {"你今天想穿什", "么呢。"}},
        WrapCase{"NoLoneCharacterOnTheLastLine", "一二三四五六七", 60, {"一二三", "四五", "六七"}},
        WrapCase{"LastLineOfTwoCharactersStays", "你今天想穿什么呢", 120, {"你今天想穿什", "么呢"}},
        WrapCase{"LatinLastWordMayStandAlone", "hello brave world", 100, {"hello", "brave", "world"}},
        WrapCase{"LoneCharacterStaysWhenTheLineAboveIsOneWord", "abcdefgh好", 80, {"abcdefgh", "好"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BreakLines, WithoutWrapOnlyExplicitBreaksSplit) {
  testsupport::FakeFont font;
  EXPECT_EQ(BreakLines("a very long line\nnext", 10, false, font, 20), (Lines{"a very long line", "next"}));
}

TEST(BreakLines, MalformedUtf8NeitherHangsNorDropsBytes) {
  testsupport::FakeFont font;
  // The literal is split because a hex escape swallows all hex digits that follow it: written in
  // one piece, \xBD and the letters "cd" would form a single oversized escape.
  const std::string broken =
      "ab\xE4\xBD"
      "cd\xFF"
      "ef";  // A cut-off CJK character and a stray byte.
  const Lines lines = BreakLines(broken, 30, true, font, 20);
  // The input has no space or line break that could be dropped at a break, so the joined lines
  // must give back the input byte for byte.
  std::string joined;
  for (const auto& line : lines) joined += line;
  EXPECT_EQ(joined, broken);
}

struct AlignCase {
  TextAnchor anchor;
  float x;    // Of a 40-wide line in a 100-wide rect.
  float top;  // Of a 24-high single line in a 100-high rect.
};

TEST(LayOutText, NineAnchorsPlaceTheBlock) {
  testsupport::FakeFont font;
  const AlignCase cases[] = {
      {TextAnchor::UpperLeft, 0, 100}, {TextAnchor::UpperCenter, 30, 100}, {TextAnchor::UpperRight, 60, 100},
      {TextAnchor::MiddleLeft, 0, 62}, {TextAnchor::MiddleCenter, 30, 62}, {TextAnchor::MiddleRight, 60, 62},
      {TextAnchor::LowerLeft, 0, 24},  {TextAnchor::LowerCenter, 30, 24},  {TextAnchor::LowerRight, 60, 24},
  };
  for (const auto& c : cases) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.alignment = c.anchor;
    // The line is 40 wide, so x is (100 - 40) / 2 = 30 when centred and 100 - 40 = 60 at the
    // right. The middle top is 50 + 24 / 2 = 62, and a line resting on the bottom has its top at
    // its own height, 24.
    const TextLayout layout = LayOutText("abcd", {100, 100}, settings, font);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[0].x, c.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(layout.lines[0].top, c.top) << static_cast<int>(c.anchor);
  }
}

TEST(LayOutText, EachLineIsAlignedOnItsOwnAndSpacingScalesTheStep) {
  testsupport::FakeFont font;
  TextLayoutSettings settings;
  settings.fontSize = 20;
  settings.alignment = TextAnchor::UpperRight;
  settings.lineSpacing = 1.5f;
  const TextLayout layout = LayOutText("abcdef\nab", {100, 200}, settings, font);
  ASSERT_EQ(layout.lines.size(), 2u);
  // Right edges meet at 100: six characters start at 100 - 60 = 40, two at 100 - 20 = 80.
  EXPECT_FLOAT_EQ(layout.lines[0].x, 40);
  EXPECT_FLOAT_EQ(layout.lines[1].x, 80);
  EXPECT_FLOAT_EQ(layout.lines[0].top - layout.lines[1].top, 36);  // 24 × 1.5
  // Spacing scales the step between lines, not the height of a line, so a single line would still
  // measure 24.
  EXPECT_FLOAT_EQ(layout.size.y, 24 + 36);
}

TEST(LayOutText, TruncateDropsLinesBelowTheRectButKeepsTheFirst) {
  testsupport::FakeFont font;
  TextLayoutSettings settings;
  settings.fontSize = 20;
  // At width 10 one letter fills a line and the spaces drop out at the breaks, which gives five
  // lines before truncation.
  settings.wrap = true;
  settings.truncate = true;
  // Lines are 24 high: three fit in 75, the fourth does not.
  EXPECT_EQ(LayOutText("a b c d e", {10, 75}, settings, font).lines.size(), 3u);
  EXPECT_EQ(LayOutText("a b c d e", {10, 5}, settings, font).lines.size(), 1u);
  settings.truncate = false;
  EXPECT_EQ(LayOutText("a b c d e", {10, 75}, settings, font).lines.size(), 5u);
}

TEST(LayOutText, BestFitShrinksUntilTheTextFitsAndStopsAtTheMinimum) {
  testsupport::FakeFont font;
  TextLayoutSettings settings;
  settings.fontSize = 40;
  settings.bestFit = true;
  settings.minFontSize = 10;
  // Ten ASCII characters at size s are 10 * (s / 2) wide: they fit in 100 from size 21 down.
  TextLayout layout = LayOutText("abcdefghij", {100, 100}, settings, font);
  // Half of 21 is rounded down to 10, which makes the line exactly 100 wide; at 22 it would be
  // 110.
  EXPECT_EQ(layout.fontSize, 21);
  settings.minFontSize = 30;
  layout = LayOutText("abcdefghij", {100, 100}, settings, font);
  // At 30 the text is still 150 wide: the minimum wins over fitting, and the text overflows.
  EXPECT_EQ(layout.fontSize, 30);
  settings.bestFit = false;
  EXPECT_EQ(LayOutText("abcdefghij", {100, 100}, settings, font).fontSize, 40);
}

TEST(Utf8, CountsAndErasesWholeCharacters) {
  std::string text = "a好\xF0\x9F\x98\x80";  // ASCII, CJK, emoji (4 bytes).
  EXPECT_EQ(utf8::CharacterCount(text), 3u);
  // One byte for "a" and three for 好.
  EXPECT_EQ(utf8::BytesForCharacters(text, 2), 4u);
  ASSERT_TRUE(utf8::EraseLastCharacter(text));
  EXPECT_EQ(text, "a好");
  ASSERT_TRUE(utf8::EraseLastCharacter(text));
  EXPECT_EQ(text, "a");
  ASSERT_TRUE(utf8::EraseLastCharacter(text));
  EXPECT_FALSE(utf8::EraseLastCharacter(text));
  std::string broken = "a\xE4\xBD";  // Truncated sequence: two stray bytes.
  EXPECT_EQ(utf8::CharacterCount(broken), 3u);
  // Each stray byte counts as a character of its own, so erasing takes one byte and leaves \xE4
  // behind.
  utf8::EraseLastCharacter(broken);
  EXPECT_EQ(broken, "a\xE4");
}

}  // namespace
}  // namespace platform
