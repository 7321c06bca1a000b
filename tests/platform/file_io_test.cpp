#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <thread>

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

// A folder where a file is expected (a save or bundle name taken by a folder) is one error, not an
// exception out of the read; pipes and large files are read to their end.
TEST(FileIo, ReadingAFolderFailsWithItsNameAndOtherFilesReadToTheirEnd) {
  testsupport::TempDir dir;
  const std::string folder = dir.str() + "/role10000.data";
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  std::string error;
  EXPECT_FALSE(platform::ReadFileBytes(folder, &error).has_value());
  EXPECT_NE(error.find(folder), std::string::npos);
  EXPECT_NE(error.find("folder"), std::string::npos);
  EXPECT_FALSE(platform::ReadFileText(folder).has_value());

  const std::string big(300 * 1024 + 7, 'x');
  const std::string file = dir.str() + "/big.bin";
  ASSERT_TRUE(platform::WriteFileAtomic(file, big));
  EXPECT_EQ(platform::ReadFileText(file).value(), big);
  EXPECT_EQ(platform::ReadFileBytes(file).value().size(), big.size());

  const std::string fifo = dir.str() + "/pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::thread writer([&] {
    std::FILE* out = std::fopen(fifo.c_str(), "w");
    if (out == nullptr) return;
    std::fputs("wait 1\n", out);
    std::fclose(out);
  });
  EXPECT_EQ(platform::ReadFileText(fifo).value_or("failed"), "wait 1\n");
  writer.join();
}

}  // namespace
