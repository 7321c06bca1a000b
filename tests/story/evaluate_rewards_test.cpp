/*
 * Tests what a level result pays and what is recorded of it, without the panel. PlanWinRewards is
 * checked as a pure decision from the stored result and the new stars to what is shown, granted
 * and offered. The fixture then runs the calls that carry out such decisions against a store in a
 * temporary folder and reads back coins, items and results. The store and the common data are
 * singletons replaced for each test, and the order of the calls matters, since each win is judged
 * against the result stored before it.
 */
#include "story/evaluate_rewards.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/player_notices.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/prefs_store.h"
#include "support/temp_dir.h"

namespace atelier {
namespace {

using E = RewardEntry;

// An empty previous is a level with no stored result, while 0 is a recorded failure; both are paid
// as a first win. The order in fadeIn counts, because the vectors are compared element by element.
struct PlanCase {
  std::optional<int> previous;
  int stars;
  bool showPass, showSpecial, showCoin;
  std::vector<RewardEntry> fadeIn;
  bool grantPass, grantSpecial, grantCoins, offerThreeStar;
  int newRecord;
};

TEST(WinRewardPlanTest, EveryStoredResultAndStarCount) {
  // The rules behind the rows: the pass item and the coins are granted when the earlier result is
  // absent or 0, the special item when three stars are reached for the first time, and the record
  // keeps the better result. The upgrade is offered while that record is below 3. With 2 stored
  // and 3 won, only the special item is paid and the pass item is not even shown; with 2 stored
  // and 1 won, nothing is paid, the record stays 2 and the offer remains.
  const std::vector<PlanCase> cases = {
      {std::nullopt,
       1,
       true,
       false,
       true,
       {E::Tip, E::Pass, E::Coin, E::Yes, E::ThreeStar},
       true,
       false,
       true,
       true,
       1},
      {std::nullopt,
       2,
       true,
       false,
       true,
       {E::Tip, E::Pass, E::Coin, E::Yes, E::ThreeStar},
       true,
       false,
       true,
       true,
       2},
      {0, 2, true, false, true, {E::Tip, E::Pass, E::Coin, E::Yes, E::ThreeStar}, true, false, true, true, 2},
      {std::nullopt,
       3,
       true,
       true,
       true,
       {E::Tip, E::Pass, E::Special, E::Coin, E::Yes},
       true,
       true,
       true,
       false,
       3},
      {0, 3, true, true, true, {E::Tip, E::Pass, E::Special, E::Coin, E::Yes}, true, true, true, false, 3},
      {1, 2, true, false, false, {E::Tip, E::Pass, E::Yes, E::ThreeStar}, false, false, false, true, 2},
      {2, 1, true, false, false, {E::Tip, E::Pass, E::Yes, E::ThreeStar}, false, false, false, true, 2},
      {2, 3, false, true, false, {E::Tip, E::Special, E::Yes}, false, true, false, false, 3},
      // A level with three stars offers no upgrade: it would pay the special item again.
      {3, 1, true, true, false, {E::Tip, E::Pass, E::Special, E::Yes}, false, false, false, false, 3},
      {3, 3, true, true, false, {E::Tip, E::Pass, E::Special, E::Yes}, false, false, false, false, 3},
      // A stored value outside 0..3 is taken as the nearest valid result.
      {9, 1, true, true, false, {E::Tip, E::Pass, E::Special, E::Yes}, false, false, false, false, 3},
      {-4,
       1,
       true,
       false,
       true,
       {E::Tip, E::Pass, E::Coin, E::Yes, E::ThreeStar},
       true,
       false,
       true,
       true,
       1},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE("previous " + (c.previous ? std::to_string(*c.previous) : std::string("absent")) +
                 ", stars " + std::to_string(c.stars));
    const WinRewardPlan plan = PlanWinRewards(c.previous, c.stars);
    EXPECT_EQ(plan.showPass, c.showPass);
    EXPECT_EQ(plan.showSpecial, c.showSpecial);
    EXPECT_EQ(plan.showCoin, c.showCoin);
    EXPECT_EQ(plan.fadeIn, c.fadeIn);
    EXPECT_EQ(plan.grantPass, c.grantPass);
    EXPECT_EQ(plan.grantSpecial, c.grantSpecial);
    EXPECT_EQ(plan.grantCoins, c.grantCoins);
    EXPECT_EQ(plan.offerThreeStar, c.offerThreeStar);
    EXPECT_EQ(plan.newRecord, c.newRecord);
  }
}

// A player state store in a temporary folder and a level whose pass item is 7014 and special
// item 11011, worth 100 coins.
class EvaluateRewardsTest : public ::testing::Test {
 protected:
  static constexpr int kLevel = 3;
  static constexpr int kPass = 7014;
  static constexpr int kSpecial = 11011;
  static constexpr int kCoins = 100;

  void SetUp() override {
    PrefsStore::SetInstance(std::make_unique<PrefsStore>(dir_.str() + "/prefs.sqlite"));
    // Dropping the old instance makes the next use build a new one, so that no player data from an
    // earlier test is carried over into the new store.
    CommonData::SetInstance(nullptr);
    GlobalJsonObject defaultCoin;
    defaultCoin.stringID = "defaultcoin";
    // The starting balance is read from this text, so a player without stored coins has 500 and a
    // first win brings 600.
    defaultCoin.param1 = "500";
    CommonData::Instance().GlobalTable.Add("defaultcoin", defaultCoin);
    level_.ID = kLevel;
    level_.pass.RewardId = {kPass, 1};
    level_.special.RewardId = {kSpecial};
  }
  void TearDown() override {
    CommonData::SetInstance(nullptr);
    // The store is let go here while dir_ still exists; as a member, the folder goes only when the
    // fixture is destroyed, after TearDown.
    PrefsStore::SetInstance(nullptr);
    PlayerNotices::SetInstance(nullptr);
  }

  GameData& data() { return CommonData::Instance().GameData(); }
  int Count(const std::vector<int>& list, int id) {
    return static_cast<int>(std::count(list.begin(), list.end(), id));
  }
  // A granted item appears in two lists, the owned items and the new ones, and has to be in each
  // exactly once.
  void ExpectOwnedOnce(int id) {
    EXPECT_EQ(Count(data().GetDressItem(), id), 1) << id;
    EXPECT_EQ(Count(data().GetDressItemNewUnUsered(), id), 1) << id;
  }
  void ExpectNotOwned(int id) {
    EXPECT_EQ(Count(data().GetDressItem(), id), 0) << id;
    EXPECT_EQ(Count(data().GetDressItemNewUnUsered(), id), 0) << id;
  }

  testsupport::TempDir dir_;
  PlotLevelData level_;
};

// The coins of a first win fail to reach the disk: the win is not recorded either, so the player
// can win the level again and be paid then, instead of a record that pays nothing any more.
TEST_F(EvaluateRewardsTest, AWinTheStoreCannotWriteIsNotRecordedAndPaysOnTheNextWin) {
  data().CoinCount();  // the player's 500 coins are in the store
  int changes = 0;
  // Only Change steps are counted, because the other steps pass before the counter is reached.
  // Changes one to three go through; the fourth and later ones are refused.
  PrefsStore::Instance().SetStepHook(
      [&](StoreStep step, const std::string&) { return step != StoreStep::Change || ++changes < 4; });
  EvaluateRewards::GrantWin(kLevel, 3, level_, kCoins);
  // The result is an empty optional, not 0, so the level counts as never played.
  EXPECT_FALSE(EvaluateRewards::StoredResult(kLevel));
  // The three changes that were let through must not remain either: coins, items and record are
  // kept together or not at all.
  EXPECT_EQ(data().CoinCount(), 500);
  ExpectNotOwned(kPass);
  ExpectNotOwned(kSpecial);
  // This looks into the file itself by its path, so it does not depend on what the running store
  // holds in memory.
  EXPECT_FALSE(PrefsStore::ReadFromFile(dir_.str() + "/prefs.sqlite", "SuccessedLevel3"));

  PrefsStore::Instance().SetStepHook(nullptr);
  // With no record left behind, the same call is a first win again and pays in full.
  EvaluateRewards::GrantWin(kLevel, 3, level_, kCoins);
  EXPECT_EQ(data().CoinCount(), 600);
  ExpectOwnedOnce(kPass);
  ExpectOwnedOnce(kSpecial);
  EXPECT_EQ(PrefsStore::ReadFromFile(dir_.str() + "/prefs.sqlite", "SuccessedLevel3"), PrefsStore::Value(3));
}

TEST_F(EvaluateRewardsTest, ReplaysPayOnlyForStarsNotWonBefore) {
  // Over the five wins of this test the stars are 2, 2, 3, 3, 1 and the stored result goes 2, 2,
  // 3, 3, 3. The coins move once, from 500 to 600.
  EvaluateRewards::GrantWin(kLevel, 2, level_, kCoins);
  EXPECT_EQ(data().CoinCount(), 600);
  ExpectOwnedOnce(kPass);
  ExpectNotOwned(kSpecial);
  EXPECT_EQ(EvaluateRewards::StoredResult(kLevel), 2);

  // The same result again: nothing more.
  EvaluateRewards::GrantWin(kLevel, 2, level_, kCoins);
  EXPECT_EQ(data().CoinCount(), 600);
  ExpectOwnedOnce(kPass);

  // Three stars for the first time: only the special item, no coins.
  EvaluateRewards::GrantWin(kLevel, 3, level_, kCoins);
  EXPECT_EQ(data().CoinCount(), 600);
  ExpectOwnedOnce(kSpecial);
  EXPECT_EQ(EvaluateRewards::StoredResult(kLevel), 3);

  // Three stars again, and a worse result: nothing, and the record stays.
  EvaluateRewards::GrantWin(kLevel, 3, level_, kCoins);
  EvaluateRewards::GrantWin(kLevel, 1, level_, kCoins);
  EXPECT_EQ(data().CoinCount(), 600);
  ExpectOwnedOnce(kPass);
  ExpectOwnedOnce(kSpecial);
  EXPECT_EQ(EvaluateRewards::StoredResult(kLevel), 3);
}

TEST_F(EvaluateRewardsTest, FirstThreeStarWinPaysEverythingOnce) {
  EvaluateRewards::GrantWin(kLevel, 3, level_, kCoins);
  EXPECT_EQ(data().CoinCount(), 600);
  ExpectOwnedOnce(kPass);
  ExpectOwnedOnce(kSpecial);
  // The return value tells whether this call paid. With 3 already stored there is nothing left to
  // upgrade, so it is false.
  EXPECT_FALSE(EvaluateRewards::GrantThreeStarUpgrade(kLevel, level_));
  ExpectOwnedOnce(kSpecial);
}

TEST_F(EvaluateRewardsTest, ThreeStarUpgradeGrantsTheSpecialItemOnlyOnce) {
  EvaluateRewards::GrantWin(kLevel, 1, level_, kCoins);
  // Raises the stored result from 1 to 3 and pays the special item in the same call.
  EXPECT_TRUE(EvaluateRewards::GrantThreeStarUpgrade(kLevel, level_));
  EXPECT_EQ(EvaluateRewards::StoredResult(kLevel), 3);
  ExpectOwnedOnce(kSpecial);
  EXPECT_EQ(data().CoinCount(), 600);  // the upgrade gives no coins

  // A second payout, and a later three-star replay, add nothing.
  EXPECT_FALSE(EvaluateRewards::GrantThreeStarUpgrade(kLevel, level_));
  // The returned plan is made against the result stored before the call. That is 3 already, so it
  // neither grants the special item nor offers the upgrade.
  const WinRewardPlan replay = EvaluateRewards::GrantWin(kLevel, 3, level_, kCoins);
  EXPECT_FALSE(replay.grantSpecial);
  EXPECT_FALSE(replay.offerThreeStar);
  ExpectOwnedOnce(kSpecial);
  EXPECT_EQ(data().CoinCount(), 600);
}

TEST_F(EvaluateRewardsTest, FailureRecordsZeroOnceAndNeverLowersAResult) {
  EvaluateRewards::RecordFailure(kLevel);
  // The failure is stored as a real 0, which the next win treats like an absent result.
  EXPECT_EQ(EvaluateRewards::StoredResult(kLevel), 0);
  // A win after a recorded failure still pays the first-pass rewards.
  EvaluateRewards::GrantWin(kLevel, 2, level_, kCoins);
  EXPECT_EQ(data().CoinCount(), 600);
  ExpectOwnedOnce(kPass);
  // With 2 stored, recording a failure changes nothing.
  EvaluateRewards::RecordFailure(kLevel);
  EXPECT_EQ(EvaluateRewards::StoredResult(kLevel), 2);
}

TEST_F(EvaluateRewardsTest, AnItemAlreadyOwnedIsNotAddedAgain) {
  // Puts the item in the owned list only, not among the new ones.
  data().SetDressItem(kPass);
  EvaluateRewards::GrantWin(kLevel, 1, level_, kCoins);
  EXPECT_EQ(Count(data().GetDressItem(), kPass), 1);
  // Skipping an owned item skips both lists; otherwise something the player already had would be
  // marked as new.
  EXPECT_EQ(Count(data().GetDressItemNewUnUsered(), kPass), 0);
}

TEST_F(EvaluateRewardsTest, LevelWithoutRewardItemsGrantsOnlyCoins) {
  // A default level has no reward ids, so even three stars add no item. The coins come from the
  // argument, not from the level, and are still paid.
  PlotLevelData bare;
  EvaluateRewards::GrantWin(kLevel, 3, bare, kCoins);
  EXPECT_TRUE(data().GetDressItem().empty());
  EXPECT_EQ(data().CoinCount(), 600);
}

TEST_F(EvaluateRewardsTest, NextLevelUnlocksOnceEvenWithoutALevelRecord) {
  // The next level is the given one plus 1, so 8 unlocks 9. The fixture loads no level rows, so
  // none is needed for this, and the second call adds no duplicate.
  EvaluateRewards::UnlockNextLevel(8);
  EvaluateRewards::UnlockNextLevel(8);
  EXPECT_EQ(data().GetUnLockLevel(), (std::vector<int>{9}));
}

TEST_F(EvaluateRewardsTest, RewardsSurviveAReopenedStore) {
  EvaluateRewards::GrantWin(kLevel, 2, level_, kCoins);
  // A second store on the same file takes the place of the first, so the checks below see only
  // what was really written.
  PrefsStore::SetInstance(std::make_unique<PrefsStore>(dir_.str() + "/prefs.sqlite"));
  CommonData::Instance().GameData();  // same CommonData; the store is read afresh
  EXPECT_EQ(EvaluateRewards::StoredResult(kLevel), 2);
  // Read straight from the store by its key, without going through the player data.
  EXPECT_EQ(PrefsStore::Instance().GetInt("CoinCount", 0), 600);
  // The result 2 from the reopened file must still stop a second payment; if it were lost, the
  // coins would reach 700.
  EvaluateRewards::GrantWin(kLevel, 2, level_, kCoins);
  EXPECT_EQ(PrefsStore::Instance().GetInt("CoinCount", 0), 600);
}

}  // namespace
}  // namespace atelier
