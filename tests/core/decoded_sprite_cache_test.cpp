#include "core/decoded_sprite_cache.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace atelier {
namespace {

platform::SpritePtr Picture(int width, int height) {
  return platform::MakeSprite(platform::Texture::FromRgba(
      width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 0)));
}

TEST(DecodedSpriteCacheTest, LetsTheLeastRecentlyUsedGoFirstAndNeverPassesTheBound) {
  DecodedSpriteCache cache(3 * 400);  // Three 10x10 pictures.
  cache.Put("a", Picture(10, 10));
  cache.Put("b", Picture(10, 10));
  cache.Put("c", Picture(10, 10));
  ASSERT_NE(cache.Find("a"), nullptr);  // "b" is now the least recently used.
  cache.Put("d", Picture(10, 10));
  EXPECT_EQ(cache.KeysByRecentUse(), (std::list<std::string>{"d", "a", "c"}));
  EXPECT_EQ(cache.bytes(), 3u * 400u);

  // A bigger picture makes room by as many as it needs, oldest first.
  cache.Put("wide", Picture(20, 10));
  EXPECT_EQ(cache.KeysByRecentUse(), (std::list<std::string>{"wide", "d"}));
  EXPECT_EQ(cache.bytes(), 1200u);

  // Putting a key again replaces it and counts it once.
  cache.Put("d", Picture(5, 5));
  EXPECT_EQ(cache.KeysByRecentUse(), (std::list<std::string>{"d", "wide"}));
  EXPECT_EQ(cache.bytes(), 800u + 100u);

  // A smaller bound lets go at once; a picture bigger than the bound is not kept at all.
  cache.SetByteBound(500);
  EXPECT_EQ(cache.KeysByRecentUse(), (std::list<std::string>{"d"}));
  platform::SpritePtr huge = Picture(30, 30);
  cache.Put("huge", huge);
  EXPECT_FALSE(cache.Holds("huge"));
  EXPECT_EQ(cache.KeysByRecentUse(), (std::list<std::string>{"d"}));
  EXPECT_EQ(cache.bytes(), 100u);
}

TEST(DecodedSpriteCacheTest, ASpriteLetGoStaysValidForWhoeverHoldsIt) {
  DecodedSpriteCache cache(400);
  platform::SpritePtr shown = Picture(10, 10);
  cache.Put("shown", shown);
  cache.Put("next", Picture(10, 10));
  EXPECT_EQ(cache.Find("shown"), nullptr);
  ASSERT_NE(shown->texture, nullptr);
  EXPECT_EQ(shown->texture->width(), 10);
  EXPECT_EQ(shown.use_count(), 1);
  cache.Clear();
  EXPECT_EQ(cache.count(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
}  // namespace atelier
