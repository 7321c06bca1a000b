#include "platform/fs/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using testsupport::ScopedEnv;

unsigned Mode(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST(PathsTest, ThePerUserDataFolderFollowsTheDesktopAndIsMadeForTheOwnerOnly) {
  testsupport::TempDir temp;
  {
    ScopedEnv xdg("XDG_DATA_HOME", (temp.str() + "/xdg/share/").c_str());
    const std::string dir = Paths::DefaultDataDir();
    EXPECT_EQ(dir, temp.str() + "/xdg/share/DollAtelier/atelier");
    EXPECT_EQ(Mode(dir), 0700u);
    EXPECT_EQ(Mode(temp.str() + "/xdg/share/DollAtelier"), 0700u);
    EXPECT_EQ(Paths::DefaultDataDir(), dir);  // Already there: the same folder again.
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", temp.str().c_str());
    EXPECT_EQ(Paths::DefaultDataDir(), temp.str() + "/.local/share/DollAtelier/atelier");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    EXPECT_EQ(Paths::DefaultDataDir(), ".");  // No home folder: the current folder.
  }
  {
    // A file where a folder must go: the current folder rather than a half-made path.
    std::FILE* file = std::fopen((temp.str() + "/blocker").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    ScopedEnv blocked("XDG_DATA_HOME", (temp.str() + "/blocker").c_str());
    EXPECT_EQ(Paths::DefaultDataDir(), ".");
  }
}

}  // namespace
}  // namespace platform
