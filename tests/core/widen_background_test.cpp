#include "core/widen_background.h"

#include <gtest/gtest.h>

#include "platform/scene/node.h"

namespace atelier {
namespace {

struct Case {
  const char* screen;
  float canvasHeight;   // The full-screen panel's height in canvas units.
  float pictureHeight;  // The background art, anchored along the bottom edge.
  float wantTop;        // Where the background's top edge ends up.
  float wantRight;      // Past the right edge: only a stretched background is widened there too.
};

// A 1920-wide canvas: 16:9 fits the 1080-unit art, wider screens are shorter than it, and 16:10
// or 4:3 windows are taller, where the art must be stretched to the top or a band shows.
class WidenBackgroundTest : public ::testing::TestWithParam<Case> {};

TEST_P(WidenBackgroundTest, CoversTheSidesAndReachesTheTopOfThePanel) {
  const Case& c = GetParam();
  platform::NodePtr panel = platform::Node::Create("Panel");
  panel->SetAnchors({0, 0}, {0, 0});
  panel->SetSizeDelta({1920, c.canvasHeight});
  platform::NodePtr background = platform::Node::Create("BG");
  background->SetAnchors({0, 0}, {1, 0});
  background->SetPivot({0.5f, 0});
  background->SetSizeDelta({0, c.pictureHeight});
  panel->AddChild(background);

  WidenBackground(*background, 81, panel->rect().height);

  const platform::Rect own = background->rect();
  const float left = background->localPosition().x + own.x - panel->rect().x;
  const float bottom = background->localPosition().y + own.y - panel->rect().y;
  EXPECT_NEAR(left, -81, 0.01f) << c.screen;
  EXPECT_NEAR(left + own.width, 1920 + c.wantRight, 0.01f) << c.screen;
  EXPECT_NEAR(bottom, 0, 0.01f) << c.screen;
  EXPECT_NEAR(bottom + own.height, c.wantTop, 0.01f) << c.screen;
}

INSTANTIATE_TEST_SUITE_P(Screens, WidenBackgroundTest,
                         ::testing::Values(Case{"16:9", 1080, 1080, 1080, 0},
                                           Case{"19.5:9", 886, 1080, 1080, 0},
                                           Case{"16:10", 1200, 1080, 1200, 81},
                                           Case{"4:3", 1440, 1080, 1440, 81}));

}  // namespace
}  // namespace atelier
