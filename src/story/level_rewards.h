// Reading a level's rewards and wanted-label weights where the tables may hold fewer entries
// than the screens ask for: a missing entry reads 0 (no item, no weight).
#pragma once

#include <cstddef>

#include "data/table_records.h"

namespace atelier {

// The first item of a reward list, or 0 when the list is empty.
int FirstRewardId(const PassReward& reward);
// The weight of the wanted label at `index`, or 0 when the weights stop short of it.
int LabelWeightAt(const Condition& condition, std::size_t index);
// The wanted label at `index`, or 0 when there is none.
int PassLabelAt(const Condition& condition, std::size_t index);

}  // namespace atelier
