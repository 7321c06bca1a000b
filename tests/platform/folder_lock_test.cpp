#include "platform/fs/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace platform {
namespace {

// Two games on one data folder overwrote each other's saves. The second process is refused while
// the first lives, and a first one killed with -9 leaves the folder free.
TEST(FolderLock, ASecondProcessIsRefusedUntilTheFirstEndsHoweverItEnds) {
  testsupport::TempDir folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    std::optional<FolderLock> lock;
    const bool held = FolderLock::TryAcquire(folder.str(), lock, nullptr) == FolderLock::Outcome::Held;
    const char answer = held ? 'y' : 'n';
    (void)!write(ready[1], &answer, 1);
    for (;;) pause();
  }
  char answer = 0;
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');

  std::optional<FolderLock> second;
  std::string error;
  EXPECT_EQ(FolderLock::TryAcquire(folder.str(), second, &error), FolderLock::Outcome::InUse);
  EXPECT_FALSE(second);
  EXPECT_EQ(error, folder.str() + ": held by another process");

  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_EQ(FolderLock::TryAcquire(folder.str(), second, &error), FolderLock::Outcome::Held);
  EXPECT_TRUE(second);
  close(ready[0]);
  close(ready[1]);
}

TEST(FolderLock, AMissingFolderCannotBeLocked) {
  testsupport::TempDir root;
  std::optional<FolderLock> lock;
  std::string error;
  EXPECT_EQ(FolderLock::TryAcquire(root.str() + "/nowhere", lock, &error), FolderLock::Outcome::Unavailable);
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
