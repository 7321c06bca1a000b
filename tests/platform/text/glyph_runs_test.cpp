/*
 * Checks how a line of UTF-8 text is cut into byte ranges, each assigned to the Latin or the CJK
 * face. What the Latin face covers is asked through a function, so the tests need no font file.
 * The table compares the text and face of each range, while the malformed input is checked only
 * for complete coverage.
 */
#include "platform/text/glyph_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// A Latin face like the shipped one: Latin letters, digits and Western punctuation (curly quotes,
// ellipsis, dashes, middle dot), no CJK and no star.
bool LatinFaceHas(char32_t c) {
  // Covers everything below U+0250 and the range U+2000 to U+206F. The curly quote U+201C is
  // therefore in the face, while the star U+2605 and the ideographs are not.
  return c < 0x250 || (c >= 0x2000 && c <= 0x206F);
}

using Runs = std::vector<std::pair<std::string, RunFace>>;

Runs Split(const std::string& line) {
  Runs runs;
  for (const GlyphRun& run : SplitGlyphRuns(line, LatinFaceHas))
    runs.emplace_back(line.substr(run.begin, run.end - run.begin), run.face);
  return runs;
}

struct RunCase {
  const char* name;
  std::string line;
  Runs expected;
};

class GlyphRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(GlyphRunTest, SplitsByScriptAndNeighbours) {
  EXPECT_EQ(Split(GetParam().line), GetParam().expected);
}

constexpr RunFace L = RunFace::Latin;
constexpr RunFace C = RunFace::Cjk;

// Characters both scripts use follow their neighbours: the same curly quotes are Latin around
// "city chic" and CJK around "真好看".
INSTANTIATE_TEST_SUITE_P(
    Runs, GlyphRunTest,
    ::testing::Values(
        RunCase{"Empty", "", {}},
        RunCase{"LatinOnly", "Hello, world! 3 items.", {{"Hello, world! 3 items.", L}}},
        RunCase{"CjkOnly", "今天穿什么", {{"今天穿什么", C}}},
        RunCase{"Mixed", "Mia说你好", {{"Mia", L}, {"说你好", C}}},
        RunCase{"CurlyQuotesAndEllipsisInEnglish",
                "The theme is \u201Ccity chic\u201D: Not quite\u2026",
                {{"The theme is \u201Ccity chic\u201D: Not quite\u2026", L}}},
        RunCase{"PunctuationInChinese",
                "她说：\u201C真好看\u2026\u2026\u201D",
                {{"她说：\u201C真好看\u2026\u2026\u201D", C}}},
        RunCase{"MiddleDotInAChineseName", "米娅\u00B7罗斯", {{"米娅\u00B7罗斯", C}}},
        RunCase{
            "LatinWordInChinese", "我喜欢 Doll Atelier！", {{"我喜欢 ", C}, {"Doll Atelier", L}, {"！", C}}},
        RunCase{"ChineseQuotedInEnglish",
                "She said \u201C你好\u201D twice",
                {{"She said", L}, {" \u201C你好\u201D ", C}, {"twice", L}}},
        RunCase{"DigitsInChinese", "第3章", {{"第", C}, {"3", L}, {"章", C}}},
        RunCase{"WhatTheLatinFaceLacksGoesToCjk", "Stars \u2605\u2605", {{"Stars", L}, {" \u2605\u2605", C}}},
        RunCase{"NoLettersAtAll", "\u2026!", {{"\u2026!", L}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlyphRuns, MalformedBytesAreCoveredWithoutGaps) {
  // E4 BD begins a three-byte character that "c" cuts short, and FF never occurs in UTF-8. The
  // literal is split because "c" and "d" would otherwise be read as more hex digits of the escape.
  const std::string broken =
      "ab\xE4\xBD"
      "cd\xFF";
  const auto runs = SplitGlyphRuns(broken, LatinFaceHas);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.front().begin, 0u);
  // Starting at 0, each run beginning where the last one ended and the final one ending at the
  // size, the runs cover every byte exactly once.
  for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i].begin, runs[i - 1].end);
  EXPECT_EQ(runs.back().end, broken.size());
}

}  // namespace
}  // namespace platform
