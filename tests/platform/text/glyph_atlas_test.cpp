// The glyph atlas: each glyph drawn once, written where its page changes and nowhere else, a
// new page when one is full and a fresh start (a new generation) past the last page.
#include "platform/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace platform {
namespace {

// A solid square with offsets that follow from its side: Square(10) has left 2 and top 10 - 3 = 7,
// the numbers the cell checks start from.
GlyphFace::Bitmap Square(int side, std::uint8_t coverage = 200) {
  GlyphFace::Bitmap bitmap;
  bitmap.width = bitmap.height = side;
  bitmap.left = 2;
  bitmap.top = side - 3;
  bitmap.coverage.assign(static_cast<std::size_t>(side) * side, coverage);
  return bitmap;
}

// Pixels are stored row by row at four bytes each, alpha last, so (x, y) is at (y * width + x) * 4
// + 3.
std::uint8_t AlphaAt(const Texture& page, int x, int y) {
  return page.pixels()[(static_cast<std::size_t>(y) * page.width() + x) * 4 + 3];
}

TEST(GlyphAtlasTest, AGlyphIsDrawnOnceAndItsCellHoldsItWithATransparentBorder) {
  GlyphAtlas atlas(64, 2);
  const std::uint32_t face = atlas.NewFaceId();
  int drawn = 0;
  auto draw = [&] {
    ++drawn;
    return Square(10);
  };
  const GlyphAtlas::Entry first = atlas.Get({face, 42, 20}, draw);
  ASSERT_TRUE(first.page);
  const GlyphAtlas::Entry again = atlas.Get({face, 42, 20}, draw);
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(again.page, first.page);
  EXPECT_EQ(again.cell, first.cell);
  // Another size, face or glyph is another picture.
  atlas.Get({face, 42, 21}, draw);
  atlas.Get({atlas.NewFaceId(), 42, 20}, draw);
  // Three draws: the first call, the new size and the new face. The repeated key was answered
  // without calling draw.
  EXPECT_EQ(drawn, 3);

  // The border widens the cell on both sides, so the picture starts b further left (2 - b) and b
  // higher. The top offset counts upwards and therefore grows to 7 + b.
  const int b = GlyphAtlas::kBorder;
  EXPECT_EQ(first.cell.width, 10 + 2 * b);
  EXPECT_EQ(first.left, 2 - b);
  EXPECT_EQ(first.top, 7 + b);
  const Texture& page = *first.page;
  EXPECT_EQ(AlphaAt(page, first.cell.x, first.cell.y), 0) << "border";
  EXPECT_EQ(AlphaAt(page, first.cell.x + b, first.cell.y + b), 200) << "ink";
  // Row 5 crosses the inked square, so the zero here comes from the right border and not from the
  // empty rows above the glyph.
  EXPECT_EQ(AlphaAt(page, first.cell.x + first.cell.width - 1, first.cell.y + 5), 0) << "border";
  EXPECT_EQ(page.pixels()[(static_cast<std::size_t>(first.cell.y + b) * page.width() + first.cell.x + b) * 4],
            255)
      << "glyphs are white, tinted when drawn";
}

TEST(GlyphAtlasTest, OnlyTheCellsOfNewGlyphsAreDueForUpload) {
  GlyphAtlas atlas(64, 2);
  const std::uint32_t face = atlas.NewFaceId();
  const GlyphAtlas::Entry a = atlas.Get({face, 1, 20}, [] { return Square(10); });
  // This refers to the texture the atlas itself writes to, so resetting its upload state here is
  // what the next Get works on.
  Texture& page = *a.page;
  // As the device leaves a page after uploading it.
  page.needsUpload = false;
  page.dirtyRegions.clear();
  atlas.Get({face, 1, 20}, [] { return Square(10); });
  EXPECT_FALSE(page.needsUpload) << "a known glyph writes nothing";
  const GlyphAtlas::Entry b = atlas.Get({face, 2, 20}, [] { return Square(10); });
  // The second glyph must share the page, or the checks below would look at a texture that was
  // never written.
  ASSERT_EQ(b.page.get(), &page);
  EXPECT_TRUE(page.needsUpload);
  ASSERT_EQ(page.dirtyRegions.size(), 1u);
  EXPECT_EQ(page.dirtyRegions[0], b.cell);
}

TEST(GlyphAtlasTest, AFullPageOpensAnotherAndPastTheLastTheAtlasStartsOver) {
  // 64 pixel pages take four 20 pixel glyphs (22 with the border) each.
  GlyphAtlas atlas(64, 2);
  // Two cells side by side need 44 pixels and three need 66, so a 64 pixel page holds two rows of
  // two. Eight glyphs fill both allowed pages exactly, without starting over.
  const std::uint32_t face = atlas.NewFaceId();
  std::vector<GlyphAtlas::Entry> entries;
  for (std::uint32_t glyph = 0; glyph < 8; ++glyph)
    entries.push_back(atlas.Get({face, glyph, 30}, [] { return Square(20); }));
  EXPECT_EQ(atlas.pageCount(), 2u);
  EXPECT_EQ(atlas.generation(), 0u);
  EXPECT_EQ(entries[0].page, entries[3].page);
  EXPECT_NE(entries[3].page, entries[4].page);

  int drawn = 0;
  // With both pages full there is no room for a ninth glyph, so the atlas forgets all eight,
  // counts the generation up and begins again with one page holding just this glyph.
  const GlyphAtlas::Entry ninth = atlas.Get({face, 8, 30}, [&] {
    ++drawn;
    return Square(20);
  });
  EXPECT_EQ(atlas.generation(), 1u);
  EXPECT_EQ(atlas.pageCount(), 1u);
  EXPECT_EQ(atlas.glyphCount(), 1u);
  EXPECT_NE(ninth.page, entries[0].page) << "old pages stay as they were for what still draws them";
  // The entry still holds its page after the restart. One pixel in from the cell's corner is past
  // the border and must still be ink.
  EXPECT_EQ(AlphaAt(*entries[0].page, entries[0].cell.x + 1, entries[0].cell.y + 1), 200);
  atlas.Get({face, 0, 30}, [&] {
    ++drawn;
    return Square(20);
  });
  EXPECT_EQ(drawn, 2) << "glyphs of the old generation are drawn again";
}

TEST(GlyphAtlasTest, GlyphsWithoutInkOrLargerThanAPageTakeNoRoom) {
  testsupport::LogCapture log;
  GlyphAtlas atlas(64, 2);
  const std::uint32_t face = atlas.NewFaceId();
  EXPECT_FALSE(atlas.Get({face, 3, 20}, [] { return GlyphFace::Bitmap{}; }).page) << "a space";
  // An empty bitmap must not even open the first page.
  EXPECT_EQ(atlas.pageCount(), 0u);
  EXPECT_TRUE(log.lines().empty());
  // A 70 pixel square cannot fit a 64 pixel page however empty it is. The caller gets an entry
  // without a page, and one line is logged.
  EXPECT_FALSE(atlas.Get({face, 4, 400}, [] { return Square(70); }).page);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("larger than"), std::string::npos) << log.lines()[0];
  EXPECT_TRUE(atlas.Get({face, 5, 20}, [] { return Square(10); }).page) << "the atlas still works";
}

}  // namespace
}  // namespace platform
