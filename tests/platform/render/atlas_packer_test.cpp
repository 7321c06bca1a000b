// Pieces on an atlas page never overlap, stay on the page, and use its room well enough that a
// page fills before it refuses.
#include "platform/render/atlas_packer.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Places pieces until the page refuses one; every placed piece checked against the others.
long long FillAndCheck(AtlasPacker& packer, const std::vector<std::pair<int, int>>& sizes) {
  std::vector<PixelRect> placed;
  long long area = 0;
  for (const auto& [w, h] : sizes) {
    const std::optional<PixelRect> rect = packer.Place(w, h);
    if (!rect) break;
    EXPECT_EQ(rect->width, w);
    EXPECT_EQ(rect->height, h);
    EXPECT_GE(rect->x, 0);
    EXPECT_GE(rect->y, 0);
    EXPECT_LE(rect->x + w, packer.width());
    EXPECT_LE(rect->y + h, packer.height());
    for (const PixelRect& other : placed) EXPECT_FALSE(Overlap(*rect, other));
    placed.push_back(*rect);
    area += static_cast<long long>(w) * h;
  }
  EXPECT_EQ(packer.usedArea(), area);
  return area;
}

TEST(AtlasPackerTest, PacksWithoutOverlapAndFillsThePage) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> sizes;
    double minimumFill;  // Of the page, when it refuses.
  };
  std::vector<std::pair<int, int>> squares(100, {32, 32});
  std::vector<std::pair<int, int>> glyphs;
  std::vector<std::pair<int, int>> mixed;
  unsigned seed = 7;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  };
  for (int i = 0; i < 2000; ++i) glyphs.emplace_back(8 + next(20), 24 + next(6));
  for (int i = 0; i < 400; ++i) mixed.emplace_back(4 + next(60), 4 + next(i % 10 == 0 ? 120 : 30));
  const std::vector<Case> cases = {
      {"equal squares tile it", squares, 1.0},
      {"glyphs of one size", glyphs, 0.8},
      {"mixed sprites", mixed, 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtlasPacker packer(256, 256);
    const long long area = FillAndCheck(packer, c.sizes);
    EXPECT_GE(static_cast<double>(area), c.minimumFill * 256 * 256);
  }
}

TEST(AtlasPackerTest, RefusesEmptyAndOversizedPiecesAndAFullPage) {
  AtlasPacker packer(64, 32);
  EXPECT_FALSE(packer.Place(0, 4));
  EXPECT_FALSE(packer.Place(4, -1));
  EXPECT_FALSE(packer.Place(65, 4));
  EXPECT_FALSE(packer.Place(4, 33));
  EXPECT_EQ(packer.Place(64, 32), (PixelRect{0, 0, 64, 32}));
  EXPECT_FALSE(packer.Place(1, 1));
}

TEST(AtlasPackerTest, ATallPieceLeavesItsSideForShortOnes) {
  AtlasPacker packer(64, 64);
  EXPECT_EQ(packer.Place(16, 64), (PixelRect{0, 0, 16, 64}));
  // Short pieces go beside it, each as high up on the page as it fits, then leftmost.
  EXPECT_EQ(packer.Place(48, 16), (PixelRect{16, 0, 48, 16}));
  EXPECT_EQ(packer.Place(24, 16), (PixelRect{16, 16, 24, 16}));
  EXPECT_EQ(packer.Place(24, 48), (PixelRect{40, 16, 24, 48}));
  EXPECT_EQ(packer.Place(24, 32), (PixelRect{16, 32, 24, 32}));
  EXPECT_FALSE(packer.Place(1, 1));
}

}  // namespace
}  // namespace platform
