// Lines laid out as atlas glyphs show what the same lines rendered as one picture show, in every
// script the game writes, with each run drawn by its own face and all of it from one texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/glyph_runs.h"
#include "platform/text/mixed_script_font.h"
#include "platform/text/ttf_font.h"

namespace platform {
namespace {

// The alpha of a line's glyphs put together on a canvas of `width` x `height`, the stronger
// coverage winning where pictures overlap, as a line rendered in one piece has it.
std::vector<int> Composite(const GlyphLine& line, int width, int height) {
  // One value per pixel, starting at 0, so places no glyph covers compare as transparent.
  std::vector<int> alpha(static_cast<std::size_t>(width) * height, 0);
  for (const LineGlyph& glyph : line.glyphs) {
    const auto& pixels = glyph.texture->pixels();
    for (int row = 0; row < glyph.source.height; ++row) {
      for (int column = 0; column < glyph.source.width; ++column) {
        const int x = glyph.x + column, y = glyph.y + row;
        // Steps to the pixel inside the glyph's cell on the atlas page, then 3 bytes on to its
        // alpha.
        const std::size_t from = (static_cast<std::size_t>(glyph.source.y + row) * glyph.texture->width() +
                                  glyph.source.x + column) *
                                     4 +
                                 3;
        // Transparent pixels are skipped before the bounds check because a cell's border may reach
        // past the line's picture. Only ink out there is an error.
        if (pixels[from] == 0) continue;
        EXPECT_TRUE(x >= 0 && y >= 0 && x < width && y < height)
            << "ink outside the line's picture at " << x << "," << y;
        // EXPECT_TRUE records the failure but carries on, so this check is what keeps the write
        // below inside the vector.
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        int& target = alpha[static_cast<std::size_t>(y) * width + x];
        target = std::max<int>(target, pixels[from]);
      }
    }
  }
  return alpha;
}

// How far two pictures of the same line are apart, in alpha levels from 0 to 255.
struct Difference {
  int largest = 0;
  double share = 0;  // Of the inked pixels, those off by more than a few levels.
};

// Draws the text both ways with the same font and compares the alpha pixel by pixel. The sizes are
// checked here too, so a caller has only the returned difference left to judge.
Difference Compare(IFont& font, const std::string& text, int size) {
  const RenderedLine whole = font.RenderLine(text, size);
  const GlyphLine glyphs = font.LayOutGlyphs(text, size);
  EXPECT_EQ(glyphs.width, whole.width);
  EXPECT_EQ(glyphs.height, whole.height);
  EXPECT_EQ(glyphs.above, whole.above);
  Difference difference;
  // A line rendered without a texture has nothing to compare, and its layout must then hold no
  // glyphs either.
  if (!whole.texture) {
    EXPECT_TRUE(glyphs.glyphs.empty());
    return difference;
  }
  // The canvas takes the texture's size rather than the line's width, since the two need not be
  // equal and the loop below indexes both pictures alike.
  const int w = whole.texture->width(), h = whole.texture->height();
  const std::vector<int> alpha = Composite(glyphs, w, h);
  int inked = 0, off = 0;
  for (int i = 0; i < w * h; ++i) {
    const int expected = whole.texture->pixels()[static_cast<std::size_t>(i) * 4 + 3];
    const int d = std::abs(expected - alpha[static_cast<std::size_t>(i)]);
    // A pixel counts as inked if either picture has ink there, so ink missing from one or added by
    // the other both enter the share. A pixel that is off is then also an inked one, which keeps
    // the share between 0 and 1.
    if (expected > 0 || alpha[static_cast<std::size_t>(i)] > 0) ++inked;
    if (d > 8) ++off;
    difference.largest = std::max(difference.largest, d);
  }
  // Without any ink the division would be 0 / 0, so the share stays 0.
  difference.share = inked > 0 ? static_cast<double>(off) / inked : 0;
  return difference;
}

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = {
      "AVATAR Wave: Type \u201Cfine\u201D, fly\u2026",  // Kerning pairs, quotes, ligature candidates.
      "Ça va? Élodie’s jeans — 12,500 coins",           // Accents over capitals, dashes, digits.
      "加载中...你好，世界！",                          // Simplified Chinese with its punctuation.
      "米婭，寶貝！你來啦。快進來——小心腳邊的布料。",   // Traditional Chinese.
      "Mia说：\u201CHello\u201D你好 Level 3 第3章",     // Both scripts in one line.
      "  spaced  out  ",
  };
  return texts;
}

class GlyphLineTest : public ::testing::Test {
 protected:
  // Without the CJK file every test here is skipped. Without the Latin file only `mixed` stays
  // null, so a test that uses it has to check first.
  void SetUp() override {
    if (!std::filesystem::exists(ATELIER_FONT_FILE)) GTEST_SKIP() << "no font at " << ATELIER_FONT_FILE;
    cjk = TtfFont::Open(ATELIER_FONT_FILE);
    ASSERT_TRUE(cjk);
    if (std::filesystem::exists(ATELIER_LATIN_FONT_FILE))
      mixed = std::make_unique<MixedScriptFont>(TtfFont::Open(ATELIER_LATIN_FONT_FILE),
                                                TtfFont::Open(ATELIER_FONT_FILE));
  }
  // Separate from the CJK face inside `mixed`, which opens the file again for itself. Laying out
  // text with one does not add glyphs through the other.
  std::unique_ptr<TtfFont> cjk;
  std::unique_ptr<MixedScriptFont> mixed;
};

TEST_F(GlyphLineTest, GlyphsShowThePixelsOfTheLineRenderedWhole) {
  // The list only borrows the fonts; the fixture owns them for the length of the test.
  std::vector<std::pair<const char*, IFont*>> fonts = {{"CJK face alone", cjk.get()}};
  if (mixed) fonts.emplace_back("Latin and CJK faces", mixed.get());
  for (const auto& [name, font] : fonts) {
    for (const std::string& text : Texts()) {
      for (int size : {18, 36, 61}) {
        SCOPED_TRACE(std::string(name) + ": \"" + text + "\" at " + std::to_string(size));
        const Difference difference = Compare(*font, text, size);
        EXPECT_LE(difference.share, 0.001);
        EXPECT_LE(difference.largest, 8);
      }
    }
  }
}

TEST_F(GlyphLineTest, EachRunTakesItsFaceAndTheLineDrawsFromOneTexture) {
  if (!mixed) GTEST_SKIP() << "no Latin face at " << ATELIER_LATIN_FONT_FILE;
  const std::string text = "Start 开始";
  const GlyphLine line = mixed->LayOutGlyphs(text, 30);
  ASSERT_EQ(line.glyphs.size(), 7u) << "five letters and two ideographs; the space has no ink";
  EXPECT_EQ(line.textures.size(), 1u);
  // A glyph refers to its texture by plain pointer, while the line's `textures` holds the owning
  // one.
  for (const LineGlyph& glyph : line.glyphs) EXPECT_EQ(glyph.texture, line.textures[0].get());
  for (std::size_t i = 1; i < line.glyphs.size(); ++i) EXPECT_GT(line.glyphs[i].x, line.glyphs[i - 1].x);
  EXPECT_EQ(line.width, mixed->MeasureWidth(text, 30));
  // Each run's glyphs where its face alone sets them, from where the run starts.
  auto latin = TtfFont::Open(ATELIER_LATIN_FONT_FILE);
  ASSERT_TRUE(latin);
  const std::vector<GlyphRun> runs = mixed->Runs(text);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].face, RunFace::Latin);
  EXPECT_EQ(runs[1].face, RunFace::Cjk);
  std::size_t next = 0;
  int runX = 0;
  for (const GlyphRun& run : runs) {
    const std::string piece = text.substr(run.begin, run.end - run.begin);
    // Both faces are opened on their own, so the expected positions do not come from the font
    // under test.
    TtfFont& face = run.face == RunFace::Latin ? *latin : *cjk;
    const GlyphLine alone = face.LayOutGlyphs(piece, 30);
    // A face alone places glyphs from its own ascent, the mixed line from the shared one. With
    // ascents of 30 and 24, for example, the glyphs sit 6 rows lower, plus the rows the line has
    // above it.
    const int dy = line.above + mixed->Ascent(30) - face.Ascent(30);
    for (const LineGlyph& glyph : alone.glyphs) {
      // Stops the test before the index below could run past the end if the mixed line has fewer
      // glyphs than its runs.
      ASSERT_LT(next, line.glyphs.size());
      SCOPED_TRACE(piece + " glyph " + std::to_string(next));
      EXPECT_EQ(line.glyphs[next].source.width, glyph.source.width);
      EXPECT_EQ(line.glyphs[next].source.height, glyph.source.height);
      EXPECT_EQ(line.glyphs[next].x, runX + glyph.x);
      EXPECT_EQ(line.glyphs[next].y, dy + glyph.y);
      ++next;
    }
    // The next run starts after the measured width, not after the last ink, so that spaces count
    // although they have no glyph.
    runX += face.MeasureWidth(piece, 30);
  }
  // Every glyph of the mixed line was matched, so none is left over after the last run.
  EXPECT_EQ(next, line.glyphs.size());
}

TEST_F(GlyphLineTest, ALineOfKnownGlyphsAddsNothingToTheAtlas) {
  // Puts all ten digits and the letters of "coins" into the atlas at size 24. "9081 coins" needs
  // nothing beyond these, and the later "!" is the single new glyph.
  cjk->LayOutGlyphs("1234567890 coins", 24);
  const std::size_t glyphs = cjk->atlas().glyphCount();
  const GlyphLine line = cjk->LayOutGlyphs("9081 coins", 24);
  EXPECT_EQ(cjk->atlas().glyphCount(), glyphs);
  ASSERT_FALSE(line.textures.empty());
  cjk->LayOutGlyphs("9081 coins!", 24);
  EXPECT_EQ(cjk->atlas().glyphCount(), glyphs + 1) << "only the new glyph";
  // An unchanged generation means the atlas did not start over in between, so the earlier line's
  // glyphs are still those of the current atlas.
  EXPECT_EQ(line.generation, cjk->glyphGeneration());
}

}  // namespace
}  // namespace platform
