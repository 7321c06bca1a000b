#include "data/prefs_transaction.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/event_center.h"
#include "base/player_notices.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/prefs_store.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace atelier {
namespace {

class PrefsTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerNotices::SetInstance(nullptr);
    PrefsStore::SetInstance(std::make_unique<PrefsStore>(Path()));
    // What the player had before: a level and some coins.
    store().SetInt("CoinCount", 100);
    store().SetString("DressItem", "10001");
  }
  void TearDown() override {
    PrefsStore::SetInstance(nullptr);
    PlayerNotices::SetInstance(nullptr);
    CommonData::SetInstance(nullptr);
    EventCenter::Clear();
  }
  PrefsStore& store() { return PrefsStore::Instance(); }
  std::string Path() const { return (dir_.path() / "prefs.sqlite").string(); }
  std::optional<PrefsStore::Value> OnDisk(const std::string& key) const {
    return PrefsStore::ReadFromFile(Path(), key);
  }

  // A level's win as the evaluation grants it: the record, an item, the coins.
  static void WinLevel3() {
    PrefsTransaction levelWin("level 3 win");
    GameData& data = CommonData::Instance().GameData();
    data.SetSuccessedLevel(3, 2);
    data.SetDressItem(15007);
    data.SetDressItemNewUnUsered(15007);
    data.SetCoinCount(data.CoinCount() + 200);
  }

  testsupport::TempDir dir_;
};

TEST_F(PrefsTransactionTest, EverythingReachesTheFileTogetherAndTheCoinEventFollowsTheCommit) {
  std::vector<int> coinEvents;
  EventCenter::AddListener<int>(EventType::Coin, [&](int total) { coinEvents.push_back(total); });
  {
    PrefsTransaction levelWin("level 3 win");
    GameData& data = CommonData::Instance().GameData();
    data.SetSuccessedLevel(3, 2);
    data.SetCoinCount(300);
    EXPECT_EQ(data.CoinCount(), 300) << "the game sees its own changes at once";
    EXPECT_FALSE(OnDisk("SuccessedLevel3")) << "another reader sees nothing before the commit";
    EXPECT_TRUE(coinEvents.empty()) << "no listener hears of coins that may still be rolled back";
    {
      PrefsTransaction item("pass item");  // joins the outer scope
      data.SetDressItem(15007);
    }
    EXPECT_FALSE(OnDisk("DressItem") == PrefsStore::Value(std::string("10001,15007")));
  }
  EXPECT_EQ(coinEvents, std::vector<int>{300});
  EXPECT_EQ(OnDisk("SuccessedLevel3"), PrefsStore::Value(2));
  EXPECT_EQ(OnDisk("CoinCount"), PrefsStore::Value(300));
  EXPECT_EQ(OnDisk("DressItem"), PrefsStore::Value(std::string("10001,15007")));
  EXPECT_TRUE(PlayerNotices::Instance().posted().empty());
}

// A write that fails inside the scope (a full disk, injected at each step in turn): nothing of
// the win is in the file, the game's copy is back to what it was, no event, one line, one notice.
TEST_F(PrefsTransactionTest, AFailedStepRollsBackTheFileAndTheMemory) {
  // The win is 4 changes and a commit; fail each of the 5 steps in turn.
  for (int failAt = 1; failAt <= 5; ++failAt) {
    SCOPED_TRACE("failing step " + std::to_string(failAt));
    PlayerNotices::SetInstance(nullptr);
    PrefsStore::SetInstance(std::make_unique<PrefsStore>(Path()));
    int step = 0;
    store().SetStepHook([&](StoreStep, const std::string&) { return ++step != failAt; });
    std::vector<int> coinEvents;
    EventCenter::Clear();
    EventCenter::AddListener<int>(EventType::Coin, [&](int total) { coinEvents.push_back(total); });
    testsupport::LogCapture log;
    WinLevel3();
    EXPECT_EQ(step, failAt == 5 ? 5 : failAt) << "nothing more is tried once a step failed";
    EXPECT_FALSE(store().HasKey("SuccessedLevel3"));
    EXPECT_EQ(store().TryGetInt("CoinCount"), 100);
    EXPECT_EQ(store().TryGetString("DressItem"), "10001");
    EXPECT_FALSE(store().HasKey("SetDressItemNewUnUsered"));
    EXPECT_FALSE(OnDisk("SuccessedLevel3"));
    EXPECT_FALSE(OnDisk("SetDressItemNewUnUsered"));
    EXPECT_EQ(OnDisk("CoinCount"), PrefsStore::Value(100));
    EXPECT_TRUE(coinEvents.empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("cannot write the level 3 win"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("nothing of it was saved"), std::string::npos);
    // A second failure in the same run says nothing more.
    step = 0;
    WinLevel3();
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(PlayerNotices::Instance().posted(), std::deque<int>{PlayerNotices::kProgressNotSaved});
    // Once the disk takes writes again, the same win goes through whole.
    store().SetStepHook(nullptr);
    WinLevel3();
    EXPECT_EQ(OnDisk("SuccessedLevel3"), PrefsStore::Value(2));
    EXPECT_EQ(OnDisk("CoinCount"), PrefsStore::Value(300));
    EXPECT_EQ(coinEvents, std::vector<int>{300});
    store().DeleteKey("SuccessedLevel3");
    store().SetInt("CoinCount", 100);
    store().SetString("DressItem", "10001");
    store().DeleteKey("SetDressItemNewUnUsered");
  }
}

// A grant stopped half way by an error (a table row that is not there) leaves nothing behind.
TEST_F(PrefsTransactionTest, AScopeLeftByAnExceptionIsRolledBack) {
  testsupport::LogCapture log;
  EXPECT_THROW(
      {
        PrefsTransaction levelWin("level 3 win");
        CommonData::Instance().GameData().SetSuccessedLevel(3, 2);
        throw std::out_of_range("no pass reward for level 3");
      },
      std::out_of_range);
  EXPECT_FALSE(store().HasKey("SuccessedLevel3"));
  EXPECT_FALSE(OnDisk("SuccessedLevel3"));
  EXPECT_TRUE(log.Contains("cannot write the level 3 win (stopped by an error; nothing of it was saved)"));
}

// The same with a fault of SQLite itself: another connection holds the write lock.
TEST_F(PrefsTransactionTest, ALockedFileFailsTheWholeScope) {
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(Path().c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  testsupport::LogCapture log;
  PrefsTransaction levelWin("level 3 win");
  CommonData::Instance().GameData().SetSuccessedLevel(3, 2);
  CommonData::Instance().GameData().SetCoinCount(300);
  EXPECT_FALSE(levelWin.Commit());
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_TRUE(log.Contains("cannot write the level 3 win (begin: database is locked; nothing of it was saved)"));
  EXPECT_FALSE(store().HasKey("SuccessedLevel3"));
  EXPECT_EQ(store().TryGetInt("CoinCount"), 100);
  EXPECT_FALSE(OnDisk("SuccessedLevel3"));
}

// The game killed at every step of the win: the file holds all of it or none of it.
TEST_F(PrefsTransactionTest, AKillBetweenStepsLeavesNothingOrEverything) {
  for (int killAt = 1; killAt <= 6; ++killAt) {
    SCOPED_TRACE("killed at step " + std::to_string(killAt));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int step = 0;
      store().SetStepHook([&](StoreStep, const std::string&) {
        if (++step == killAt) raise(SIGKILL);
        return true;
      });
      WinLevel3();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const bool finished = WIFEXITED(status);
    EXPECT_EQ(finished, killAt == 6) << "the win has 5 steps";
    const bool won = OnDisk("SuccessedLevel3").has_value();
    EXPECT_EQ(won, finished);
    EXPECT_EQ(OnDisk("CoinCount"), PrefsStore::Value(won ? 300 : 100));
    EXPECT_EQ(OnDisk("DressItem"), PrefsStore::Value(std::string(won ? "10001,15007" : "10001")));
    EXPECT_EQ(OnDisk("SetDressItemNewUnUsered").has_value(), won);
    if (won) {
      // Put the player back for the next round.
      PrefsStore::SetInstance(std::make_unique<PrefsStore>(Path()));
      store().DeleteKey("SuccessedLevel3");
      store().DeleteKey("SetDressItemNewUnUsered");
      store().SetInt("CoinCount", 100);
      store().SetString("DressItem", "10001");
    }
  }
}

}  // namespace
}  // namespace atelier
