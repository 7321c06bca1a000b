/*
 * Works out the reward for a finished level and writes it to the player's store. A free function
 * turns the earlier result and the new stars into a plan without touching the store; GrantWin then
 * carries that plan out against GameData. The earlier result has to be read before the first
 * write, because the plan depends on it. Wins and upgrades group their writes in a
 * PrefsTransaction, while a loss or an unlock is a single write.
 */
#include "story/evaluate_rewards.h"

#include <algorithm>

#include "base/const_class.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/prefs_store.h"
#include "data/prefs_transaction.h"
#include "platform/log.h"

namespace atelier {

namespace {

bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

WinRewardPlan PlanWinRewards(std::optional<int> previous, int stars) {
  using E = RewardEntry;
  // A win counts as at least one star: 0 becomes 1 and 5 becomes 3. The earlier result may stay 0,
  // which means no win so far.
  const int result = std::clamp(stars, 1, 3);
  // An absent result and the 0 left by a lost level both end up as 0, so the first win after a
  // loss still pays the pass item and coins.
  const int before = previous ? std::clamp(*previous, 0, 3) : 0;
  WinRewardPlan plan;
  plan.newRecord = std::max(before, result);
  plan.offerThreeStar = plan.newRecord < 3;
  if (before == 0) {
    // First pass: the pass item and the coins, plus the special item for three stars.
    plan.showPass = plan.showCoin = true;
    plan.grantPass = plan.grantCoins = true;
    if (result == 3) {
      plan.showSpecial = plan.grantSpecial = true;
      plan.fadeIn = {E::Tip, E::Pass, E::Special, E::Coin, E::Yes};
    } else {
      plan.fadeIn = {E::Tip, E::Pass, E::Coin, E::Yes, E::ThreeStar};
    }
  } else if (before < 3) {
    // Pass item and coins were paid by the first win, so at most the special item is still owed.
    // From 1 to 3 stars grants it; 1 star after a stored 2 grants nothing and keeps the record at
    // 2.
    if (result == 3) {
      plan.showSpecial = plan.grantSpecial = true;
      plan.fadeIn = {E::Tip, E::Special, E::Yes};
    } else {
      plan.showPass = true;
      plan.fadeIn = {E::Tip, E::Pass, E::Yes, E::ThreeStar};
    }
  } else {
    // Already three stars: everything was won before; there is nothing left to upgrade.
    plan.showPass = plan.showSpecial = true;
    plan.fadeIn = {E::Tip, E::Pass, E::Special, E::Yes};
  }
  return plan;
}

std::string EvaluateRewards::ResultKey(int levelId) {
  return ConstClass::SuccessedLevel + std::to_string(levelId);
}

std::optional<int> EvaluateRewards::StoredResult(int levelId) {
  return PrefsStore::Instance().TryGetInt(ResultKey(levelId));
}

int EvaluateRewards::FirstRewardItem(const PassReward& reward) {
  return reward.RewardId.empty() ? 0 : reward.RewardId.front();
}

bool EvaluateRewards::GrantItem(int itemId) {
  if (itemId == 0) return false;
  GameData& data = CommonData::Instance().GameData();
  if (Contains(data.GetDressItem(), itemId)) return false;
  data.SetDressItem(itemId);
  // The new-items list is tested separately, so an ID already in it is not entered twice.
  if (!Contains(data.GetDressItemNewUnUsered(), itemId)) data.SetDressItemNewUnUsered(itemId);
  return true;
}

WinRewardPlan EvaluateRewards::GrantWin(int levelId, int stars, const PlotLevelData& level,
                                        int rewardPassCoins) {
  const std::optional<int> previous = StoredResult(levelId);
  const WinRewardPlan plan = PlanWinRewards(previous, stars);
  GameData& data = CommonData::Instance().GameData();
  // Rewards are paid on the first win only: a record without its items and coins would lose
  // them for good.
  PrefsTransaction levelWin("level " + std::to_string(levelId) + " win");
  // Skipped when a loss has already stored 0; the record then comes from the last write alone.
  // With no entry, 2 stars write 2 here and 2 again below.
  if (!previous) data.SetSuccessedLevel(levelId, std::clamp(stars, 1, 3));
  if (plan.grantPass) GrantItem(FirstRewardItem(level.pass));
  if (plan.grantSpecial) GrantItem(FirstRewardItem(level.special));
  if (plan.grantCoins) data.SetCoinCount(data.CoinCount() + rewardPassCoins);
  data.SetSuccessedLevel(levelId, plan.newRecord);
  return plan;
}

bool EvaluateRewards::GrantThreeStarUpgrade(int levelId, const PlotLevelData& level) {
  const std::optional<int> previous = StoredResult(levelId);
  if (previous && *previous >= 3) {
    platform::Log("EvaluatePanel: level " + std::to_string(levelId) +
                  " already has three stars; the upgrade grants nothing");
    return false;
  }
  PrefsTransaction upgrade("three-star upgrade of level " + std::to_string(levelId));
  GrantItem(FirstRewardItem(level.special));
  CommonData::Instance().GameData().SetSuccessedLevel(levelId, 3);
  return true;
}

void EvaluateRewards::RecordFailure(int levelId) {
  // The stored 0 marks the level as played without using up its first-win rewards.
  if (!StoredResult(levelId)) CommonData::Instance().GameData().SetSuccessedLevel(levelId, 0);
}

void EvaluateRewards::UnlockNextLevel(int levelId) {
  GameData& data = CommonData::Instance().GameData();
  // Finishing level 4 adds 5, and replaying it finds 5 in the list and writes nothing.
  if (!Contains(data.GetUnLockLevel(), levelId + 1)) data.SetUnLockLevel(levelId + 1);
}

}  // namespace atelier
