#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/fs/file_io.h"
#include "support/temp_dir.h"

namespace {

// Files of this process cannot grow past `bytes` while it is alive; a write beyond fails with
// EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = SIG_DFL;
};

TEST(FileIo, AtomicWriteReplacesAndLeavesNoTemporaryFiles) {
  testsupport::TempDir dir;
  const std::string file = dir.str() + "/save.data";
  ASSERT_TRUE(platform::WriteFileAtomic(file, std::string("first")));
  ASSERT_TRUE(platform::WriteFileAtomic(file, std::string("second")));
  EXPECT_EQ(platform::ReadFileText(file).value(), "second");
  EXPECT_EQ(platform::ListFiles(dir.str()), std::vector<std::string>{"save.data"});
}

// The faults are made so that they hold for root too (CI runs as root, and root ignores folder
// permissions): a file size limit stands for a full disk, a folder in place of the file for a
// name that cannot be replaced.
TEST(FileIo, AWriteThatRunsOutOfSpaceKeepsTheEarlierFile) {
  testsupport::TempDir dir;
  const std::string file = dir.str() + "/save.data";
  ASSERT_TRUE(platform::WriteFileAtomic(file, std::string("kept")));
  platform::FileResult result;
  {
    FileSizeLimit limit(4);
    result = platform::WriteFileAtomic(file, std::string("longer than the space left"));
  }
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("cannot write"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find(dir.str()), std::string::npos) << result.error;
  EXPECT_EQ(platform::ReadFileText(file).value(), "kept");
  EXPECT_EQ(platform::ListFiles(dir.str()), std::vector<std::string>{"save.data"});
}

TEST(FileIo, AFolderInPlaceOfTheFileIsLeftAsItWasAndReported) {
  testsupport::TempDir dir;
  const std::string folder = dir.str() + "/save.data";
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  ASSERT_TRUE(platform::WriteFileAtomic(folder + "/inside", std::string("kept")));
  platform::FileResult result = platform::WriteFileAtomic(folder, std::string("lost"));
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("cannot replace " + folder), std::string::npos) << result.error;
  EXPECT_TRUE(platform::DirectoryExists(folder));
  EXPECT_EQ(platform::ReadFileText(folder + "/inside").value(), "kept");
  EXPECT_TRUE(platform::ListFiles(dir.str()).empty());
}

TEST(FileIo, WriteIntoMissingFolderFailsWithTheNameInTheError) {
  testsupport::TempDir dir;
  platform::FileResult result = platform::WriteFileAtomic(dir.str() + "/none/x.data", std::string("x"));
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("/none/"), std::string::npos);
}

TEST(FileIo, ReadingAMissingFileReportsIt) {
  testsupport::TempDir dir;
  const std::string missing = dir.str() + "/none/file.bin";
  std::string error;
  EXPECT_FALSE(platform::ReadFileBytes(missing, &error).has_value());
  EXPECT_NE(error.find(missing), std::string::npos);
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
