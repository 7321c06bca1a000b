/*
 * Checks how the folder for photos is chosen. Parsing of the user-dirs text is tested on its own,
 * then the search order is tested by adding one source at a time to an Environment value, so the
 * real environment of the machine plays no part. An override set by SetOverride stands above that
 * search and is process-wide, so a test that sets one has to clear it.
 */
#include "share/photo_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace atelier {
namespace {

// The accepted value is quoted and is either absolute or starts with $HOME as a whole path part,
// so $HOMEWORK is refused. Spaces and a carriage return around the entry are tolerated, and of two
// valid lines the last wins.
TEST(PhotoFolderTest, ReadsThePicturesLineOfTheUserDirsFile) {
  struct Case {
    const char* text;
    std::optional<std::string> folder;
  } cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/mia/Pictures"},
      {"# written by "
       "xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       "/home/mia/Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
      {"  XDG_PICTURES_DIR = \"$HOME/Pics\"\r\n", "/home/mia/Pics"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/mia"},
      {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/mia/B"},
      // Not the forms the file allows: ignored.
      {"#XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"relative/Pictures\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"$HOMEWORK\"\n", std::nullopt},
      {"XDG_PICTURES_DIRX=\"/x\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PhotoFolder::ParseUserDirs(c.text, "/home/mia"), c.folder) << c.text;
  }
  // Without a home folder $HOME can't be expanded, so the line gives no result instead of
  // "/Pictures".
  EXPECT_EQ(PhotoFolder::ParseUserDirs("XDG_PICTURES_DIR=\"$HOME/Pictures\"", ""), std::nullopt);
}

TEST(PhotoFolderTest, LooksUpTheVariableTheUserDirsFilePicturesAndTheDataFolderInThatOrder) {
  testsupport::TempDir dir;
  const std::string home = dir.str() + "/home";
  const std::string config = dir.str() + "/config";
  std::filesystem::create_directories(home + "/.config");
  std::filesystem::create_directories(config);
  PhotoFolder::Environment env;
  env.home = home;
  env.dataDir = dir.str() + "/data";

  // Only the last resort is not a pictures folder; the "saved" message must name that one.
  EXPECT_EQ(PhotoFolder::LocateFrom(env).folder, env.dataDir) << "nothing known: the data folder";
  EXPECT_EQ(PhotoFolder::LocateFrom(env).kind, PhotoFolder::Kind::DataFolder);
  // The plain Pictures folder is used only once it exists; until then the search went on to the
  // data folder.
  std::filesystem::create_directories(home + "/Pictures");
  EXPECT_EQ(PhotoFolder::ResolveFrom(env), home + "/Pictures");
  EXPECT_EQ(PhotoFolder::LocateFrom(env).kind, PhotoFolder::Kind::Pictures);
  std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
  EXPECT_EQ(PhotoFolder::ResolveFrom(env), home + "/Fotos")
      << "the file names a folder that is created later";
  // A configured folder replaces home/.config instead of adding to it, so the Fotos line there is
  // no longer read and the search moves on to Pictures.
  env.configHome = config;
  EXPECT_EQ(PhotoFolder::ResolveFrom(env), home + "/Pictures") << "XDG_CONFIG_HOME has no user-dirs file";
  // The trailing slash is removed from the result, so callers can append "/name" to it.
  std::ofstream(config + "/user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/shots/\"\n";
  EXPECT_EQ(PhotoFolder::ResolveFrom(env), "/srv/shots");
  env.picturesDir = "/media/photos/";
  EXPECT_EQ(PhotoFolder::ResolveFrom(env), "/media/photos");
  // A relative path in the variable is skipped as if it were unset, and the user-dirs file decides
  // again.
  env.picturesDir = "not/absolute";
  EXPECT_EQ(PhotoFolder::ResolveFrom(env), "/srv/shots");
  EXPECT_EQ(PhotoFolder::LocateFrom(env).kind, PhotoFolder::Kind::Pictures);
}

TEST(PhotoFolderTest, AnOverrideWinsUntilCleared) {
  PhotoFolder::SetOverride("/tmp/atelier-photos/");
  EXPECT_EQ(PhotoFolder::Resolve(), "/tmp/atelier-photos");
  // With no kind given, an override counts as a pictures folder.
  EXPECT_EQ(PhotoFolder::Locate().kind, PhotoFolder::Kind::Pictures);
  PhotoFolder::SetOverride("/tmp/atelier-data", PhotoFolder::Kind::DataFolder);
  EXPECT_EQ(PhotoFolder::Locate().kind, PhotoFolder::Kind::DataFolder);
  PhotoFolder::SetOverride("");
  // After clearing, the result depends on the machine, so the test only rules out the first
  // override.
  EXPECT_NE(PhotoFolder::Resolve(), "/tmp/atelier-photos");
}

}  // namespace
}  // namespace atelier
