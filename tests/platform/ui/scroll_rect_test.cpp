/*
 * Drives a ScrollRect with drags, wheel steps and direct position changes, and checks the
 * content's anchored y. The fixture's content is 600 taller than its viewport, so y runs from 0 at
 * the top end to 600 at the bottom end. Tests differ in what may move the content after or beyond
 * the input: inertia, the elastic pull or clamping. Those effects take time, so frames are run
 * before the resting position is read.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_fixture.h"

namespace platform {
namespace {

// A vertical list: viewport 200 x 300 at (100, 100); content 200 x 900 anchored to the
// viewport's top, pivot at its top, so anchored y 0 shows the top end and 600 the bottom end.
class ScrollRectTest : public testsupport::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    view = AddNode("Scroll View", {100, 100, 200, 300});
    view->AddComponent<Image>();
    Node* viewport = AddNode("Viewport", {0, 0, 200, 300}, view);
    content = AddNode("Content", {0, 0, 200, 900}, viewport);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    // The anchors stretch across the viewport's width, so a size delta of 0 in x means the full
    // 200.
    content->SetSizeDelta({0, 900});
    // The topmost 100 units of the content, at world y 300..400 before any scrolling.
    cell = AddNode("Cell", {0, 800, 200, 100}, content);
    cell->AddComponent<Image>();
    cellButton = cell->AddComponent<Button>();
    cellButton->onClick.AddListener([this] { ++cellClicks; });
    scroll = view->AddComponent<ScrollRect>();
    scroll->SetContentPath("Viewport/Content");
    scroll->SetViewportPath("Viewport");
    scroll->SetHorizontal(false);
  }
  float y() const { return content->anchoredPosition().y; }

  Node* view = nullptr;
  Node* content = nullptr;
  Node* cell = nullptr;
  Button* cellButton = nullptr;
  ScrollRect* scroll = nullptr;
  int cellClicks = 0;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndDoesNotClickTheCellUnderTheFinger) {
  Drag({200, 150}, {200, 350}, 10);
  EXPECT_NEAR(y(), 200, 0.5);
  EXPECT_EQ(cellClicks, 0);
  // The content has moved up by 200, so the cell now covers y 500..600. No mask is set up here, so
  // it can be hit outside the viewport.
  Tap({200, 550});  // A plain tap on the moved cell still clicks it.
  EXPECT_EQ(cellClicks, 1);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndSlowsDown) {
  Drag({200, 150}, {200, 300}, 5);
  const float released = y();
  Frame();
  const float speed1 = scroll->velocity().y;
  EXPECT_GT(speed1, 0);
  Frames(30);
  EXPECT_GT(y(), released);
  EXPECT_LT(scroll->velocity().y, speed1);
  Frames(600);
  // An exact comparison: the speed must reach zero, not just become small.
  EXPECT_EQ(scroll->velocity().y, 0) << "comes to rest";
}

TEST_F(ScrollRectTest, ElasticPullsBackPastTheEnds) {
  // With inertia off, only the elastic pull can move the content after release.
  scroll->SetInertia(false);
  // The last argument keeps the pointer down, so the stretched state can be checked before Up().
  Drag({200, 350}, {200, 150}, 10, false);  // Pull the top end down by 200.
  EXPECT_LT(y(), 0);
  EXPECT_GT(y(), -200) << "resists being pulled past the end";
  Up({200, 150});
  Frames(120);
  EXPECT_NEAR(y(), 0, 0.01);
}

TEST_F(ScrollRectTest, ClampedNeverLeavesTheEnds) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Drag({200, 350}, {200, 150}, 10, false);
  EXPECT_FLOAT_EQ(y(), 0);
  Up({200, 150});
  // Three drags of 280 ask for 840, more than the 600 available, and the leftover glide must not
  // pass the end either.
  Drag({200, 110}, {200, 390}, 4);
  Drag({200, 110}, {200, 390}, 4);
  Drag({200, 110}, {200, 390}, 4);
  Frames(60);
  EXPECT_FLOAT_EQ(y(), 600);
}

TEST_F(ScrollRectTest, WheelStepsAndStopsAtTheEnds) {
  scroll->SetScrollSensitivity(40);
  Wheel({200, 200}, {0, -2});  // Towards the player: shows what lies below.
  EXPECT_FLOAT_EQ(y(), 80);
  Wheel({200, 200}, {0, 1});
  EXPECT_FLOAT_EQ(y(), 40);
  // Ten steps of 40 would lead from 40 to -360, so the position stops at 0.
  Wheel({200, 200}, {0, 10});
  EXPECT_FLOAT_EQ(y(), 0) << "wheel steps do not overshoot, even when elastic";
  Wheel({200, 200}, {0, -100});
  EXPECT_FLOAT_EQ(y(), 600);
}

TEST_F(ScrollRectTest, NormalizedPositionReadsAndMovesTheContent) {
  int changes = 0;
  scroll->onValueChanged.AddListener([&](Vec2) { ++changes; });
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4) << "top end shown";
  // The value runs opposite to y: y = (1 - value) * 600, so 0 shows the bottom end.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(y(), 600, 0.01);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(y(), 300, 0.01);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
  scroll->SetVerticalNormalizedPosition(7);  // Clamped.
  EXPECT_NEAR(y(), 0, 0.01);
  // One event for each of the three sets; reading the position raises none.
  EXPECT_EQ(changes, 3);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewStaysAtItsEnd) {
  // At 100 high the content fits inside the 300 high viewport, which leaves no range to scroll.
  content->SetSizeDelta({0, 100});
  scroll->SetInertia(false);
  Drag({200, 150}, {200, 250}, 5);
  Frames(120);
  EXPECT_NEAR(y(), 0, 0.01);
  Wheel({200, 200}, {0, -3});
  EXPECT_NEAR(y(), 0, 0.01);
}

}  // namespace
}  // namespace platform
