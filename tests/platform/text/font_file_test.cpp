/*
 * Checks that opening a font file exposes exactly the bytes written to it, and that a missing
 * path, an empty file or a directory gives null with a message containing the path.
 */
#include "platform/text/font_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/fs/file_io.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

TEST(FontFileTest, GivesTheFileBytes) {
  testsupport::TempDir dir;
  const std::string path = dir.str() + "/face.ttf";
  const char raw[] = "\x00\x01\x00\x00 not really a font";
  // The length is given because the data starts with a zero byte, which would end a plain C string
  // at once. Minus one drops the literal's terminating null.
  const std::string bytes(raw, sizeof(raw) - 1);
  ASSERT_TRUE(WriteFileAtomic(path, bytes));
  std::string error;
  auto file = FontFile::Open(path, &error);
  ASSERT_TRUE(file) << error;
  ASSERT_EQ(file->size(), bytes.size());
  EXPECT_EQ(std::memcmp(file->data(), bytes.data(), bytes.size()), 0);
}

TEST(FontFileTest, MissingOrEmptyFileIsAnErrorNamingIt) {
  testsupport::TempDir dir;
  const std::string empty = dir.str() + "/empty.ttf";
  ASSERT_TRUE(WriteFileAtomic(empty, std::string()));
  for (const std::string& path : {dir.str() + "/missing.ttf", empty, dir.str()}) {
    std::string error;
    EXPECT_EQ(FontFile::Open(path, &error), nullptr) << path;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace platform
