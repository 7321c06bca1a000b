#include "dress/dress_rules.h"

#include <gtest/gtest.h>

namespace atelier {
namespace {

// Values the tables may carry that the enumeration does not name behave like garments, so an
// unexpected slot can always be taken off again.
TEST(DressRulesTest, SlotsOutsideTheEnumerationBehaveLikeGarments) {
  for (int value : {0, 19, -1, 1000}) {
    SCOPED_TRACE(value);
    const SlotRule& rule = RuleOf(static_cast<BigEquipType>(value));
    EXPECT_TRUE(rule.secondTapTakesOff);
    EXPECT_TRUE(rule.deleteCellEmpties);
    EXPECT_TRUE(rule.clearWithoutBodyEmpties);
    EXPECT_FALSE(IsBaseSlot(static_cast<BigEquipType>(value)));
  }
  EXPECT_EQ(SlotName(static_cast<BigEquipType>(19)), "Unknown");
  EXPECT_EQ(SlotName(static_cast<BigEquipType>(-3)), "Unknown");
}

TEST(DressRulesTest, EveryNamedSlotHasItsOwnRowAndName) {
  for (int value = 1; value <= 18; ++value) {
    SCOPED_TRACE(value);
    const auto slot = static_cast<BigEquipType>(value);
    EXPECT_EQ(RuleOf(slot).slot, slot);
  }
  EXPECT_EQ(SlotName(BigEquipType::Trosers), "Trosers");
  EXPECT_EQ(SlotName(BigEquipType::Neck), "Neck");
}

}  // namespace
}  // namespace atelier
