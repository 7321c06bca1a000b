#include "core/asset_bundle_loader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "core/sprite_ref.h"
#include "platform/bundle/sprite_bundle.h"
#include "platform/bundle/sprite_bundle_writer.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace atelier {
namespace {

platform::SpriteToWrite Solid(const std::string& name, int width, int height) {
  platform::SpriteToWrite sprite;
  sprite.name = name;
  sprite.image.width = width;
  sprite.image.height = height;
  sprite.image.pixels.assign(static_cast<std::size_t>(width * height * 4), 200);
  return sprite;
}

class AssetBundleLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousContent_ = platform::Paths::ContentDir();
    platform::Paths::SetContentDir(content_.str());
    Write("item/1001", {Solid("1001", 2, 2)});
    Write("thumb/common", {Solid("btn_close", 4, 2), Solid("icon", 1, 1)});
    Write("thumb/dresscommon", {Solid("Hat", 3, 3)});
  }
  void TearDown() override { platform::Paths::SetContentDir(previousContent_); }

  void Write(const std::string& bundle, const std::vector<platform::SpriteToWrite>& sprites) {
    const std::string file = content_.str() + "/" + bundle + ".bytes";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::string error;
    ASSERT_TRUE(platform::WriteSpriteBundle(file, sprites, &error)) << error;
  }
  std::string File(const std::string& bundle) const { return content_.str() + "/" + bundle + ".bytes"; }

  testsupport::TempDir content_;
  std::string previousContent_;
  AssetBundleLoader loader_;
};

TEST_F(AssetBundleLoaderTest, SpriteOfAnItemIsDecodedOnceFromAFileOpenedOnce) {
  platform::SpritePtr first = loader_.GetABSprite("1001");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "1001");
  ASSERT_NE(first->texture, nullptr);
  EXPECT_EQ(first->texture->width(), 2);
  // The bundle is not read again: with its file gone the cached one still answers.
  std::filesystem::remove(File("item/1001"));
  EXPECT_EQ(loader_.GetABSprite("1001"), first);
}

// Every spelling of a bundle name is the one lower-cased file, read once and cached once.
TEST_F(AssetBundleLoaderTest, EverySpellingOfANameSharesOneBundle) {
  platform::SpritePtr hat = loader_.GetSpriteFromAB("DressCommon", "Hat");
  ASSERT_NE(hat, nullptr);
  EXPECT_TRUE(loader_.IsBundleCached("thumb/DressCommon"));
  EXPECT_TRUE(loader_.IsBundleCached("thumb/dresscommon"));
  EXPECT_EQ(AssetBundleLoader::BundleFile("thumb/DressCommon"), content_.str() + "/thumb/dresscommon.bytes");
  // Not read again under another spelling: with the file gone the cached bundle still answers.
  std::filesystem::remove(File("thumb/dresscommon"));
  EXPECT_EQ(loader_.GetSpriteFromAB("dresscommon", "Hat"), hat);
  EXPECT_EQ(loader_.GetSpriteFromAB("DRESSCOMMON", "Hat"), hat);
  EXPECT_EQ(loader_.decodedSpriteCount(), 1u);
  // Sprite names inside a bundle keep their case.
  EXPECT_EQ(loader_.GetSpriteFromAB("dresscommon", "hat"), nullptr);
}

TEST_F(AssetBundleLoaderTest, UnloadKeepsSpritesAlreadyShownAndReopensOnTheNextRequest) {
  platform::SpritePtr shown = loader_.GetSpriteFromAB("common", "btn_close");
  ASSERT_NE(shown, nullptr);
  loader_.UnloadUnUsedAtlas(false);
  EXPECT_FALSE(loader_.IsBundleCached("thumb/common"));
  ASSERT_NE(shown->texture, nullptr);
  EXPECT_EQ(shown->texture->width(), 4);
  EXPECT_FALSE(shown->texture->pixels().empty());
  // The bundle is opened again, its pixels are not decoded again.
  platform::SpritePtr again = loader_.GetSpriteFromAB("common", "btn_close");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again, shown);
  EXPECT_TRUE(loader_.IsBundleCached("thumb/common"));
}

// A screen closes (its bundles unloaded, its sprites released) and opens again: the pictures come
// back from the kept pixels, as long as the byte bound holds them; the least recently used go
// first, and what is on screen stays valid when the cache lets go of it.
TEST_F(AssetBundleLoaderTest, ReopeningAScreenReusesKeptPixelsWithinTheBound) {
  Write("thumb/scene", {Solid("a", 8, 8), Solid("b", 8, 8), Solid("c", 8, 8)});
  constexpr std::size_t kSpriteBytes = 8 * 8 * 4;
  AssetBundleLoader loader(2 * kSpriteBytes);
  platform::SpritePtr a = loader.GetSpriteFromAB("scene", "a");
  const platform::Sprite* b = loader.GetSpriteFromAB("scene", "b").get();
  loader.ReleaseUnreferenced();
  loader.UnloadUnUsedAtlas(false);
  EXPECT_EQ(loader.decodedSprites().bytes(), 2 * kSpriteBytes);
  EXPECT_EQ(loader.GetSpriteFromAB("scene", "b").get(), b);
  EXPECT_EQ(loader.GetSpriteFromAB("scene", "a"), a);
  // "b" is now the least recently used: a third picture takes its place.
  platform::SpritePtr c = loader.GetSpriteFromAB("scene", "c");
  EXPECT_EQ(loader.decodedSprites().bytes(), 2 * kSpriteBytes);
  EXPECT_EQ(loader.decodedSprites().count(), 2u);
  loader.ReleaseUnreferenced();
  loader.UnloadUnUsedAtlas(false);
  EXPECT_EQ(loader.GetSpriteFromAB("scene", "a"), a);
  EXPECT_EQ(loader.GetSpriteFromAB("scene", "c"), c);
  ASSERT_NE(loader.GetSpriteFromAB("scene", "b"), nullptr);
  EXPECT_EQ(loader.decodedSprites().bytes(), 2 * kSpriteBytes);
  // A bundle written anew is decoded anew, not answered from the old pixels.
  Write("thumb/scene", {Solid("a", 4, 4)});
  loader.UnloadUnUsedAtlas(false);
  platform::SpritePtr redrawn = loader.GetSpriteFromAB("scene", "a");
  ASSERT_NE(redrawn, nullptr);
  EXPECT_EQ(redrawn->texture->width(), 4);
  // Unloading with the objects empties what was handed out; nothing of it is handed out again.
  loader.UnloadUnUsedAtlas(true);
  EXPECT_EQ(loader.decodedSprites().count(), 0u);
  platform::SpritePtr fresh = loader.GetSpriteFromAB("scene", "a");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->texture, nullptr);
}

TEST_F(AssetBundleLoaderTest, UnloadWithObjectsEmptiesTheSpritesHandedOut) {
  platform::SpritePtr shown = loader_.GetSpriteFromAB("common", "icon");
  ASSERT_NE(shown, nullptr);
  loader_.UnloadUnUsedAtlas(true);
  EXPECT_EQ(shown->texture, nullptr);
}

TEST_F(AssetBundleLoaderTest, ReleaseForgetsOnlySpritesNobodyHolds) {
  platform::SpritePtr held = loader_.GetSpriteFromAB("common", "btn_close");
  loader_.GetSpriteFromAB("common", "icon");
  EXPECT_EQ(loader_.decodedSpriteCount(), 2u);
  loader_.ReleaseUnreferenced();
  EXPECT_EQ(loader_.decodedSpriteCount(), 1u);
  EXPECT_EQ(loader_.GetSpriteFromAB("common", "btn_close"), held);
  EXPECT_TRUE(loader_.IsBundleCached("thumb/common"));
}

// A damaged bundle is reported once however often (and under whatever spelling) it is asked
// for, and not read again; so is a sprite in a good bundle whose pixels do not decode.
TEST_F(AssetBundleLoaderTest, DamagedBundlesAndSpritesAreReportedOnceAndYieldNothing) {
  // A truncated bundle: a valid file cut in the middle of its sprite table.
  Write("thumb/broken", {Solid("a", 2, 2), Solid("b", 2, 2)});
  std::filesystem::resize_file(File("thumb/broken"), 30);
  ASSERT_TRUE(platform::WriteFileAtomic(File("thumb/foreign"), std::string("not a sprite bundle at all")));

  for (const std::string atlas : {"broken", "foreign"}) {
    std::string capitalised = atlas;
    capitalised[0] = static_cast<char>(std::toupper(capitalised[0]));
    testsupport::LogCapture log;
    for (int frame = 0; frame < 50; ++frame) {
      EXPECT_EQ(loader_.GetSpriteFromAB(frame % 2 ? atlas : capitalised, "a"), nullptr) << atlas;
    }
    EXPECT_EQ(log.lines().size(), 1u) << atlas;
    EXPECT_TRUE(log.Contains("thumb/" + atlas + ".bytes")) << atlas;
    EXPECT_FALSE(loader_.IsBundleCached("thumb/" + atlas));
    loader_.UnloadUnUsedAtlas(false);
    EXPECT_EQ(loader_.GetSpriteFromAB(atlas, "a"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u) << atlas << ": still known after an unload";
  }

  // A good table whose PNG payload is garbage: the bundle opens, the sprite does not decode.
  Write("thumb/garbled", {Solid("pic", 4, 4), Solid("fine", 1, 1)});
  std::optional<platform::SpriteBundle> table = platform::ReadSpriteBundle(File("thumb/garbled"));
  ASSERT_TRUE(table);
  const platform::SpriteEntry* pic = table->Find("pic");
  {
    std::fstream file(File("thumb/garbled"), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(pic->payload_offset + 20));
    file.write("garbage!", 8);
  }
  testsupport::LogCapture log;
  for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(loader_.GetSpriteFromAB("garbled", "pic"), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("pic"));
  EXPECT_NE(loader_.GetSpriteFromAB("garbled", "fine"), nullptr);
}

// A garment's own picture whose bundle was deleted is said once; an optional overlay is not
// looked for aloud. A bundle written later is found.
TEST_F(AssetBundleLoaderTest, AMissingRequiredItemPictureIsReportedOnce) {
  testsupport::LogCapture log;
  for (int frame = 0; frame < 30; ++frame) {
    EXPECT_EQ(loader_.GetRequiredABSprite("2002"), nullptr);
    EXPECT_EQ(loader_.GetABSprite("2002light"), nullptr);
  }
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(
      log.Contains("item sprite \"2002\" cannot be shown: its bundle item/2002 is missing or damaged"));
  EXPECT_NE(loader_.GetRequiredABSprite("1001"), nullptr);
  Write("item/2002", {Solid("2002", 1, 1)});
  EXPECT_NE(loader_.GetRequiredABSprite("2002"), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AssetBundleLoaderTest, SpriteKeepsItsPlaceOnTheFullCanvas) {
  platform::SpriteToWrite trimmed = Solid("1100", 10, 20);
  trimmed.offset_x = 30;
  trimmed.offset_y = 40;
  trimmed.canvas_width = 100;
  trimmed.canvas_height = 200;
  trimmed.pivot_x = 0.5f;  // Pixel 35 of 100 across.
  trimmed.pivot_y = 0.0f;  // Row 40 of 200 from the top.
  Write("item/1100", {trimmed});
  platform::SpritePtr sprite = loader_.GetABSprite("1100");
  ASSERT_NE(sprite, nullptr);
  EXPECT_FLOAT_EQ(sprite->fullSize.x, 100);
  EXPECT_FLOAT_EQ(sprite->fullSize.y, 200);
  EXPECT_FLOAT_EQ(sprite->trimOffset.x, 30);
  EXPECT_FLOAT_EQ(sprite->trimOffset.y, 40);
  EXPECT_FLOAT_EQ(sprite->pivot.x, 0.35f);
  EXPECT_FLOAT_EQ(sprite->pivot.y, 0.8f);
  EXPECT_FLOAT_EQ(sprite->size().x, 10);
  EXPECT_FLOAT_EQ(sprite->size().y, 20);
}

TEST_F(AssetBundleLoaderTest, LayoutSpriteReferencesPickTheBundleFamily) {
  EXPECT_EQ(ResolveSpriteRef(loader_, "item/1001"), loader_.GetABSprite("1001"));
  EXPECT_EQ(ResolveSpriteRef(loader_, "common/icon"), loader_.GetSpriteFromAB("common", "icon"));
  testsupport::LogCapture log;
  EXPECT_EQ(ResolveSpriteRef(loader_, "icon"), nullptr);
  EXPECT_TRUE(log.Contains("\"icon\""));
}

TEST_F(AssetBundleLoaderTest, TemplatesAreCachedIncludingMissingOnes) {
  std::filesystem::create_directories(content_.path() / "layouts/Panel");
  std::ofstream(content_.path() / "layouts/Panel/Plain.json") << R"({"name": "Plain"})";
  auto plain = loader_.LoadTemplate("Panel/Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(loader_.LoadTemplate("Panel/Plain"), plain);

  testsupport::LogCapture log;
  EXPECT_EQ(loader_.LoadTemplate("Panel/Missing"), nullptr);
  const std::size_t linesAfterFirst = log.lines().size();
  EXPECT_GE(linesAfterFirst, 1u);
  EXPECT_EQ(loader_.LoadTemplate("Panel/Missing"), nullptr);
  EXPECT_EQ(log.lines().size(), linesAfterFirst);

  loader_.UnloadUnUsedAtlas(false);
  EXPECT_NE(loader_.LoadTemplate("Panel/Plain"), plain);
}

}  // namespace
}  // namespace atelier
