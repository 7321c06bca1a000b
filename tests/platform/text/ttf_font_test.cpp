#include "platform/text/ttf_font.h"

#include <gtest/gtest.h>

#include <string>

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

std::unique_ptr<TtfFont> OpenUiFont(std::size_t cacheLines = TtfFont::kDefaultCacheLines,
                                    std::size_t faces = TtfFont::kDefaultFaces) {
  return TtfFont::Open(ATELIER_FONT_FILE, cacheLines, faces);
}

// Pixels of a rendered line with any coverage, and whether every pixel is white.
struct Coverage {
  int covered = 0;
  bool allWhite = true;
};
Coverage Inspect(const Texture& texture) {
  Coverage result;
  const auto& p = texture.pixels();
  for (std::size_t i = 0; i < p.size(); i += 4) {
    if (p[i + 3] > 0) ++result.covered;
    if (p[i] != 255 || p[i + 1] != 255 || p[i + 2] != 255) result.allWhite = false;
  }
  return result;
}

TEST(TtfFontTest, MissingOrBrokenFileGivesNullAndALineNamingIt) {
  testsupport::TempDir dir;
  const std::string missing = dir.str() + "/none/font.ttc";
  testsupport::LogCapture log;
  EXPECT_EQ(OpenTtfFont(missing), nullptr);
  EXPECT_TRUE(log.Contains(missing));
  EXPECT_EQ(OpenTtfFont(ATELIER_TEST_SOURCE_DIR "/platform/text/ttf_font_test.cpp"), nullptr);
  EXPECT_TRUE(log.Contains("ttf_font_test.cpp"));
}

TEST(TtfFontTest, MeasuresAndRendersChineseAndLatin) {
  auto font = OpenUiFont();
  ASSERT_TRUE(font);
  const int dots = font->MeasureWidth("...", 32);
  const int cjk = font->MeasureWidth("加载中", 32);
  EXPECT_GT(dots, 0);
  // Each CJK glyph is about one em wide; a missing-glyph box would be much narrower.
  EXPECT_GE(cjk, 3 * 32 * 8 / 10);
  EXPECT_LE(cjk, 3 * 32 * 12 / 10);
  EXPECT_EQ(font->MeasureWidth("加载中...", 32), cjk + dots);
  EXPECT_EQ(font->MeasureWidth("", 32), 0);
  EXPECT_GT(font->MeasureWidth("loading", 64), font->MeasureWidth("loading", 32));
  EXPECT_GE(font->LineHeight(32), 32);
  EXPECT_GT(font->Ascent(32), 0);
  EXPECT_LE(font->Ascent(32), font->LineHeight(32));

  RenderedLine line = font->RenderLine("加载中...", 32);
  ASSERT_TRUE(line.texture);
  EXPECT_EQ(line.width, cjk + dots);
  EXPECT_EQ(line.height, font->LineHeight(32));
  EXPECT_GE(line.texture->width(), line.width);
  Coverage coverage = Inspect(*line.texture);
  EXPECT_GT(coverage.covered, 200);
  EXPECT_TRUE(coverage.allWhite);
}

TEST(TtfFontTest, EmptyLineHasHeightButNoTexture) {
  auto font = OpenUiFont();
  ASSERT_TRUE(font);
  RenderedLine line = font->RenderLine("", 20);
  EXPECT_EQ(line.texture, nullptr);
  EXPECT_EQ(line.width, 0);
  EXPECT_EQ(line.height, font->LineHeight(20));
}

TEST(TtfFontTest, SizesOutsideTheRangeAreClampedNotFatal) {
  auto font = OpenUiFont();
  ASSERT_TRUE(font);
  EXPECT_EQ(font->LineHeight(0), font->LineHeight(TtfFont::kMinPixelSize));
  EXPECT_EQ(font->LineHeight(-5), font->LineHeight(TtfFont::kMinPixelSize));
  EXPECT_EQ(font->LineHeight(100000), font->LineHeight(TtfFont::kMaxPixelSize));
}

TEST(TtfFontTest, LineCacheReturnsTheSameTextureAndEvictsTheLeastRecentlyUsed) {
  auto font = OpenUiFont(2);
  ASSERT_TRUE(font);
  TexturePtr a = font->RenderLine("a", 20).texture;
  EXPECT_EQ(font->RenderLine("a", 20).texture, a);
  TexturePtr a30 = font->RenderLine("a", 30).texture;
  EXPECT_NE(a30, a);  // The size is part of the key.
  EXPECT_EQ(font->cachedLines(), 2u);

  font->RenderLine("a", 20);  // "a"@20 is now the most recent; "a"@30 the oldest.
  font->RenderLine("b", 20);
  EXPECT_EQ(font->cachedLines(), 2u);
  EXPECT_EQ(font->RenderLine("a", 20).texture, a);
  EXPECT_NE(font->RenderLine("a", 30).texture, a30);  // Evicted, rendered afresh.
}

// Faces are few and resized in place; whatever face serves a size, a line measures and draws
// exactly as on a face opened at that size alone. The sizes go up, down, repeat and alternate
// the way a text's layout and pixel sizes and a scale tween ask for them.
TEST(TtfFontTest, ResizedFacesMeasureAndDrawAsFacesOpenedAtThatSize) {
  auto shared = OpenUiFont(TtfFont::kDefaultCacheLines, 2);
  ASSERT_TRUE(shared);
  const int sizes[] = {120, 80, 40, 27, 120, 84, 56, 55, 54, 53, 80, 16, 300, 16};
  const char* texts[] = {"Doll Atelier", "加载中...", "gjpqy ÀÉ 123"};
  for (int size : sizes) {
    auto alone = OpenUiFont(TtfFont::kDefaultCacheLines, 1);
    ASSERT_TRUE(alone);
    SCOPED_TRACE("size " + std::to_string(size));
    for (const char* text : texts) {
      // Measure first on the shared font, as a layout pass does, then draw on it.
      EXPECT_EQ(shared->MeasureWidth(text, size), alone->MeasureWidth(text, size)) << text;
      EXPECT_EQ(shared->LineHeight(size), alone->LineHeight(size));
      EXPECT_EQ(shared->Ascent(size), alone->Ascent(size));
      RenderedLine a = shared->RenderLine(text, size);
      RenderedLine b = alone->RenderLine(text, size);
      ASSERT_TRUE(a.texture && b.texture);
      EXPECT_EQ(a.width, b.width);
      EXPECT_EQ(a.texture->width(), b.texture->width());
      EXPECT_EQ(a.texture->height(), b.texture->height());
      EXPECT_TRUE(a.texture->pixels() == b.texture->pixels()) << text;
    }
    EXPECT_LE(shared->openFaces(), 2u);
  }
}

TEST(TtfFontTest, OpensNoMoreFacesThanAllowed) {
  auto font = OpenUiFont(TtfFont::kDefaultCacheLines, 3);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->openFaces(), 1u);  // The size opened to check the file.
  for (int size = 10; size < 60; ++size) font->MeasureWidth("Play", size);
  EXPECT_EQ(font->openFaces(), 3u);
  EXPECT_GT(font->MeasureWidth("Play", 59), font->MeasureWidth("Play", 10));
}

TEST(TtfFontTest, CurrentFontIsInstalledAndReplaced) {
  SetCurrentFont(OpenUiFont());
  ASSERT_NE(CurrentFont(), nullptr);
  EXPECT_GT(CurrentFont()->MeasureWidth("x", 16), 0);
  SetCurrentFont(nullptr);
  EXPECT_EQ(CurrentFont(), nullptr);
}

}  // namespace
}  // namespace platform
