#include "data/local_data_manager.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "base/player_notices.h"
#include "data/event_temp_data.h"
#include "data/prefs_store.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "support/file_bytes.h"
#include "support/log_capture.h"
#include "support/read_only_folder.h"
#include "support/temp_dir.h"

namespace atelier {
namespace {

using testsupport::FileBytes;

namespace fs = std::filesystem;

class LocalDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedData_ = platform::Paths::DataDir();
    savedContent_ = platform::Paths::ContentDir();
    platform::Paths::SetDataDir((root_.path() / "data").string());
    platform::Paths::SetContentDir((root_.path() / "content").string());
    fs::create_directories(root_.path() / "data/BodyDir");
    fs::create_directories(root_.path() / "data/DiaryDir");
    fs::create_directories(root_.path() / "content/DiaryDir");
  }
  void TearDown() override {
    platform::Paths::SetDataDir(savedData_);
    platform::Paths::SetContentDir(savedContent_);
  }
  fs::path DataFile(const std::string& name) const { return root_.path() / "data" / name; }

  testsupport::TempDir root_;
  std::string savedData_, savedContent_;
  LocalDataManager manager_;
};

LocalRoleData Role(int id, int items) {
  LocalRoleData role;
  role.SaveNameID = id;
  role.HairColor = "112233";
  role.NickName = "角色";
  for (int i = 0; i < items; ++i) role.RoleDataIDList().push_back(1000 + i);
  return role;
}

// An interrupted save leaves its temporary file; the next start removes it from every save
// folder and says so, and leaves everything else (the store's folder is one of them).
TEST_F(LocalDataManagerTest, StartRemovesWhatInterruptedSavesLeft) {
  fs::create_directories(root_.path() / "data/DiaryBodyDir");
  constexpr long kGone = 99999999;
  const std::vector<std::string> leftovers = {
      platform::TemporaryFileName("BodyDir/BodySave_3.data", kGone, 0),
      platform::TemporaryFileName("DiaryBodyDir/DiaryBodySave_201001.data", kGone, 2),
      platform::TemporaryFileName("DiaryDir/DiarySave_1.data", kGone, 5),
      platform::TemporaryFileName("atelier.db", kGone, 1),
  };
  for (const std::string& name : leftovers) std::ofstream(DataFile(name)) << "torn";
  ASSERT_TRUE(manager_.SaveData(Role(3, 2), "/BodyDir/BodySave_"));
  fs::create_directories(root_.path() / "data/Other");
  const fs::path elsewhere = DataFile(platform::TemporaryFileName("Other/x.data", kGone, 0));
  std::ofstream(elsewhere) << "not ours to judge";

  testsupport::LogCapture log;
  manager_.RemoveStaleTemporaryFiles();
  for (const std::string& name : leftovers) {
    EXPECT_FALSE(fs::exists(DataFile(name))) << name;
    EXPECT_EQ(log.Count(name + ", left by an interrupted save"), 1) << name;
  }
  EXPECT_TRUE(fs::exists(elsewhere));
  EXPECT_TRUE(manager_.ReadData<LocalRoleData>("BodyDir/BodySave_3.data"));
}

// A record over the item limit would be written as a file nobody can read: the save on disk stays.
TEST_F(LocalDataManagerTest, ARecordOverTheItemLimitIsNotWritten) {
  ASSERT_TRUE(manager_.SaveData(Role(3, 12), "/BodyDir/BodySave_"));
  testsupport::LogCapture log;
  EXPECT_FALSE(manager_.SaveData(Role(3, nrbf::kMaxRecordItems + 1), "/BodyDir/BodySave_"));
  EXPECT_TRUE(log.Contains("BodySave_3.data holds 10001 items, more than the 10000"));
  auto kept = manager_.ReadData<LocalRoleData>("BodyDir/BodySave_3.data");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->RoleDataIDList().size(), 12u);
  EXPECT_TRUE(manager_.SaveData(Role(3, nrbf::kMaxRecordItems), "/BodyDir/BodySave_"));
}

TEST_F(LocalDataManagerTest, SavesUnderThePrefixAndReadsBack) {
  const LocalRoleData role = Role(3, 12);
  ASSERT_TRUE(manager_.SaveData(role, "/BodyDir/BodySave_"));
  EXPECT_TRUE(fs::exists(DataFile("BodyDir/BodySave_3.data")));
  auto back = manager_.ReadData<LocalRoleData>("BodyDir/BodySave_3.data");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, role);
  EXPECT_FALSE(manager_.ReadData<LocalRoleData>("BodyDir/BodySave_4.data")) << "missing";
}

TEST_F(LocalDataManagerTest, PageKeepsBubbleTextColourAndCharacterSaveId) {
  LocalRoomData page;
  page.SaveNameID = 301001;
  LocalRoomDataItem bubble;
  bubble.type = RoomMoveType::Chat;
  bubble.ID = 4001;
  bubble.Text = "今天去公园";
  bubble.htmlColorValue = "FF0000FF";
  LocalRoomDataItem body;
  body.type = RoomMoveType::Body;
  body.SaveNameID = 201001;
  page.localRoomDataItems->push_back(bubble);
  page.localRoomDataItems->push_back(body);
  ASSERT_TRUE(manager_.SaveData(page, "/DiaryDir/DiarySave_"));
  auto back = manager_.ReadData<LocalRoomData>("/DiaryDir/DiarySave_301001.data");
  ASSERT_TRUE(back);
  ASSERT_EQ(back->localRoomDataItems->size(), 2u);
  EXPECT_EQ((*back->localRoomDataItems)[0].Text, "今天去公园");
  EXPECT_EQ((*back->localRoomDataItems)[0].htmlColorValue, "FF0000FF");
  EXPECT_EQ((*back->localRoomDataItems)[1].SaveNameID, 201001);
  EXPECT_EQ((*back->localRoomDataItems)[1].ID, 0);
}

TEST_F(LocalDataManagerTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  ASSERT_TRUE(manager_.SaveData(Role(5, 3), "/BodyDir/BodySave_"));
  testsupport::LogCapture log;
  // The folder is missing: the write fails, says so and returns false.
  EXPECT_FALSE(manager_.SaveData(Role(5, 3), "/NoSuchDir/BodySave_"));
  EXPECT_TRUE(log.Contains("Write:"));
  // A directory in the way of the file: the write fails and the old save is untouched.
  fs::create_directories(DataFile("BodyDir/BodySave_6.data"));
  EXPECT_FALSE(manager_.SaveData(Role(6, 3), "/BodyDir/BodySave_"));
  EXPECT_EQ(*manager_.ReadData<LocalRoleData>("BodyDir/BodySave_5.data"), Role(5, 3));
}

// A save killed at a random moment leaves either the old or the new file, never a broken one.
TEST_F(LocalDataManagerTest, AKilledSaveLeavesAReadableFile) {
  const LocalRoleData small = Role(8, 2);
  const LocalRoleData large = Role(8, 200000);
  ASSERT_TRUE(manager_.SaveData(small, "/BodyDir/BodySave_"));
  for (int round = 0; round < 5; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) manager_.SaveData(i % 2 ? small : large, "/BodyDir/BodySave_");
    }
    usleep(static_cast<useconds_t>(20000 + round * 7000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    auto back = manager_.ReadData<LocalRoleData>("BodyDir/BodySave_8.data");
    ASSERT_TRUE(back) << "round " << round;
    EXPECT_TRUE(*back == small || *back == large);
  }
}

TEST_F(LocalDataManagerTest, DefaultCopyUsesTheShippedFileOnlyWhenThePlayersIsMissing) {
  LocalRoomData shipped;
  shipped.SaveNameID = 300002;
  shipped.BGID = 9;
  platform::WriteFileAtomic((root_.path() / "content/DiaryDir/DiarySave_300002.data").string(),
                            nrbf::Write(shipped));
  fs::remove_all(DataFile("DiaryDir"));
  auto page = manager_.ReadDataWithDefault<LocalRoomData>("/DiaryDir/DiarySave_300002.data");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->BGID, 9);
  EXPECT_TRUE(manager_.ReadStreamingAssetData<LocalRoomData>("/DiaryDir/DiarySave_300002.data"));
  page->BGID = 12;
  ASSERT_TRUE(manager_.SaveData(*page, "/DiaryDir/DiarySave_"));
  EXPECT_EQ(manager_.ReadDataWithDefault<LocalRoomData>("/DiaryDir/DiarySave_300002.data")->BGID, 12);
  testsupport::LogCapture log;
  EXPECT_FALSE(manager_.CopyDefault("/DiaryDir/DiarySave_300009.data"));
  EXPECT_EQ(log.lines().size(), 1u);

  // A damaged copy of the player's is kept aside and the shipped page takes its place.
  std::ofstream(DataFile("DiaryDir/DiarySave_300002.data"), std::ios::binary) << "damaged";
  page = manager_.ReadDataWithDefault<LocalRoomData>("/DiaryDir/DiarySave_300002.data");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->BGID, 9);
  EXPECT_EQ(FileBytes(DataFile("DiaryDir/DiarySave_300002.data.unreadable")), "damaged");
  PlayerNotices::SetInstance(nullptr);
}

TEST_F(LocalDataManagerTest, ListingsTakeOnlyPrefixIntegerDataNames) {
  for (const char* name :
       {"DiarySave_300002.data", "DiarySave_7.data", "DiarySave_.data", "DiarySave_12a.data",
        "DiarySave_-3.data", "DiarySave_99999999999.data", "DiarySave_5.data.tmp", "XDiarySave_6.data",
        "DiarySave_+4.data", "DiarySave_ 8.data", "notes.txt"}) {
    std::ofstream(DataFile(std::string("DiaryDir/") + name)) << "x";
  }
  EXPECT_EQ(manager_.SaveIds("DiaryDir", "DiarySave_"), (std::vector<int>{7, 300002}));
  EXPECT_TRUE(manager_.SaveIds("NoSuchDir", "DiarySave_").empty());
}

// Leaving the dress panel on a damaged BodySave_10000.data used to write an empty outfit over
// it. Whatever is wrong with a save, it is moved aside, the reason is logged, the player is told,
// and the name is free for the next save.
TEST_F(LocalDataManagerTest, AnUnreadableSaveIsKeptAsideNeverOverwritten) {
  const std::vector<std::uint8_t> good = nrbf::Write(Role(10000, 5));
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;  // in the log line
  };
  const std::vector<Case> cases = {
      {"truncated", std::string(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
       "truncated data at byte"},
      {"garbage", std::string(300, 'Z'), "no stream header at byte"},
      {"empty", "", "at byte 0"},
      {"a page where a character belongs",
       [] {
         LocalRoomData page;
         page.SaveNameID = 10000;
         auto bytes = nrbf::Write(page);
         return std::string(bytes.begin(), bytes.end());
       }(),
       "LocalRoomData where LocalRoleData belongs"},
  };
  const fs::path save = DataFile("BodyDir/BodySave_10000.data");
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerNotices::SetInstance(nullptr);
    std::ofstream(save, std::ios::binary) << c.bytes;
    testsupport::LogCapture log;
    EXPECT_FALSE(manager_.ReadData<LocalRoleData>("//BodyDir/BodySave_10000.data"));
    EXPECT_FALSE(fs::exists(save));
    // Each damaged file gets its own name; the earlier ones stay as they were.
    const fs::path aside = DataFile(std::string("BodyDir/BodySave_10000.data.unreadable") +
                                    (round == 0 ? "" : "." + std::to_string(round + 1)));
    ASSERT_TRUE(fs::exists(aside)) << aside;
    EXPECT_EQ(FileBytes(aside), c.bytes);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("BodySave_10000.data could not be read ("), std::string::npos)
        << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("it is kept as " + aside.string()), std::string::npos) << log.lines()[0];
    EXPECT_EQ(PlayerNotices::Instance().posted(), std::deque<int>{PlayerNotices::kCharacterUnreadable});
    // The next save takes the free name; what was kept aside is untouched.
    ASSERT_TRUE(manager_.SaveData(Role(10000, 2), "//BodyDir/BodySave_"));
    EXPECT_EQ(FileBytes(aside), c.bytes);
    fs::remove(save);
    ++round;
  }
  EXPECT_EQ(FileBytes(DataFile("BodyDir/BodySave_10000.data.unreadable")), cases[0].bytes);
  PlayerNotices::SetInstance(nullptr);
}

// In a folder that cannot be written the damaged save cannot be moved: it stays as it is, and
// the log says so.
TEST_F(LocalDataManagerTest, AnUnreadableSaveThatCannotBeMovedIsLeftAsItIs) {
  const fs::path save = DataFile("BodyDir/BodySave_10000.data");
  std::ofstream(save, std::ios::binary) << std::string(100, 'Z');
  const int outcome = testsupport::RunWithReadOnlyFolder(DataFile("BodyDir"), [&] {
    testsupport::LogCapture log;
    const bool read = manager_.ReadData<LocalRoleData>("BodyDir/BodySave_10000.data").has_value();
    const bool logged = log.Contains("cannot be moved aside") && log.Contains("it is left as it is");
    const bool refused = !manager_.SaveData(Role(10000, 1), "/BodyDir/BodySave_");
    const bool told =
        PlayerNotices::Instance().posted() == std::deque<int>{PlayerNotices::kCharacterUnreadable};
    return !read && logged && refused && told ? 0 : 1;
  });
  if (outcome == testsupport::kCannotMakeReadOnly) GTEST_SKIP() << "no read-only folder to be had here";
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(FileBytes(save), std::string(100, 'Z'));
  EXPECT_FALSE(fs::exists(DataFile("BodyDir/BodySave_10000.data.unreadable")));
}

// A store that was reset (or plays on defaults) must not hand out the ID of a character or page
// already on disk: the new record would replace it when saved.
TEST_F(LocalDataManagerTest, NewSaveIdsSkipFilesOnDiskAndAdvanceTheCounter) {
  struct Case {
    const char* name;
    std::optional<int> storedCounter;  // empty: a fresh or reset store (default counter)
    std::vector<int> onDisk;
    std::vector<int> expected;  // IDs of three new records in a row
  };
  const std::vector<Case> characters = {
      {"fresh store, no files", std::nullopt, {}, {201001, 201002, 201003}},
      {"reset store, files from before", std::nullopt, {201001, 201002}, {201003, 201004, 201005}},
      {"a gap among the files is not reused below the counter",
       201004,
       {201001, 201003},
       {201005, 201006, 201007}},
      {"files above the counter are skipped one by one", 201000, {201001, 201003}, {201002, 201004, 201005}},
      {"the shipped characters are below the counter",
       std::nullopt,
       {20000, 200001},
       {201001, 201002, 201003}},
  };
  int run = 0;
  for (const Case& c : characters) {
    SCOPED_TRACE(c.name);
    fs::remove_all(DataFile("DiaryBodyDir"));
    fs::create_directories(DataFile("DiaryBodyDir"));
    PrefsStore::SetInstance(
        std::make_unique<PrefsStore>(DataFile("prefs" + std::to_string(++run) + ".sqlite").string()));
    if (c.storedCounter) EventTempData::Instance().SetCreateNewPlayer(*c.storedCounter);
    for (int id : c.onDisk) ASSERT_TRUE(manager_.SaveData(Role(id, 1), "/DiaryBodyDir/DiaryBodySave_"));
    std::vector<int> given;
    for (int i = 0; i < 3; ++i) {
      given.push_back(manager_.NewDiaryBodySaveID());
      // Saved at once, as a player who makes three characters in a row.
      ASSERT_TRUE(manager_.SaveData(Role(given.back(), 1), "/DiaryBodyDir/DiaryBodySave_"));
    }
    EXPECT_EQ(given, c.expected);
    EXPECT_EQ(EventTempData::Instance().CreateNewPlayer(), c.expected.back());
  }

  // Pages: the same against "DiaryRoomCreateCount" and DiaryDir.
  PrefsStore::SetInstance(std::make_unique<PrefsStore>(DataFile("pages.sqlite").string()));
  for (int id : {301001, 301002, 301004}) {
    LocalRoomData page;
    page.SaveNameID = id;
    ASSERT_TRUE(manager_.SaveData(page, "/DiaryDir/DiarySave_"));
  }
  EXPECT_EQ(manager_.NewDiaryPageSaveID(), 301003);
  EXPECT_EQ(manager_.NewDiaryPageSaveID(), 301005) << "301003 was given out even before it is saved";
  EXPECT_EQ(EventTempData::Instance().DiaryRoomCreateCount(), 301005);
  PrefsStore::SetInstance(nullptr);
}

}  // namespace
}  // namespace atelier

namespace atelier {
namespace {

TEST(ShippedSavesTest, EveryShippedDefaultReadsAsItsClass) {
  const std::string saved = platform::Paths::ContentDir();
  platform::Paths::SetContentDir(ATELIER_DATA_DIR);
  LocalDataManager manager;
  int found = 0;
  for (const char* role :
       {"/BodyDir/BodySave_0.data", "/BodyDir/BodySave_10000.data", "/DiaryBodyDir/DiaryBodySave_20000.data",
        "/DiaryBodyDir/DiaryBodySave_200001.data"}) {
    if (!platform::FileExists(LocalDataManager::ContentPath(role))) continue;
    ++found;
    EXPECT_TRUE(manager.ReadStreamingAssetData<LocalRoleData>(role)) << role;
  }
  for (const char* page : {"/DiaryDir/DiarySave_300002.data", "/DiaryDir/DiarySave_300003.data"}) {
    if (!platform::FileExists(LocalDataManager::ContentPath(page))) continue;
    ++found;
    EXPECT_TRUE(manager.ReadStreamingAssetData<LocalRoomData>(page)) << page;
  }
  platform::Paths::SetContentDir(saved);
  if (found == 0) GTEST_SKIP() << "the content pack has not been built";
}

}  // namespace
}  // namespace atelier
