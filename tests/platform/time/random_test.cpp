/*
 * Checks that equal seeds replay the same mix of int and float draws, that values keep within the
 * requested bounds, and that an empty or reversed range yields its minimum.
 */
#include "platform/time/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using platform::Random;

TEST(RandomTest, SameSeedGivesTheSameSequence) {
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) {
      values.push_back(static_cast<float>(Random::Range(0, 360)));
      values.push_back(Random::Range(0.6f, 1.1f));
    }
    return values;
  };
  Random::Seed(42);
  const auto first = draw();
  Random::Seed(42);
  EXPECT_EQ(draw(), first);
  Random::Seed(43);
  EXPECT_NE(draw(), first);
}

TEST(RandomTest, RangesStayInsideTheirBoundsAndReachEveryWholeNumber) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(150, 160);
    ASSERT_GE(v, 150);
    ASSERT_LT(v, 160);
    seen.insert(v);
    const float f = Random::Range(0.1f, 0.3f);
    ASSERT_GE(f, 0.1f);
    ASSERT_LE(f, 0.3f);
    const float u = Random::Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    // The width of this range does not fit in an int, so a plain signed max - min would overflow.
    const int wide = Random::Range(-2147483647 - 1, 2147483647);
    ASSERT_LT(wide, 2147483647);
  }
  // The upper bound is exclusive for ints, so 150 to 160 leaves ten possible values.
  EXPECT_EQ(seen.size(), 10u);
}

TEST(RandomTest, EmptyOrReversedIntRangeGivesTheMinimum) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

}  // namespace
