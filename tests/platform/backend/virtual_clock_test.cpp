/*
 * Steps a clock through 216000 frames and checks its time against frames over sixty: 216000 / 60
 * must equal 3600.0 exactly, while the summed steps get a tolerance.
 */
#include "platform/backend/virtual_clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(VirtualClockTest, TimeIsExactlyFramesOverSixtyEvenAfterALongRun) {
  VirtualClock clock;
  EXPECT_EQ(clock.frames(), 0u);
  EXPECT_EQ(clock.seconds(), 0.0);
  double summed = 0;
  for (int i = 0; i < 216000; ++i) summed += clock.Step();  // An hour of frames.
  EXPECT_EQ(clock.frames(), 216000u);
  EXPECT_EQ(clock.seconds(), 3600.0);
  EXPECT_NEAR(summed, 3600.0, 1e-6);
}

}  // namespace
}  // namespace platform
