// The UI font of every language with the shipped faces: Latin runs from the Latin face, CJK and
// what the Latin face lacks from the CJK face, on one baseline.
#include "platform/text/mixed_script_font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/text_layout.h"

namespace platform {
namespace {

// Holds the mixed font and, opened separately, the two faces it is made of. The lone faces give
// the expected widths and heights.
class MixedScriptFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only a missing Latin file skips the tests; a CJK file that does not open fails the assertion
    // below.
    if (!std::filesystem::exists(ATELIER_LATIN_FONT_FILE))
      GTEST_SKIP() << "no font at " << ATELIER_LATIN_FONT_FILE;
    font = std::make_unique<MixedScriptFont>(TtfFont::Open(ATELIER_LATIN_FONT_FILE),
                                             TtfFont::Open(ATELIER_FONT_FILE));
    latin = TtfFont::Open(ATELIER_LATIN_FONT_FILE);
    cjk = TtfFont::Open(ATELIER_FONT_FILE);
    ASSERT_TRUE(latin && cjk);
  }
  // The width expected of a mixed line: each run is measured by its own face and the whole-pixel
  // widths are added, with no adjustment where two runs meet.
  int SumOfRuns(const std::string& text, int size) {
    int width = 0;
    for (const GlyphRun& run : font->Runs(text)) {
      TtfFont& face = run.face == RunFace::Latin ? *latin : *cjk;
      width += face.MeasureWidth(text.substr(run.begin, run.end - run.begin), size);
    }
    return width;
  }
  std::unique_ptr<MixedScriptFont> font;
  std::unique_ptr<TtfFont> latin;
  std::unique_ptr<TtfFont> cjk;
};

// The fault this font mends: the CJK font's curly quotes and ellipsis are full-width.
TEST_F(MixedScriptFontTest, EnglishQuotesAndEllipsisAreLatinShaped) {
  const std::string english = "is \u201Ccity chic\u201D: Not quite\u2026";
  // The whole sentence is a single Latin run, quotes and ellipsis included, so it must measure
  // exactly as the Latin face alone does.
  EXPECT_EQ(font->MeasureWidth(english, 30), latin->MeasureWidth(english, 30));
  // In whole pixels, twice the width being less than the CJK width plus one means at most half of
  // it. Against a CJK width of 80, for example, 40 passes and 41 fails.
  EXPECT_LT(font->MeasureWidth("\u201C\u2026\u201D", 30) * 2,
            cjk->MeasureWidth("\u201C\u2026\u201D", 30) + 1);
  // Chinese keeps its font, punctuation included.
  const std::string chinese = "她说：\u201C真好看\u2026\u2026\u201D";
  EXPECT_EQ(font->MeasureWidth(chinese, 30), cjk->MeasureWidth(chinese, 30));
}

TEST_F(MixedScriptFontTest, ALineIsAsWideAsItsRunsAndDrawsThatWide) {
  for (const std::string text : {"Mia说：\u201CHello\u201D你好", "Level 3 第3章 ★", "Start 开始"}) {
    SCOPED_TRACE(text);
    const int width = font->MeasureWidth(text, 28);
    EXPECT_EQ(width, SumOfRuns(text, 28));
    const RenderedLine line = font->RenderLine(text, 28);
    ASSERT_TRUE(line.texture);
    EXPECT_EQ(line.width, width);
    EXPECT_EQ(line.height, font->LineHeight(28));
    EXPECT_EQ(font->RenderLine(text, 28).texture, line.texture) << "cached";
  }
}

// Every line is as tall whatever its script, with the baseline at the same row: a Latin glyph
// sits exactly where it does next to a CJK one.
TEST_F(MixedScriptFontTest, FacesShareOneBaseline) {
  const int size = 40;
  // The larger ascent and the larger line height are taken separately, so the two may come from
  // different faces.
  EXPECT_EQ(font->LineHeight(size), std::max(latin->LineHeight(size), cjk->LineHeight(size)));
  EXPECT_EQ(font->Ascent(size), std::max(latin->Ascent(size), cjk->Ascent(size)));
  const RenderedLine alone = font->RenderLine("xg", size);
  const RenderedLine mixed = font->RenderLine("xg字", size);
  const RenderedLine chinese = font->RenderLine("字", size);
  ASSERT_TRUE(alone.texture && mixed.texture && chinese.texture);
  EXPECT_EQ(alone.texture->height(), mixed.texture->height());
  EXPECT_EQ(chinese.texture->height(), mixed.texture->height());
  // Only the columns of "xg" can be compared, as the ideograph follows them in the mixed line. The
  // last one is left out because ink of both may meet there.
  const int columns = latin->MeasureWidth("xg", size) - 1;
  int covered = 0;
  for (int y = 0; y < alone.texture->height(); ++y) {
    for (int x = 0; x < columns; ++x) {
      const auto a =
          alone.texture->pixels()[(static_cast<std::size_t>(y) * alone.texture->width() + x) * 4 + 3];
      const auto m =
          mixed.texture->pixels()[(static_cast<std::size_t>(y) * mixed.texture->width() + x) * 4 + 3];
      // Stops at the first differing pixel; a shifted baseline would otherwise report nearly every
      // inked one.
      ASSERT_EQ(a, m) << "at " << x << "," << y;
      if (a > 0) ++covered;
    }
  }
  // Two blank pictures would also agree everywhere, so the comparison counts only if it met real
  // ink.
  EXPECT_GT(covered, 20);
}

TEST_F(MixedScriptFontTest, WrappedMixedLinesMeasureAsTheirRunsAndFit) {
  const std::string text =
      "Grandma Rose 说：\u201C今天的主题是 city chic\u201D — pick a coat, 一条裙子 and shoes\u2026";
  const float maxWidth = 260;
  TextLayoutSettings settings;
  settings.fontSize = 26;
  settings.wrap = true;
  const TextLayout layout = LayOutText(text, {maxWidth, 1000}, settings, *font);
  // Fewer lines would mean the text was hardly wrapped, and the checks below would say little
  // about the breaks.
  ASSERT_GE(layout.lines.size(), 3u);
  std::string joined;
  for (const TextLine& line : layout.lines) {
    SCOPED_TRACE(line.text);
    // Each wrapped line is split into runs afresh, since a break can fall inside a run. The sum is
    // a small whole number that a float holds exactly, so comparing for equality works.
    EXPECT_EQ(line.width, static_cast<float>(SumOfRuns(line.text, 26)));
    EXPECT_LE(line.width, maxWidth);
    joined += line.text;
  }
  // Wrapping may drop the spaces at a break, so they are removed from both sides. What remains
  // must match in content and order.
  std::string withoutSpaces;
  for (char c : text)
    if (c != ' ') withoutSpaces += c;
  std::erase(joined, ' ');
  EXPECT_EQ(joined, withoutSpaces) << "nothing lost or repeated at the breaks";
}

TEST_F(MixedScriptFontTest, WithoutTheLatinFileTheCjkFaceDrawsEverything) {
  // The two files are not equal in rank: without the Latin one the CJK face takes over, even for
  // the ellipsis, but without the CJK one there is no font at all.
  auto fallback = OpenMixedScriptFont("/nonexistent/latin.ttf", ATELIER_FONT_FILE);
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->MeasureWidth("Hello\u2026", 30), cjk->MeasureWidth("Hello\u2026", 30));
  EXPECT_EQ(OpenMixedScriptFont(ATELIER_LATIN_FONT_FILE, "/nonexistent/ui.ttc"), nullptr);
}

}  // namespace
}  // namespace platform
