#include "platform/tween/ease.h"

#include <gtest/gtest.h>

namespace {

using platform::Ease;
using platform::Evaluate;

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Values worked out by hand from each curve's formula.
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.2928932f},      // 1 - cos(pi/4)
    {Ease::OutSine, 0.5f, 0.7071068f},     // sin(pi/4)
    {Ease::InOutSine, 0.25f, 0.1464466f},  // (1 - cos(pi/4)) / 2
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},  // 2^-5
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.75f, 0.984375f},
    {Ease::InCirc, 0.5f, 0.1339746f},  // 1 - sqrt(0.75)
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InBack, 0.5f, -0.0876975f},  // 2.70158 / 8 - 1.70158 / 4
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},  // overshoot scaled by 1.525
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.2f, 0.3025f},  // 7.5625 * 0.04
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InElastic, 0.5f, -0.015625f},  // -2^-5 * sin(pi/6 + 4 pi)
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},  // period 0.45
    {Ease::Flash, 0.3f, 0.3f},                // One flash: a straight run to the end.
    {Ease::InFlash, 0.5f, 0.25f},
    {Ease::OutFlash, 0.5f, 0.75f},
    {Ease::InOutFlash, 0.25f, 0.125f},
};

TEST(EaseTest, CurvesMatchTheirFormulas) {
  for (const EaseCase& c : kCases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << platform::EaseName(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneAndClampsProgress) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << platform::EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << platform::EaseName(ease);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << platform::EaseName(ease);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << platform::EaseName(ease);
    EXPECT_STRNE(platform::EaseName(ease), "?");
  }
}

TEST(EaseTest, ExplicitParametersChangeOvershootAndFlashCount) {
  const EaseCase withParameter[] = {
      {Ease::InBack, 0.5f, 0.125f},  // Overshoot 0 is a plain cubic.
      {Ease::Flash, 0.5f, 0.5f},     // Three flashes: halfway back on the way to the start.
      {Ease::Flash, 0.4f, 0.8f},
      {Ease::InFlash, 0.5f, 0.75f},  // Second flash, shaped like InQuad on its way back.
  };
  const float parameters[] = {0.0f, 3.0f, 3.0f, 3.0f};
  for (std::size_t i = 0; i < std::size(withParameter); ++i) {
    const EaseCase& c = withParameter[i];
    EXPECT_NEAR(Evaluate(c.ease, c.t, parameters[i], 0), c.expected, 1e-5) << platform::EaseName(c.ease);
  }
  // An even flash count would end at the start; it is raised to the next odd one.
  EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, 2.0f, 0), 0.5f, 1e-5);
  EXPECT_EQ(Evaluate(Ease::Flash, 1.0f, 2.0f, 0), 1.0f);
  // Elastic with the usual period passed explicitly matches the default.
  EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.3f), 1.015625f, 1e-5);
}

}  // namespace
