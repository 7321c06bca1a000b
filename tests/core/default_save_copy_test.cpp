/*
 * Runs the first-launch save copies against two temporary folders, one set as the content folder
 * and one as the player's data folder, with an in-memory map in place of stored flags. A test puts
 * files in either folder, lets Run drive the copy routine frame by frame, then compares the
 * player's files and the flag. Together the tests pin the copy's rules: a file the player already
 * has wins, the flag turns false only when the copy succeeded, and a false flag skips the work.
 */
#include "core/default_save_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/time/scheduler.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace atelier {
namespace {

class DefaultSaveCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    previousContent_ = platform::Paths::ContentDir();
    previousData_ = platform::Paths::DataDir();
    // Both folders are process-wide settings, so TearDown puts the old ones back; otherwise later
    // tests would keep using this test's temporary folders.
    platform::Paths::SetContentDir(shipped_.str());
    platform::Paths::SetDataDir(player_.str());
  }
  void TearDown() override {
    testsupport::ResetEngine();
    platform::Paths::SetContentDir(previousContent_);
    platform::Paths::SetDataDir(previousData_);
  }

  static void Put(const std::string& file, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    ASSERT_TRUE(platform::WriteFileAtomic(file, bytes));
  }
  std::string Shipped(const std::string& relative) const { return shipped_.str() + relative; }
  std::string Player(const std::string& relative) const { return player_.str() + relative; }
  static std::string Read(const std::string& file) {
    // A missing file becomes text that no test writes, so the comparison fails with a readable
    // message.
    return platform::ReadFileText(file).value_or("<missing>");
  }

  // The callbacks work directly on this fixture's flags_, so a value written by one run is what
  // the next run reads.
  LaunchFlags Flags() {
    return {[this](const std::string& key, bool fallback) {
              auto found = flags_.find(key);
              return found == flags_.end() ? fallback : found->second;
            },
            [this](const std::string& key, bool value) { flags_[key] = value; },
            [this](const std::string& key) { return flags_.count(key) != 0; }};
  }

  // Runs the copy to its end on the frame clock.
  void Run(DefaultSaveCopy copy) {
    platform::RoutineHandle handle =
        platform::Scheduler::Get().Start(RunDefaultSaveCopy(std::move(copy), Flags()));
    // The bound turns a routine that never ends into a failed assertion instead of a hang.
    for (int frame = 0; frame < 20 && handle.isRunning(); ++frame) testsupport::RunFrame();
    ASSERT_FALSE(handle.isRunning());
  }

  testsupport::TempDir shipped_;
  testsupport::TempDir player_;
  std::map<std::string, bool> flags_;
  std::string previousContent_;
  std::string previousData_;
};

TEST_F(DefaultSaveCopyTest, FirstRunCopiesBothPagesAndClearsTheFlag) {
  Put(Shipped("/DiaryDir/DiarySave_300002.data"), "page two");
  Put(Shipped("/DiaryDir/DiarySave_300003.data"), "page three");
  Run(DiaryPagesCopy());
  EXPECT_EQ(Read(Player("/DiaryDir/DiarySave_300002.data")), "page two");
  EXPECT_EQ(Read(Player("/DiaryDir/DiarySave_300003.data")), "page three");
  // Nothing was shipped for this folder; the copy has to create it anyway.
  EXPECT_TRUE(platform::DirectoryExists(Player("/BodyDir")));
  // at() throws if the key was never written, so this also proves that false was stored
  // explicitly.
  EXPECT_FALSE(flags_.at("IsFirstEnterDiary"));
}

TEST_F(DefaultSaveCopyTest, AFileThePlayerHasIsNeverReplaced) {
  Put(Shipped("/DiaryDir/DiarySave_300002.data"), "shipped two");
  Put(Shipped("/DiaryDir/DiarySave_300003.data"), "shipped three");
  Put(Player("/DiaryDir/DiarySave_300002.data"), "the player's own page");
  Run(DiaryPagesCopy());
  EXPECT_EQ(Read(Player("/DiaryDir/DiarySave_300002.data")), "the player's own page");
  EXPECT_EQ(Read(Player("/DiaryDir/DiarySave_300003.data")), "shipped three");
  EXPECT_FALSE(flags_.at("IsFirstEnterDiary"));
}

TEST_F(DefaultSaveCopyTest, AFailedCopyKeepsItsFlagSoTheNextLaunchTriesAgain) {
  Put(Shipped("/DiaryDir/DiarySave_300002.data"), "page two");
  {
    testsupport::LogCapture log;
    Run(DiaryPagesCopy());
    EXPECT_TRUE(log.Contains("DiarySave_300003.data"));
  }
  EXPECT_EQ(Read(Player("/DiaryDir/DiarySave_300002.data")), "page two");
  EXPECT_FALSE(platform::FileExists(Player("/DiaryDir/DiarySave_300003.data")));
  // The fallback is true, so this holds for an untouched flag as well as a stored true; a stored
  // false would make the next launch skip the copy.
  EXPECT_TRUE(Flags().GetBool("IsFirstEnterDiary", true));

  // The next launch, with the file shipped again, completes the copy.
  Put(Shipped("/DiaryDir/DiarySave_300003.data"), "page three");
  Run(DiaryPagesCopy());
  EXPECT_EQ(Read(Player("/DiaryDir/DiarySave_300003.data")), "page three");
  EXPECT_FALSE(flags_.at("IsFirstEnterDiary"));
}

TEST_F(DefaultSaveCopyTest, LaterRunsCopyNothing) {
  Put(Shipped("/DiaryDir/DiarySave_300002.data"), "page two");
  flags_["IsFirstEnterDiary"] = false;
  Run(DiaryPagesCopy());
  EXPECT_FALSE(platform::FileExists(Player("/DiaryDir/DiarySave_300002.data")));
  EXPECT_FALSE(flags_.at("IsFirstEnterDiary"));
}

TEST_F(DefaultSaveCopyTest, DiaryCharacterGoesIntoItsOwnFolder) {
  Put(Shipped("/DiaryBodyDir/DiaryBodySave_200001.data"), "character");
  Run(DiaryCharactersCopy());
  EXPECT_EQ(Read(Player("/DiaryBodyDir/DiaryBodySave_200001.data")), "character");
  EXPECT_FALSE(flags_.at("IsFirstEnterEditorDiary"));
  // The two copies keep separate flags: finishing this one must not mark the diary pages as done.
  EXPECT_EQ(flags_.count("IsFirstEnterDiary"), 0u);
}

}  // namespace
}  // namespace atelier
