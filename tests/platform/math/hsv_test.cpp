#include "platform/math/hsv.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

void ExpectNear(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-5f);
  EXPECT_NEAR(got.g, want.g, 1e-5f);
  EXPECT_NEAR(got.b, want.b, 1e-5f);
  EXPECT_EQ(got.a, 1.0f);
}

// The corners of the wheel and the greys, both ways.
TEST(HsvTest, KnownColoursBothWays) {
  struct Case {
    Color colour;
    Hsv hsv;
  };
  const Case cases[] = {
      {{1, 0, 0, 1}, {0, 1, 1}},
      {{1, 1, 0, 1}, {1 / 6.0f, 1, 1}},
      {{0, 1, 0, 1}, {2 / 6.0f, 1, 1}},
      {{0, 1, 1, 1}, {3 / 6.0f, 1, 1}},
      {{0, 0, 1, 1}, {4 / 6.0f, 1, 1}},
      {{1, 0, 1, 1}, {5 / 6.0f, 1, 1}},
      {{1, 1, 1, 1}, {0, 0, 1}},
      {{0, 0, 0, 1}, {0, 0, 0}},
      {{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f}},
      {{0.5f, 0.25f, 0.25f, 1}, {0, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.colour.r << "," << c.colour.g << "," << c.colour.b);
    const Hsv hsv = HsvFromColor(c.colour);
    EXPECT_NEAR(hsv.h, c.hsv.h, 1e-5f);
    EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5f);
    EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5f);
    ExpectNear(ColorFromHsv(c.hsv), c.colour);
  }
}

// Every colour of a coarse grid comes back from its hue, saturation and value; the end of the
// wheel is red again and parts out of range are clamped rather than wrapped or left as NaN.
TEST(HsvTest, RoundTripsAndClamps) {
  for (int r = 0; r <= 8; ++r) {
    for (int g = 0; g <= 8; ++g) {
      for (int b = 0; b <= 8; ++b) {
        const Color colour{r / 8.0f, g / 8.0f, b / 8.0f, 1};
        SCOPED_TRACE(::testing::Message() << r << "," << g << "," << b);
        ExpectNear(ColorFromHsv(HsvFromColor(colour)), colour);
      }
    }
  }
  ExpectNear(ColorFromHsv({1, 1, 1}), {1, 0, 0, 1});
  ExpectNear(ColorFromHsv({-0.5f, 2, 3}), {1, 0, 0, 1});
  const Hsv clamped = HsvFromColor({2, -1, 0, 0});
  EXPECT_EQ(clamped, (Hsv{0, 1, 1}));
}

}  // namespace
}  // namespace platform
