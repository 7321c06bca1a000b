#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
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

// The serial the next atomic write of this process gives its temporary file, read from the name
// a probe write creates in `dir`.
unsigned NextTemporarySerial(const std::string& dir) {
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  EXPECT_GE(watch, 0);
  ::inotify_add_watch(watch, dir.c_str(), IN_CREATE);
  EXPECT_TRUE(platform::WriteFileAtomic(dir + "/probe", std::string("p")));
  alignas(inotify_event) char buffer[4096];
  const ssize_t size = ::read(watch, buffer, sizeof buffer);
  ::close(watch);
  EXPECT_GT(size, 0);
  const auto* event = reinterpret_cast<const inotify_event*>(buffer);
  const std::string name = event->name;
  std::filesystem::remove(dir + "/probe");
  return static_cast<unsigned>(std::stoul(name.substr(name.rfind('-') + 1))) + 1;
}

// Links planted at the temporary names (and at the save itself) are never written through: the
// file outside keeps its bytes, and the save ends up a regular file of its own.
TEST(FileIo, AtomicWriteNeverFollowsAPlantedLink) {
  testsupport::TempDir dir;
  testsupport::TempDir outside;
  const std::string victim = outside.str() + "/victim";
  ASSERT_TRUE(platform::WriteFileAtomic(victim, std::string("untouched")));
  const std::string file = dir.str() + "/save.data";
  const unsigned serial = NextTemporarySerial(dir.str());
  const long pid = ::getpid();
  for (unsigned s = serial; s < serial + 3; ++s) {
    ASSERT_EQ(::symlink(victim.c_str(), platform::TemporaryFileName(file, pid, s).c_str()), 0);
  }
  ASSERT_EQ(::symlink(victim.c_str(), file.c_str()), 0);

  ASSERT_TRUE(platform::WriteFileAtomic(file, std::string("saved")));
  EXPECT_EQ(platform::ReadFileText(victim).value(), "untouched");
  struct stat info {};
  ASSERT_EQ(::lstat(file.c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(platform::ReadFileText(file).value(), "saved");
  for (unsigned s = serial; s < serial + 3; ++s) {
    EXPECT_TRUE(std::filesystem::is_symlink(platform::TemporaryFileName(file, pid, s))) << "left as found";
  }
}

// Only the exact temporary names of a gone process are removed; a running writer's file, links,
// near misses and saves stay.
TEST(FileIo, StaleTemporaryFilesOfGoneProcessesAreRemoved) {
  testsupport::TempDir dir;
  const std::string d = dir.str();
  constexpr long kGone = 99999999;  // above any process number the system hands out
  const std::string stale = platform::TemporaryFileName("BodySave_1.data", kGone, 0);
  const std::string stale2 = platform::TemporaryFileName("store.db", kGone, 17);
  const std::vector<std::string> kept = {
      "BodySave_1.data",
      platform::TemporaryFileName("BodySave_2.data", ::getpid(), 3),
      platform::TemporaryFileName("BodySave_3.data", 1, 0),  // a process that runs
      "notes.tmp",
      "BodySave_4.data.tmp12a-1",
      "BodySave_5.data.tmp99999999-",
      "BodySave_6.data.tmp-4",
      ".tmp99999999-1",
  };
  for (const std::string& name : kept)
    ASSERT_TRUE(platform::WriteFileAtomic(d + "/" + name, std::string("x")));
  ASSERT_TRUE(platform::WriteFileAtomic(d + "/" + stale, std::string("x")));
  ASSERT_TRUE(platform::WriteFileAtomic(d + "/" + stale2, std::string("x")));
  const std::string link = platform::TemporaryFileName("BodySave_7.data", kGone, 0);
  ASSERT_EQ(::symlink((d + "/BodySave_1.data").c_str(), (d + "/" + link).c_str()), 0);

  EXPECT_EQ(platform::RemoveStaleTemporaryFiles(d), (std::vector<std::string>{stale, stale2}));
  std::vector<std::string> expected = kept;
  expected.push_back(link);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(platform::ListFiles(d), expected);
  EXPECT_TRUE(platform::RemoveStaleTemporaryFiles(d + "/missing").empty());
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
