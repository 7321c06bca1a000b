/*
 * Writes sprite bundles into a temporary folder and reads them back, first intact, then cut short,
 * damaged or with invented header fields. ReadSpriteBundle yields the table of entries and
 * DecodeSprite turns one entry's payload into pixels, so a broken table and a broken payload are
 * tested as separate failures. Log lines are part of what is checked: a LogCapture is set up just
 * before the call under test, so lines from the preparation are not counted.
 */
#include "platform/bundle/sprite_bundle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>

#include "platform/bundle/bundle_format.h"
#include "platform/bundle/sprite_bundle_writer.h"
#include "platform/fs/file_io.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using platform::RgbaImage;
using platform::SpriteEncoding;
using platform::SpriteToWrite;

RgbaImage Pattern(int w, int h, int seed) {
  RgbaImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  // The cast keeps the low eight bits, so with seed 1 the bytes run 1, 8, 15, 22 and wrap past
  // 255.
  for (std::size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = static_cast<std::uint8_t>(i * 7 + seed);
  return img;
}

std::vector<SpriteToWrite> SampleSprites() {
  // The image lies well inside its canvas: 300 + 40 = 340 of 600 across and 120 + 60 = 180 of 1000
  // down.
  SpriteToWrite layer{"1001", Pattern(40, 60, 1), 0.25f, 0.75f, 300, 120, 600, 1000, SpriteEncoding::kPng};
  // A canvas of 0x0 means none was given; the reader is expected to report the image's own size,
  // 5x3.
  SpriteToWrite light{"2003light", Pattern(5, 3, 2), 0.5f, 0.5f, 0, 0, 0, 0, SpriteEncoding::kRawRgba};
  // This one touches the canvas limit exactly, since 9 + 1 = 10, and its name is not plain ASCII.
  SpriteToWrite unicode{"标签_1", Pattern(1, 1, 3), 0.f, 1.f, 9, 9, 10, 10, SpriteEncoding::kPng};
  return {layer, light, unicode};
}

class SpriteBundleTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (dir_.path() / name).string(); }
  std::string WriteSample(const std::string& name = "sample.bytes") {
    std::string path = PathOf(name);
    std::string error;
    EXPECT_TRUE(platform::WriteSpriteBundle(path, SampleSprites(), &error)) << error;
    return path;
  }
  // Dereferences the result unchecked, so the file must exist and be readable; callers write it
  // first.
  platform::Bytes Read(const std::string& path) { return *platform::ReadFileBytes(path); }
  // Truncation lets a test reuse one name in a loop without bytes of a longer earlier file
  // remaining at the end.
  std::string WriteBytes(const std::string& name, const platform::Bytes& bytes) {
    std::string path = PathOf(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << path;
    return path;
  }

  // GoogleTest builds a new fixture for each test, so tests do not share this folder or its file
  // names.
  testsupport::TempDir dir_;
};

TEST_F(SpriteBundleTest, RoundTripKeepsPixelsAndPlacement) {
  auto bundle = platform::ReadSpriteBundle(WriteSample());
  ASSERT_TRUE(bundle);
  auto expected = SampleSprites();
  ASSERT_EQ(bundle->sprites.size(), expected.size());
  // Entries are looked up by name, so the test does not fix the order of the table.
  for (const SpriteToWrite& want : expected) {
    const platform::SpriteEntry* e = bundle->Find(want.name);
    ASSERT_NE(e, nullptr) << want.name;
    EXPECT_EQ(e->width, want.image.width);
    EXPECT_EQ(e->height, want.image.height);
    EXPECT_FLOAT_EQ(e->pivot_x, want.pivot_x);
    EXPECT_FLOAT_EQ(e->pivot_y, want.pivot_y);
    EXPECT_EQ(e->offset_x, want.offset_x);
    EXPECT_EQ(e->offset_y, want.offset_y);
    // A canvas size of zero given to the writer comes back as the image's size, never as zero.
    EXPECT_EQ(e->canvas_width, want.canvas_width > 0 ? want.canvas_width : want.image.width);
    EXPECT_EQ(e->canvas_height, want.canvas_height > 0 ? want.canvas_height : want.image.height);
    EXPECT_EQ(e->encoding, want.encoding);
    auto pixels = platform::DecodeSprite(*bundle, *e);
    ASSERT_TRUE(pixels) << want.name;
    EXPECT_EQ(pixels->width, want.image.width);
    EXPECT_EQ(pixels->pixels, want.image.pixels) << want.name;
  }
}

TEST_F(SpriteBundleTest, MissingSpriteIsEmptyAndLogged) {
  auto bundle = platform::ReadSpriteBundle(WriteSample());
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Find("1002"), nullptr);
  testsupport::LogCapture log;
  EXPECT_FALSE(platform::DecodeSprite(*bundle, "1002"));
  // The capture starts after the Find above, so the one expected line belongs to DecodeSprite.
  EXPECT_EQ(log.Count("1002"), 1);
}

TEST_F(SpriteBundleTest, EmptyBundleIsValid) {
  std::string path = PathOf("empty.bytes");
  ASSERT_TRUE(platform::WriteSpriteBundle(path, {}));
  auto bundle = platform::ReadSpriteBundle(path);
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->sprites.empty());
}

// Cutting the file anywhere inside its table or payloads must be noticed when the table is
// read, with exactly one line naming the file.
TEST_F(SpriteBundleTest, EveryTruncationIsRejectedWithOneLine) {
  platform::Bytes full = Read(WriteSample());
  // Runs from an empty file to one that lacks just its last byte. The full length is left out
  // because that bundle is valid.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    std::string path = WriteBytes("cut.bytes", platform::Bytes(full.begin(), full.begin() + cut));
    testsupport::LogCapture log;
    EXPECT_FALSE(platform::ReadSpriteBundle(path)) << "cut at " << cut;
    EXPECT_EQ(log.lines().size(), 1u) << "cut at " << cut;
    EXPECT_EQ(log.Count("cut.bytes"), 1) << "cut at " << cut;
  }
}

TEST_F(SpriteBundleTest, ForeignAndMissingFilesAreRejectedWithOneLine) {
  // The first three samples hold at least 16 bytes, the length of a bundle header, so being too
  // short for one is not what gives them away. The last covers a file with no bytes.
  const std::vector<std::pair<std::string, platform::Bytes>> cases = {
      {"png.bytes", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0}},
      {"text.bytes",
       platform::Bytes({'[', '\n', '{', '}', '\n', ']', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '})},
      {"zero.bytes", platform::Bytes(64, 0)},
      {"empty.bytes", {}},
  };
  for (const auto& [name, bytes] : cases) {
    std::string path = WriteBytes(name, bytes);
    testsupport::LogCapture log;
    EXPECT_FALSE(platform::ReadSpriteBundle(path)) << name;
    EXPECT_EQ(log.lines().size(), 1u) << name;
    EXPECT_EQ(log.Count(name), 1) << name;
  }
  testsupport::LogCapture log;
  EXPECT_FALSE(platform::ReadSpriteBundle(PathOf("absent.bytes")));
  EXPECT_EQ(log.Count("absent.bytes"), 1);
}

// Hand-made headers whose fields claim far more than the file holds: each must be refused
// before anything of that size is allocated (the sanitizer build would report the attempt).
TEST_F(SpriteBundleTest, HeaderClaimingHugeSizesIsRejected) {
  // Each row describes one file with a single sprite. A table_size of 0 makes the loop write the
  // table's real length, 52 bytes here.
  struct Case {
    const char* what;
    std::uint32_t count, table_size, width, height, canvas;
    std::uint64_t payload_offset, payload_size;
    SpriteEncoding encoding;
  };
  const std::uint32_t kMax = 0xFFFFFFFFu;
  // In the offset row, ~0ull - 2 plus a size of 4 wraps around to 1, so a reader that merely
  // compared the sum with the file size would accept it. The raw row claims 4096 * 4096 * 4 =
  // 67108864 bytes of pixels against a payload of 4. Where a row enlarges a side, the canvas grows
  // with it, so that the image does not also stick out of its canvas.
  const Case cases[] = {
      {"count", kMax, 60, 1, 1, 1, 0, 4, SpriteEncoding::kRawRgba},
      {"table", 1, kMax, 1, 1, 1, 0, 4, SpriteEncoding::kRawRgba},
      {"width", 1, 0, kMax, 1, kMax, 0, 4, SpriteEncoding::kRawRgba},
      {"side", 1, 0, 8192, 8192, 8192, 0, 16, SpriteEncoding::kPng},
      {"offset", 1, 0, 1, 1, 1, ~0ull - 2, 4, SpriteEncoding::kRawRgba},
      {"payload", 1, 0, 1, 1, 1, 0, ~0ull, SpriteEncoding::kPng},
      {"raw", 1, 0, 4096, 4096, 4096, 0, 4, SpriteEncoding::kRawRgba},
  };
  for (const Case& c : cases) {
    // The entry is written field by field because the bundle writer works from real images and
    // could not produce these claims. The order and width of the calls are the file format itself:
    // name length, name, size, pivot, offset, canvas, encoding, payload offset and payload size.
    platform::bundle_format::ByteWriter table;
    table.U16(1);
    table.Raw("x", 1);
    table.U32(c.width);
    table.U32(c.height);
    table.F32(0.5f);
    table.F32(0.5f);
    table.I32(0);
    table.I32(0);
    table.U32(c.canvas);
    table.U32(c.canvas);
    table.U8(static_cast<std::uint8_t>(c.encoding));
    std::uint64_t payload_offset = c.payload_offset ? c.payload_offset : 16 + table.bytes().size();
    table.U64(payload_offset);
    table.U64(c.payload_size);
    // The header is 16 bytes: the four-byte tag and three 32-bit numbers, the last two being the
    // sprite count and the table length.
    platform::bundle_format::ByteWriter file;
    file.Raw("ATBN", 4);
    file.U32(1);
    file.U32(c.count);
    file.U32(c.table_size ? c.table_size : static_cast<std::uint32_t>(table.bytes().size()));
    file.Raw(table.bytes().data(), table.bytes().size());
    // The length is passed explicitly because the literal consists of zero bytes and would count
    // as empty if measured as a C string.
    file.Raw("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16);
    std::string path = WriteBytes(std::string("huge_") + c.what + ".bytes", file.bytes());
    testsupport::LogCapture log;
    EXPECT_FALSE(platform::ReadSpriteBundle(path)) << c.what;
    EXPECT_EQ(log.Count("huge_"), 1) << c.what;
  }
}

TEST_F(SpriteBundleTest, DamagedPayloadFailsOnlyThatSprite) {
  std::string path = WriteSample();
  auto bundle = platform::ReadSpriteBundle(path);
  ASSERT_TRUE(bundle);
  const platform::SpriteEntry* png = bundle->Find("1001");
  platform::Bytes bytes = Read(path);
  // Only the first 16 bytes of this sprite's payload change; the table and the other payloads stay
  // as written.
  std::memset(bytes.data() + png->payload_offset, 0x5A, 16);
  // Replaces the file that the bundle was read from, under the same name and at the same length.
  // The decode below must notice this, so it depends on payload bytes being fetched from the file
  // at decode time.
  WriteBytes("sample.bytes", bytes);
  testsupport::LogCapture log;
  EXPECT_FALSE(platform::DecodeSprite(*bundle, *png));
  EXPECT_EQ(log.Count("1001"), 1);
  EXPECT_TRUE(platform::DecodeSprite(*bundle, "2003light"));
}

// Random damage anywhere in the file: the reader either refuses the bundle with a line or hands
// out a table whose every sprite decodes or fails with a line; it never reads out of bounds.
TEST_F(SpriteBundleTest, RandomDamageNeverCrashes) {
  platform::Bytes original = Read(WriteSample());
  // A fixed seed makes the generator repeat the same sequence, so the round number in a failure is
  // enough to find the damage again.
  std::mt19937 random(20251230);
  for (int round = 0; round < 400; ++round) {
    platform::Bytes bytes = original;
    // The remainder is 0 to 3, which gives one to four writes. Two may hit the same byte or store
    // the value already there, so a round can change less than that.
    int changes = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < changes; ++i) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    std::string path = WriteBytes("damaged.bytes", bytes);
    testsupport::LogCapture log;
    auto bundle = platform::ReadSpriteBundle(path);
    if (!bundle) {
      EXPECT_EQ(log.Count("damaged.bytes"), 1) << "round " << round;
      // Without a table there are no sprites to decode.
      continue;
    }
    for (const auto& sprite : bundle->sprites) {
      // Cleared for each sprite, so that one failed decode is matched with exactly one line of its
      // own.
      log.Clear();
      auto image = platform::DecodeSprite(*bundle, sprite);
      if (image) {
        // Damaged colours may still decode, so the content is not compared; the pixel count must
        // agree with the size the table gives.
        EXPECT_EQ(image->pixels.size(), static_cast<std::size_t>(sprite.width) * sprite.height * 4);
      } else {
        EXPECT_EQ(log.lines().size(), 1u) << "round " << round;
      }
    }
  }
}

TEST_F(SpriteBundleTest, WriterRefusesBadInput) {
  auto dup = SampleSprites();
  // Repeats the whole first sprite, so two entries would answer to the name "1001".
  dup.push_back(dup.front());
  auto wrong_size = SampleSprites();
  // The 40x60 image needs 9600 bytes and now has 9599.
  wrong_size[0].image.pixels.pop_back();
  auto off_canvas = SampleSprites();
  // Now 580 + 40 = 620, which is past the canvas width of 600.
  off_canvas[0].offset_x = 580;
  auto no_name = SampleSprites();
  no_name[1].name.clear();
  const std::pair<const char*, std::vector<SpriteToWrite>> cases[] = {
      {"duplicate", dup}, {"size", wrong_size}, {"canvas", off_canvas}, {"name", no_name}};
  for (const auto& [what, sprites] : cases) {
    std::string path = PathOf(std::string("bad_") + what + ".bytes");
    std::string error;
    EXPECT_FALSE(platform::WriteSpriteBundle(path, sprites, &error)) << what;
    EXPECT_FALSE(error.empty()) << what;
    // A refusal must leave nothing behind under the target name, not even a partial bundle.
    EXPECT_FALSE(platform::FileExists(path)) << what;
  }
}

}  // namespace
