#include "frontend/loading_progress.h"

#include <gtest/gtest.h>

namespace atelier {
namespace {

TEST(LoadingProgressTest, ClimbsInStepsOfTwoHundredthsToTheTarget) {
  struct Case {
    float start, target;
    int wantSteps;
  };
  const Case cases[] = {
      {0.0f, 1.0f, 50},                     // The panel framework's case: 50 frames.
      {0.0f, 0.5f, 25}, {0.0f, 0.51f, 26},  // Ends one step past a target between steps.
      {0.3f, 0.31f, 1}, {0.8f, 0.5f, 0},    // Already past it: nothing moves.
      {1.0f, 1.0f, 0},
  };
  for (const Case& c : cases) {
    LoadingProgress progress(c.start, c.target);
    float previous = progress.value();
    int frames = 0;
    while (!progress.reached() && frames < 1000) {
      const float value = progress.Step();
      EXPECT_NEAR(value - previous, 0.02f, 1e-5f);
      previous = value;
      ++frames;
    }
    EXPECT_EQ(frames, c.wantSteps) << c.start << " -> " << c.target;
    EXPECT_GE(progress.value(), c.target);
    if (c.wantSteps > 0) {
      EXPECT_LT(progress.value() - c.target, 0.02f + 1e-5f);
    }
    // Once there it stays.
    EXPECT_FLOAT_EQ(progress.Step(), previous);
  }
}

}  // namespace
}  // namespace atelier
