/*
 * Runs PrefsStore against a real SQLite file in a temporary directory and checks both what the
 * running game reads back and what a later run finds on disk. The fixture installs the store in
 * its process-wide slot, and dropping and reinstalling it stands in for a restart. Damage,
 * truncation and locks come from writing to the same path directly or from a second SQLite
 * connection. The later tests go through GameData and EventTempData, which keep their values in
 * that store: raw reads check the encoding, and the getters check the decoding.
 */
#include "data/prefs_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/event_center.h"
#include "base/player_notices.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/game_data.h"
#include "support/file_bytes.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace atelier {
namespace {

using testsupport::FileBytes;

class PrefsStoreTest : public ::testing::Test {
 protected:
  // The notices are reset before the store opens, because opening can itself post one, as the
  // damaged and locked file tests show. Resetting them afterwards would drop it.
  void SetUp() override {
    PlayerNotices::SetInstance(nullptr);
    Reopen();
  }
  // This runs before dir_ is destroyed, so the store is dropped ahead of its directory. The
  // listeners must go too: the event test registers lambdas that hold references to its local
  // variables, which are gone once the test body returns.
  void TearDown() override {
    PrefsStore::SetInstance(nullptr);
    PlayerNotices::SetInstance(nullptr);
    CommonData::SetInstance(nullptr);
    EventTempData::SetInstance(nullptr);
    EventCenter::Clear();
  }
  // A fresh store object over the same file, as in a new run of the game.
  PrefsStore& Reopen() {
    // The old store is dropped in a separate step because make_unique runs before SetInstance is
    // entered; with one call, both stores would be open on the file at once.
    PrefsStore::SetInstance(nullptr);
    PrefsStore::SetInstance(std::make_unique<PrefsStore>(Path()));
    // GameData caches some values, such as music off, so it has to go as well, or old copies would
    // hide what the file holds. Fetch it again after this call.
    CommonData::SetInstance(nullptr);
    return PrefsStore::Instance();
  }
  std::string Path() const { return (dir_.path() / "prefs.sqlite").string(); }

  testsupport::TempDir dir_;
};

TEST_F(PrefsStoreTest, GettersWriteTheirDefaultExceptGetBool) {
  PrefsStore& store = PrefsStore::Instance();
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("a", 5), 5);
  EXPECT_TRUE(store.HasKey("a"));
  EXPECT_EQ(store.GetString("s", "x"), "x");
  EXPECT_TRUE(store.HasKey("s"));
  EXPECT_TRUE(store.GetBool("b", true));
  EXPECT_FALSE(store.HasKey("b"));
  // The key exists now, so the default true no longer applies. The stored 2 is compared with 1 and
  // reads as false.
  store.SetInt("b", 2);
  EXPECT_FALSE(store.GetBool("b", true)) << "only exactly 1 is true";
  store.SetBool("b", true);
  EXPECT_TRUE(store.GetBool("b", false));
}

TEST_F(PrefsStoreTest, ListsAppendWithoutDuplicateChecks) {
  PrefsStore& store = PrefsStore::Instance();
  EXPECT_TRUE(store.GetIntList("DressItem").empty());
  store.SetList("DressItem", 7);
  store.SetList("DressItem", 7);
  store.SetList("DressItem", -12);
  // The list is one comma-joined text and the second 7 is kept, so a caller that wants unique
  // entries has to check before it appends.
  EXPECT_EQ(store.TryGetString("DressItem"), "7,7,-12");
  EXPECT_EQ(store.GetIntList("DressItem"), (std::vector<int>{7, 7, -12}));
  testsupport::LogCapture log;
  // The pieces that are numbers, 1 and 3, survive a bad neighbour, and the list as a whole gets
  // one log line.
  store.SetString("Broken", "1,x,3,");
  EXPECT_EQ(store.GetIntList("Broken"), (std::vector<int>{1, 3}));
  EXPECT_EQ(log.Count("list \"Broken\""), 1);
}

TEST_F(PrefsStoreTest, EverySetIsOnDiskAtOnce) {
  PrefsStore::Instance().SetInt("CoinCount", 120);
  PrefsStore::Instance().SetString("name", "小明");
  PrefsStore::Instance().SetFloat("volume", 0.25f);
  // Another connection sees the committed values while the store is still open.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  // Reading with plain SQL also pins the layout: a table prefs with the columns key and value,
  // where a number can be read as an integer.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key='CoinCount'", -1, &query, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(query, 0), 120);
  sqlite3_finalize(query);
  sqlite3_close(db);
  PrefsStore& again = Reopen();
  EXPECT_EQ(again.GetInt("CoinCount", 0), 120);
  EXPECT_EQ(again.GetString("name"), "小明");
  EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.25f);
}

TEST_F(PrefsStoreTest, ADamagedFileIsReportedLeftAloneAndTheGameRunsOnDefaults) {
  // The store from SetUp must let go of the file before its content is replaced underneath it.
  PrefsStore::SetInstance(nullptr);
  // These bytes lack the header that starts an SQLite database, so they cannot be opened as one.
  // An empty file is a different case, tested further down.
  const std::string garbage(5000, 'Z');
  std::ofstream(Path(), std::ios::binary) << garbage;
  testsupport::LogCapture log;
  PrefsStore& store = Reopen();
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(log.Count("cannot be used ("), 1) << log.lines().front();
  EXPECT_TRUE(log.Contains("the file is kept as it is"));
  EXPECT_EQ(PlayerNotices::Instance().posted(), std::deque<int>{PlayerNotices::kProgressNotOpened});
  EXPECT_EQ(store.GetInt("CoinCount", 40), 40);
  store.SetInt("CoinCount", 41);
  EXPECT_EQ(store.GetInt("CoinCount", 40), 41) << "kept in memory";
  // The store is dropped before the bytes are compared, so a write made while closing would show
  // up as well.
  PrefsStore::SetInstance(nullptr);
  EXPECT_EQ(FileBytes(Path()), garbage);
}

// Another program holding the file: the game plays on what the file holds and writes nothing.
TEST_F(PrefsStoreTest, ALockedFileIsReportedReadAndNotWritten) {
  PrefsStore::Instance().SetInt("CoinCount", 7);
  PrefsStore::SetInstance(nullptr);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(Path().c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
      SQLITE_OK);
  testsupport::LogCapture log;
  PrefsStore& store = Reopen();
  // A locked file and a damaged one both end the persistent state, but the notice differs: here
  // the old values could still be read, so the player is told that progress is not saved, not that
  // it could not be opened.
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(log.Contains("cannot be written (database is locked); playing on its values"));
  EXPECT_EQ(store.GetInt("CoinCount", 0), 7);
  EXPECT_EQ(PlayerNotices::Instance().posted(), std::deque<int>{PlayerNotices::kProgressNotSaved});
  // This change lives in memory only. It is not queued for later: once the lock is gone, a new
  // store still reads 7.
  store.SetInt("CoinCount", 99);
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(Reopen().GetInt("CoinCount", 0), 7);
}

TEST_F(PrefsStoreTest, AChangeTheFileRefusesIsReportedKeptInMemoryAndLaterChangesStillReachTheFile) {
  PrefsStore& store = PrefsStore::Instance();
  store.SetInt("CoinCount", 7);
  store.SetInt("RoomPos", 3);
  // Unlike in the test before, the store is already open and writable when the lock arrives, so
  // single changes fail and not the opening.
  ASSERT_TRUE(store.IsPersistent());
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(Path().c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  testsupport::LogCapture log;
  store.SetInt("CoinCount", 99);
  store.DeleteKey("RoomPos");
  // One line and one notice for the player, however many changes fail.
  EXPECT_TRUE(
      log.Contains("Player state store " + Path() +
                   ": cannot write \"CoinCount\" (database is locked; the value is kept in memory only)"));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(PlayerNotices::Instance().posted(), std::deque<int>{PlayerNotices::kProgressNotSaved});
  // Memory follows both refused changes, the set and the delete, although the file took neither.
  EXPECT_EQ(store.GetInt("CoinCount", 0), 99);
  EXPECT_FALSE(store.HasKey("RoomPos"));
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  store.SetInt("PowerCount", 5);  // the statements are ready again after a failed change
  PrefsStore& again = Reopen();
  // A later write that succeeds does not carry the refused ones along. PowerCount arrives as 5,
  // while CoinCount is still 7 and the deleted RoomPos is back at 3 after the restart.
  EXPECT_EQ(again.GetInt("CoinCount", 0), 7);
  EXPECT_EQ(again.GetInt("RoomPos", 0), 3);
  EXPECT_EQ(again.GetInt("PowerCount", 0), 5);
}

// A store file that holds nothing (the first start died at once, or the file was truncated):
// a new store is started in it, and the log says so.
TEST_F(PrefsStoreTest, AnEmptyFileBecomesANewStoreWithALogLine) {
  PrefsStore::SetInstance(nullptr);
  // Cuts the database that SetUp created down to 0 bytes.
  std::ofstream(Path(), std::ios::binary | std::ios::trunc).close();
  testsupport::LogCapture log;
  PrefsStore& store = Reopen();
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(log.Count("is an empty file (0 bytes); starting a new store in it"), 1);
  store.SetInt("CoinCount", 5);
  EXPECT_EQ(Reopen().GetInt("CoinCount", 0), 5);
}

TEST_F(PrefsStoreTest, GameDataKeysEncodingsAndDefaults) {
  GlobalJsonObject defaultCoin;
  defaultCoin.stringID = "defaultcoin";
  defaultCoin.param1 = "150";
  // The starting coins come from this row, whose param1 is text. It must be in place before the
  // first CoinCount call, because that call writes the default to the store.
  CommonData::Instance().GlobalTable.Add("defaultcoin", defaultCoin);
  PrefsStore& store = PrefsStore::Instance();
  GameData& game = CommonData::Instance().GameData();
  EXPECT_EQ(game.CoinCount(), 150);
  EXPECT_EQ(store.TryGetInt("CoinCount"), 150) << "written at the first read";
  EXPECT_TRUE(game.MusicSwitch());
  // The switch is stored inverted: 0 means on and 1 means off.
  EXPECT_EQ(store.TryGetInt("MusicSwitch"), 0);
  // 300 is stored as 0 while 299 is stored unchanged, so the limit lies between the two.
  game.SetRoomPos(300);
  EXPECT_EQ(store.TryGetInt("RoomPos"), 0);
  game.SetRoomPos(299);
  EXPECT_EQ(store.TryGetInt("RoomPos"), 299);
  EXPECT_EQ(game.RoomPos(), 299);
  EXPECT_EQ(game.PowerCount(), 20);
  EXPECT_TRUE(game.IsGuide());
  EXPECT_FALSE(store.HasKey("GuideIsEnd"));
  EXPECT_FALSE(game.TheNextLogin());
  game.SetBookSuit(4);
  // Each call adds one to a counter whose key ends in the suit's number, so two calls leave
  // BookAdsID4 at 2.
  game.SetBookSuit(4);
  EXPECT_EQ(store.TryGetInt("BookAdsID4"), 2);
  game.SetIsFirstGame(false);
  EXPECT_EQ(store.TryGetInt("FirstPlayGame"), 1);
  EXPECT_EQ(game.GetSuccessedLevel(2), 0);
  EXPECT_FALSE(store.HasKey("SuccessedLevel2")) << "asking must not mark the level finished";
  game.SetSuccessedLevel(2, 3);
  EXPECT_EQ(game.GetSuccessedLevel(2), 3);
  EventTempData& temp = EventTempData::Instance();
  // The stored number is one below the number set, 11 for 12, so the raw key must not be read as
  // the count.
  temp.SetCreateRoleGirdNum(12);
  EXPECT_EQ(store.TryGetInt("CreateRoleGirdNum"), 11);
  temp.SetCreateRoleGirdNum(10);
  EXPECT_EQ(temp.CreateRoleGirdNum(), 10);
  EXPECT_EQ(temp.CreateNewPlayer(), 201000);
  EXPECT_EQ(temp.DiaryRoomCreateCount(), 301000);
  EXPECT_TRUE(temp.GetFirstFlag("Event_IsFirstGame"));
  EXPECT_FALSE(temp.IsFirestSuccessLevel5());
  temp.MarkGuideIndex("Dress1");
  EXPECT_EQ(store.TryGetInt("GuideIndexDress1"), 0);
}

TEST_F(PrefsStoreTest, SettersRaiseTheirEvents) {
  std::vector<std::string> events;
  EventCenter::AddListener<int>(EventType::Coin,
                                [&](int total) { events.push_back("coin " + std::to_string(total)); });
  EventCenter::AddListener<bool>(EventType::Music,
                                 [&](bool on) { events.push_back(on ? "music on" : "music off"); });
  EventCenter::AddListener<bool>(EventType::NextLogin,
                                 [&](bool v) { events.push_back(v ? "login 1" : "login 0"); });
  GameData& game = CommonData::Instance().GameData();
  game.SetCoinCount(300);
  game.SetMusicSwitch(false);
  game.SetTheNextLogin(true);
  // With no PrefsTransaction open, the events have arrived by the time the setters return, in the
  // order of the calls.
  EXPECT_EQ(events, (std::vector<std::string>{"coin 300", "music off", "login 1"}));
  EXPECT_FALSE(game.MusicSwitch());
  EXPECT_EQ(PrefsStore::Instance().TryGetInt("MusicSwitch"), 1);
  EXPECT_TRUE(CommonData::Instance().GameData().TheNextLogin());
}

TEST_F(PrefsStoreTest, MusicOffStaysOffInMemoryUntilSet) {
  GameData& game = CommonData::Instance().GameData();
  PrefsStore::Instance().SetInt("MusicSwitch", 1);
  EXPECT_FALSE(game.MusicSwitch());
  // Writing the key directly goes around GameData, which has already seen 1 and does not look
  // again.
  PrefsStore::Instance().SetInt("MusicSwitch", 0);
  EXPECT_FALSE(game.MusicSwitch()) << "cached off";
}

TEST_F(PrefsStoreTest, TextDateTimesAreWrittenOnceAndUnreadableOnesCountAsAbsent) {
  GameData& game = CommonData::Instance().GameData();
  const SystemTime before = std::chrono::system_clock::now();
  const SystemTime next = game.GetNextLoginTime();
  // The getter reads the clock somewhere between the two readings taken here, so the result is
  // bounded on both sides by one day, 86400 seconds, and not compared exactly.
  EXPECT_GE(next, before + std::chrono::seconds(86400));
  EXPECT_LE(next, std::chrono::system_clock::now() + std::chrono::seconds(86400));
  ASSERT_TRUE(PrefsStore::Instance().HasKey("NextLoginTime"));
  game.SetNextLoginTime(before + std::chrono::hours(100));
  EXPECT_EQ(game.GetNextLoginTime(), next) << "a later set does not overwrite";
  // A value no format can read (e.g. written under another culture) is treated as absent.
  PrefsStore::Instance().SetString("AdsTime", "30.12.2026 12:00:00 nachm.");
  const SystemTime ads = game.GetAdsTime();
  EXPECT_GE(ads, before);
  EXPECT_TRUE(ParseDateTimeText(*PrefsStore::Instance().TryGetString("AdsTime")));
  PrefsStore::Instance().SetString("NextLoginTime", "garbage");
  // The rule that the first value stays holds only for readable text, so this set replaces the
  // garbage.
  game.SetNextLoginTime(before + std::chrono::hours(5));
  // The expected time takes the same trip through text, so any precision the format drops is
  // missing on both sides.
  EXPECT_EQ(game.GetNextLoginTime(), *ParseDateTimeText(FormatDateTimeText(before + std::chrono::hours(5))));
}

TEST_F(PrefsStoreTest, LastTimeIsPackedAndCached) {
  GameData& game = CommonData::Instance().GameData();
  const SystemTime first = game.LastTime();
  auto stored = PrefsStore::Instance().TryGetString("LastTime");
  ASSERT_TRUE(stored);
  // The packed value is written as a signed number, so a set top bit appears as a leading minus.
  EXPECT_EQ(stored->front(), '-') << "local kind sets the top bit";
  const SystemTime later = first + std::chrono::hours(3);
  game.SetLastTime(later);
  // Drops the cached time, so the next read has to decode the stored text.
  CommonData::SetInstance(nullptr);
  const auto reread = CommonData::Instance().GameData().LastTime();
  // The integer division allows for a loss of precision in the packed form: a difference of 9
  // microseconds gives 0 and passes, 10 gives 1 and fails.
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(reread - later).count() / 10, 0);
}

}  // namespace
}  // namespace atelier
