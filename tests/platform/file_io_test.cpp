#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/fs/file_io.h"
#include "support/temp_dir.h"

namespace {

TEST(FileIo, AtomicWriteReplacesAndLeavesNoTemporaryFiles) {
  testsupport::TempDir dir;
  const std::string file = dir.str() + "/save.data";
  ASSERT_TRUE(platform::WriteFileAtomic(file, std::string("first")));
  ASSERT_TRUE(platform::WriteFileAtomic(file, std::string("second")));
  EXPECT_EQ(platform::ReadFileText(file).value(), "second");
  EXPECT_EQ(platform::ListFiles(dir.str()), std::vector<std::string>{"save.data"});
}

TEST(FileIo, FailedWriteKeepsTheEarlierFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  testsupport::TempDir dir;
  const std::string file = dir.str() + "/save.data";
  ASSERT_TRUE(platform::WriteFileAtomic(file, std::string("kept")));
  ::chmod(dir.str().c_str(), 0555);
  platform::FileResult result = platform::WriteFileAtomic(file, std::string("lost"));
  ::chmod(dir.str().c_str(), 0755);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find(dir.str()), std::string::npos);
  EXPECT_EQ(platform::ReadFileText(file).value(), "kept");
}

TEST(FileIo, WriteIntoMissingFolderFailsWithTheNameInTheError) {
  testsupport::TempDir dir;
  platform::FileResult result = platform::WriteFileAtomic(dir.str() + "/none/x.data", std::string("x"));
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("/none/"), std::string::npos);
}

TEST(FileIo, ReadingAMissingFileReportsIt) {
  std::string error;
  EXPECT_FALSE(platform::ReadFileBytes("/nonexistent/file.bin", &error).has_value());
  EXPECT_NE(error.find("/nonexistent/file.bin"), std::string::npos);
}

}  // namespace
