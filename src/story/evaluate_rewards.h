// What a finished level gives and records: the reward plan for a win (which reward entries show,
// the order they fade in, what is granted, whether the three-star upgrade is offered), and the
// store writes that carry it out. Every grant is decided from the level's stored result before
// the win, so replaying a level never pays twice for the same star.
//
//   WinRewardPlan plan = EvaluateRewards::GrantWin(levelId, stars, levelRecord, rewardPassCoins);
//   if (plan.offerThreeStar) ...;
//   EvaluateRewards::GrantThreeStarUpgrade(levelId, levelRecord);  // from the video's reward
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/table_records.h"

namespace atelier {

// The won panel's elements in the order they may fade in.
enum class RewardEntry { Tip, Pass, Special, Coin, Yes, ThreeStar };

struct WinRewardPlan {
  bool showPass = false;
  bool showSpecial = false;
  bool showCoin = false;
  std::vector<RewardEntry> fadeIn;
  bool grantPass = false;
  bool grantSpecial = false;
  bool grantCoins = false;
  // Only a result still below three stars can be upgraded.
  bool offerThreeStar = false;
  int newRecord = 0;  // max(previous, stars)
};

// The plan for a win with `stars` (1..3) given the stored result before it (absent = never
// finished; out-of-range values are taken as the nearest of 0..3).
WinRewardPlan PlanWinRewards(std::optional<int> previous, int stars);

class EvaluateRewards {
 public:
  // The stored result of the level ("SuccessedLevel" + ID), absent if never finished.
  static std::optional<int> StoredResult(int levelId);

  // Writes the result (absent -> `stars` first), grants what the plan says and raises the record
  // to the better of the two. Returns the plan that was carried out.
  static WinRewardPlan GrantWin(int levelId, int stars, const PlotLevelData& level, int rewardPassCoins);

  // The rewarded-video upgrade: grants the special item and stores 3, but only while the stored
  // result is below 3. False when nothing was granted.
  static bool GrantThreeStarUpgrade(int levelId, const PlotLevelData& level);

  // A lost level: records 0 when the level has no result yet; an existing result stays.
  static void RecordFailure(int levelId);

  // Adds the level after `levelId` to the unlocked levels unless it is already there.
  static void UnlockNextLevel(int levelId);

  // Adds the item to the owned items and the new, unworn items. An item already owned is not
  // added again; 0 (a level without that reward) is skipped. False when nothing was added.
  static bool GrantItem(int itemId);

  // The first item of a reward list, 0 when the list is empty.
  static int FirstRewardItem(const PassReward& reward);

  static std::string ResultKey(int levelId);
};

}  // namespace atelier
