/*
 * Encodes generated images, directly and through a queue that writes them to files, and compares
 * the decoded pixels with the originals. The queue tests read files back only after the queue is
 * destroyed or WaitUntilWritten returns, because a push alone does not promise a finished file.
 * The tickets that Push returns are matched against the outcomes from TakeFinished.
 */
#include "platform/bundle/png_write_queue.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/bundle/png_codec.h"
#include "platform/fs/file_io.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// Every channel value in every position, with alpha that is neither opaque nor clear: a filter
// or a colour conversion that changed a pixel would show.
RgbaImage Pattern(int width, int height, int seed) {
  RgbaImage image;
  image.width = width;
  image.height = height;
  // The cast comes first so that the whole product is computed in std::size_t instead of int.
  image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    // The i / 4 term shifts each pixel against the one before. With seed 0 the first pixel is 0,
    // 37, 74, 111 and the second starts at 4 * 37 + 11 = 159.
    image.pixels[i] = static_cast<std::uint8_t>((i * 37 + i / 4 * 11 + static_cast<std::size_t>(seed)) % 256);
  }
  return image;
}

TEST(PngCodecTest, BothCompressionsDecodeToTheSamePixels) {
  struct Case {
    const char* name;
    PngCompression compression;
  };
  const Case cases[] = {{"small", PngCompression::kSmall}, {"fast", PngCompression::kFast}};
  for (const Case& c : cases) {
    for (auto [width, height] : {std::pair{1, 1}, std::pair{37, 5}, std::pair{320, 180}}) {
      const RgbaImage image = Pattern(width, height, width);
      std::string error;
      auto png = EncodePng(image, &error, c.compression);
      ASSERT_TRUE(png) << c.name << ": " << error;
      auto decoded = DecodePng(png->data(), png->size(), kMaxSpriteSide, &error);
      ASSERT_TRUE(decoded) << c.name << ": " << error;
      EXPECT_EQ(decoded->width, width) << c.name;
      EXPECT_EQ(decoded->height, height) << c.name;
      EXPECT_EQ(decoded->pixels, image.pixels) << c.name << " " << width << "x" << height;
    }
    RgbaImage broken = Pattern(4, 4, 0);
    // A 4x4 image needs 64 bytes; with 63 the encoder must refuse it, and must cope with a null
    // error pointer while doing so.
    broken.pixels.pop_back();
    EXPECT_FALSE(EncodePng(broken, nullptr, c.compression)) << c.name;
  }
}

TEST(PngWriteQueueTest, TheDestructorWritesEveryQueuedFileWhole) {
  testsupport::TempDir dir;
  std::map<std::string, RgbaImage> wanted;
  {
    // More files than places in the queue: Push waits for the worker instead of dropping any.
    PngWriteQueue queue(PngCompression::kFast, 2);
    for (int i = 0; i < 7; ++i) {
      const std::string path = dir.str() + "/frame" + std::to_string(i) + ".png";
      wanted[path] = Pattern(640, 360, i);
      // Tickets count up from 1 in push order. The image also stays in the map for the comparison
      // after the queue is gone.
      EXPECT_EQ(queue.Push(path, wanted[path]), static_cast<std::uint64_t>(i + 1));
    }
  }
  for (const auto& [path, image] : wanted) {
    auto read = ReadPngFile(path);
    ASSERT_TRUE(read) << path;
    EXPECT_EQ(read->pixels, image.pixels) << path;
  }
  // The files are renamed into place: no temporary is left beside them.
  EXPECT_EQ(ListFiles(dir.str()).size(), wanted.size());
}

TEST(PngWriteQueueTest, OutcomesComeBackInOrderWithTheFailuresNamed) {
  testsupport::TempDir dir;
  PngWriteQueue queue(PngCompression::kSmall);
  const std::string good = dir.str() + "/good.png";
  // The folder "missing" is never created, so this write has to fail.
  const std::string bad = dir.str() + "/missing/bad.png";
  const std::string after = dir.str() + "/after.png";
  EXPECT_EQ(queue.unreported(), 0u);
  const auto first = queue.Push(good, Pattern(16, 16, 1));
  const auto second = queue.Push(bad, Pattern(16, 16, 2));
  const auto third = queue.Push(after, Pattern(16, 16, 3));
  queue.WaitUntilWritten();
  // Written files still count as unreported until TakeFinished hands their outcomes over.
  EXPECT_EQ(queue.unreported(), 3u);
  auto outcomes = queue.TakeFinished();
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(outcomes[0].ticket, first);
  EXPECT_EQ(outcomes[0].error, "");
  EXPECT_EQ(outcomes[1].ticket, second);
  EXPECT_EQ(outcomes[1].path, bad);
  // Looking for the folder alone lets the error name either the final file or a temporary one
  // beside it.
  EXPECT_NE(outcomes[1].error.find(dir.str() + "/missing/"), std::string::npos) << outcomes[1].error;
  EXPECT_EQ(outcomes[2].ticket, third);
  EXPECT_EQ(outcomes[2].error, "");
  EXPECT_TRUE(ReadPngFile(good));
  // The failure in the middle must not stop the file queued after it.
  EXPECT_TRUE(ReadPngFile(after));
  EXPECT_FALSE(FileExists(bad));
  // Each outcome is handed out once, so a second call finds nothing.
  EXPECT_TRUE(queue.TakeFinished().empty());
  EXPECT_EQ(queue.unreported(), 0u);
}

}  // namespace
}  // namespace platform
