// Storing chosen sprites of a packed bundle raw: the pictures and their placement must come out
// exactly as packed, only the named sprites change encoding, and a failed request leaves the
// file alone.
#include "pack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bundle/sprite_bundle_writer.h"

namespace {

namespace fs = std::filesystem;
using platform::SpriteEncoding;

// Byte i holds (i * 13 + seed) modulo 256: with seed 1 the bytes run 1, 14, 27, 40, and byte 20 is
// 261 - 256 = 5. Each sprite has its own seed, so swapped or shifted pixels show up.
platform::RgbaImage Pattern(int w, int h, int seed) {
  platform::RgbaImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (std::size_t i = 0; i < img.pixels.size(); ++i)
    img.pixels[i] = static_cast<std::uint8_t>(i * 13 + seed);
  return img;
}

// A file that cannot be opened gives an empty list, not an error.
std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StoreSpritesRawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process ID and test name keep tests that run at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() / ("atelier-pack-test-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    file_ = (dir_ / "common.bytes").string();
    // A background, a trimmed title with its pivot off-centre and a sprite already raw.
    sprites_ = {{"start_bg", Pattern(64, 36, 1), 0.5f, 0.5f, 0, 0, 0, 0, SpriteEncoding::kPng},
                {"title", Pattern(30, 8, 2), 0.1f, 1.25f, 5, 2, 40, 12, SpriteEncoding::kPng},
                {"dot", Pattern(1, 1, 3), 0.f, 0.f, 0, 0, 0, 0, SpriteEncoding::kRawRgba}};
    std::string error;
    ASSERT_TRUE(platform::WriteSpriteBundle(file_, sprites_, &error)) << error;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::string file_;
  std::vector<platform::SpriteToWrite> sprites_;
};

TEST_F(StoreSpritesRawTest, NamedSpritesTurnRawAndEverySpriteKeepsItsPixelsAndPlace) {
  std::string error;
  ASSERT_TRUE(pack::StoreSpritesRaw(file_, {"start_bg", "title"}, &error)) << error;
  const auto once = Bytes(file_);
  // Again over the result: nothing left to change.
  ASSERT_TRUE(pack::StoreSpritesRaw(file_, {"start_bg", "title"}, &error)) << error;
  // Compared byte for byte, so a second run may not even reorder the file.
  EXPECT_EQ(Bytes(file_), once);

  auto bundle = platform::ReadSpriteBundle(file_);
  ASSERT_TRUE(bundle);
  // The loop below pairs sprites by index, so it also demands that their order is kept.
  ASSERT_EQ(bundle->sprites.size(), sprites_.size());
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    const platform::SpriteToWrite& packed = sprites_[i];
    const platform::SpriteEntry& e = bundle->sprites[i];
    SCOPED_TRACE(packed.name);
    EXPECT_EQ(e.name, packed.name);
    EXPECT_EQ(e.encoding, SpriteEncoding::kRawRgba);  // the two named, and the one raw already
    EXPECT_EQ(e.width, packed.image.width);
    EXPECT_EQ(e.height, packed.image.height);
    EXPECT_EQ(e.offset_x, packed.offset_x);
    EXPECT_EQ(e.offset_y, packed.offset_y);
    // A canvas size of 0 stands for the image's own: "start_bg" reads back as 64 x 36, while
    // "title" keeps its 40 x 12 around a 30 x 8 picture.
    EXPECT_EQ(e.canvas_width, packed.canvas_width > 0 ? packed.canvas_width : packed.image.width);
    EXPECT_EQ(e.canvas_height, packed.canvas_height > 0 ? packed.canvas_height : packed.image.height);
    EXPECT_FLOAT_EQ(e.pivot_x, packed.pivot_x);
    EXPECT_FLOAT_EQ(e.pivot_y, packed.pivot_y);
    auto pixels = platform::DecodeSprite(*bundle, e);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->pixels, packed.image.pixels);
  }
}

TEST_F(StoreSpritesRawTest, OtherSpritesStayPng) {
  std::string error;
  ASSERT_TRUE(pack::StoreSpritesRaw(file_, {"start_bg"}, &error)) << error;
  auto bundle = platform::ReadSpriteBundle(file_);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Find("start_bg")->encoding, SpriteEncoding::kRawRgba);
  EXPECT_EQ(bundle->Find("title")->encoding, SpriteEncoding::kPng);
}

TEST_F(StoreSpritesRawTest, FailuresNameTheFileAndLeaveItAlone) {
  const auto before = Bytes(file_);
  std::string error;
  // The first name is valid and the second is not, so this fails if sprites are converted and
  // written before every name has been found.
  EXPECT_FALSE(pack::StoreSpritesRaw(file_, {"start_bg", "start_bgg"}, &error));
  EXPECT_NE(error.find(file_), std::string::npos) << error;
  EXPECT_NE(error.find("\"start_bgg\""), std::string::npos) << error;
  EXPECT_EQ(Bytes(file_), before);

  // A payload that no longer decodes: nothing is rewritten around it.
  auto damaged = before;
  // XOR with 0xFF flips every bit, so the byte changes whatever it was. The distance of 200
  // depends on the sprites in SetUp; smaller pictures could move it out of the payload.
  damaged[damaged.size() - 200] ^= 0xFF;  // inside a PNG payload, ahead of the raw dot
  // The temporary stream closes at the end of this statement, so the damaged file is complete
  // before it is read.
  std::ofstream(file_, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
  // Cleared so that the previous message cannot satisfy the next search.
  error.clear();
  EXPECT_FALSE(pack::StoreSpritesRaw(file_, {"start_bg"}, &error));
  EXPECT_NE(error.find("does not decode"), std::string::npos) << error;
  // The reference is now the damaged content, since that is what the failed call found.
  EXPECT_EQ(Bytes(file_), damaged);

  const std::string missing = (dir_ / "none.bytes").string();
  error.clear();
  EXPECT_FALSE(pack::StoreSpritesRaw(missing, {"start_bg"}, &error));
  EXPECT_NE(error.find(missing), std::string::npos) << error;
  // A failed request must not leave a new file behind either.
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
