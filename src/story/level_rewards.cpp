/*
 * Reads reward and label lists with a bounds check, so callers can ask for an entry without
 * testing sizes.
 */
#include "story/level_rewards.h"

namespace atelier {

int FirstRewardId(const PassReward& reward) {
  return reward.RewardId.empty() ? 0 : reward.RewardId.front();
}

int LabelWeightAt(const Condition& condition, std::size_t index) {
  // With weights {60, 40}, index 1 gives 40 and index 2 gives 0.
  return index < condition.percentPasslabel.size() ? condition.percentPasslabel[index] : 0;
}

int PassLabelAt(const Condition& condition, std::size_t index) {
  return index < condition.passLabel.size() ? condition.passLabel[index] : 0;
}

}  // namespace atelier
