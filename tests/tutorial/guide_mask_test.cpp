/*
 * Drives the tutorial mask through real UI frames and checks which widget gets a tap and where the
 * hole in the dimming lies. A test creates the guide, places buttons on the canvas, aims the hole
 * with FocusOn or guideConfig.Step, runs frames so that the hole can animate, and then taps or
 * reads the mask's material. Positions are in reference units from the canvas centre and become
 * world points before they are tapped. The frames between aiming and tapping matter, because a
 * circle starts with radius zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "guide_fixture.h"
#include "platform/app/engine.h"
#include "share/photo_capture.h"
#include "tutorial/guide_entry.h"

namespace atelier {
namespace {

using platform::Vec2;

class GuideMaskTest : public testing::GuideFixture {
 protected:
  // Tap takes world points, and the 1280x720 screen is smaller than the 1920x1080 reference, so a
  // bare reference point has to be converted first.
  Vec2 World(Vec2 reference) const { return canvas_->LocalToWorld(reference); }
  // The widget that may be tapped and the centre of the hole are separate arguments of FocusOn;
  // here both come from the same button.
  void FocusCircle(Guide* guide, const TestButton& button) {
    guide->FocusOn(button.image, Guide::Shape::Circle, false, button.node->worldPosition());
  }
};

TEST_F(GuideMaskTest, TapsReachOnlyTheHighlightedWidgetInsideTheHole) {
  Guide* guide = CreateGuide();
  auto target = AddButton("Target", {300, 100}, {160, 100});
  auto other = AddButton("Other", {-300, 100}, {160, 100});
  // A picture inside the target: taps on it count for the target.
  platform::NodePtr icon = platform::Node::Create("Icon");
  // The icon spans 30 to 70 units right of the target's centre, so it stays within the target's
  // half width of 80.
  icon->SetSizeDelta({40, 40});
  icon->SetAnchoredPosition({50, 0});
  icon->AddComponent<platform::Image>();
  target->node->AddChild(icon);

  Tap(*target);
  EXPECT_EQ(target->clicks, 0) << "nothing is highlighted yet: every tap is swallowed";

  FocusCircle(guide, *target);
  RunSeconds(1.0);
  Tap(*target);
  EXPECT_EQ(target->clicks, 1) << "pressed exactly once";
  Tap(icon->worldPosition());
  EXPECT_EQ(target->clicks, 2);
  Tap(*other);
  // An empty spot 500 units from the hole's centre (300 across, 400 down), with no widget under
  // it.
  Tap(World({0, -300}));
  EXPECT_EQ(other->clicks, 0);
  EXPECT_EQ(target->clicks, 2);

  // Something lying over the target inside the hole does not get the tap, nor does the target.
  auto cover = AddButton("Cover", {330, 100}, {30, 30});
  // The cover's centre is only 30 units from the hole's, so the tap is inside the hole and what
  // lies on top decides the outcome.
  Tap(*cover);
  EXPECT_EQ(cover->clicks, 0);
  EXPECT_EQ(target->clicks, 2);
}

TEST_F(GuideMaskTest, APartOfTheTargetOutsideTheHoleIsDimmedAndSwallowsTaps) {
  Guide* guide = CreateGuide();
  auto big = AddButton("Big", {0, 0}, {1200, 700});
  FocusCircle(guide, *big);
  RunSeconds(1.0);
  // The frame is 180 units: the hole's radius is half its diagonal.
  EXPECT_NEAR(guide->circleTargetRadius(), std::sqrt(2.0f) * 180, 0.5f);
  // The radius is about 255 units (1.414 times 180), so a point 100 away is inside the hole. The
  // later point (500, 300) is about 583 away but still on the button, whose corner is at (600,
  // 350).
  Tap(World({0, 100}));
  EXPECT_EQ(big->clicks, 1);
  Tap(World({500, 300}));
  EXPECT_EQ(big->clicks, 1);
}

TEST_F(GuideMaskTest, AHoleOnSomethingElseCanStillPassTapsOnTheTarget) {
  Guide* guide = CreateGuide();
  auto target = AddButton("Start", {300, 100}, {160, 100});
  auto dot = AddButton("Dot", {-300, -100}, {60, 60});
  guide->FocusOn(target->image, Guide::Shape::Circle, false, dot->node->worldPosition());
  RunSeconds(1.0);
  Tap(*target);
  EXPECT_EQ(target->clicks, 0) << "outside the hole";
  // From this call on, the target accepts taps although it lies about 632 units from the hole's
  // centre.
  guide->PassOnTarget();
  Tap(*target);
  Tap(*dot);
  EXPECT_EQ(target->clicks, 1);
  EXPECT_EQ(dot->clicks, 0) << "the hole itself still passes only the target";
}

TEST_F(GuideMaskTest, TheHoleOfAStepKeepsToAWidgetStillSlidingIn) {
  Guide* guide = CreateGuide();
  auto cell = AddButton("Cell", {700, 0}, {120, 120});
  guide->guideConfig.index = 0;
  guide->guideConfig.target = cell->image;
  // Step uses the target stored in guideConfig, so the target is set before the call.
  guide->guideConfig.Step();
  RunSeconds(0.5);
  cell->node->SetAnchoredPosition({400, 0});
  RunFrame();
  // Only the cell was moved, without another Step or FocusOn, so the mask has to read the widget's
  // position again as frames run.
  EXPECT_NEAR(guide->mask()->material._Center[0], 400, 0.01f);
  EXPECT_GT(guide->current(), 0.0f) << "moving does not close the hole again";
  Tap(*cell);
  EXPECT_EQ(cell->clicks, 1);
}

TEST_F(GuideMaskTest, AStepWithoutItsWidgetLetsEveryTapThroughUntilTheNextStep) {
  Guide* guide = CreateGuide();
  auto target = AddButton("Target", {300, 100}, {160, 100});
  auto other = AddButton("Other", {-300, 100}, {160, 100});
  {
    testsupport::LogCapture log;
    guide->guideConfig.target = nullptr;
    // Step counts up from this index: 0 makes the next one report itself as step 1, and the third
    // one further down as step 3.
    guide->guideConfig.index = 0;
    guide->guideConfig.Step();
    EXPECT_TRUE(log.Contains("step 1 has no widget to highlight"));
  }
  EXPECT_TRUE(guide->passingInput());
  Tap(*other);
  Tap(*target);
  EXPECT_EQ(other->clicks, 1);
  EXPECT_EQ(target->clicks, 1);

  guide->guideConfig.target = target->image;
  guide->guideConfig.Step();
  EXPECT_FALSE(guide->passingInput());
  // With a widget highlighted again, the tap on the other button is swallowed and its count stays
  // at 1.
  Tap(*other);
  Tap(*target);
  EXPECT_EQ(other->clicks, 1);
  EXPECT_EQ(target->clicks, 2);

  // The highlighted widget goes away: taps pass again instead of locking the game.
  {
    testsupport::LogCapture log;
    target->node->Destroy();
    RunFrame();
    RunFrame();
    EXPECT_TRUE(log.Contains("the highlighted widget is gone"));
  }
  Tap(*other);
  EXPECT_EQ(other->clicks, 2);

  // A screen naming a node its panel does not have.
  {
    testsupport::LogCapture log;
    GuideEntry::TargetPanelNodeAndStep(PanelId::DressPanel, "UI/MenuPanel/Save");
    EXPECT_TRUE(log.Contains("no image at DressPanel/UI/MenuPanel/Save"));
    EXPECT_TRUE(log.Contains("step 3 has no widget"));
  }
  Tap(*other);
  EXPECT_EQ(other->clicks, 3);
}

TEST_F(GuideMaskTest, ACircleOpensFromNothingEachTimeAndSettlesWithoutOvershoot) {
  Guide* guide = CreateGuide();
  auto target = AddButton("Target", {300, 100}, {160, 100});
  // The second round focuses a hole that is already fully open, which shows that the radius
  // restarts from zero.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    FocusCircle(guide, *target);
    EXPECT_EQ(guide->current(), 0.0f);
    EXPECT_EQ(guide->mask()->material._Silder, 0.0f);
    EXPECT_EQ(guide->mask()->material._MaskType, 0.0f);
    // Comparing each frame with the one before catches a radius that shrinks, and the upper limit
    // catches one that swings past its target.
    float previous = 0;
    for (int frame = 0; frame < 60; ++frame) {
      RunFrame();
      EXPECT_GE(guide->current(), previous);
      EXPECT_LE(guide->current(), guide->circleTargetRadius());
      previous = guide->current();
    }
    EXPECT_NEAR(guide->current(), guide->circleTargetRadius(), guide->circleTargetRadius() * 0.01f);
    EXPECT_EQ(guide->mask()->material._Silder, guide->current());
  }
  // The hole is centred on the widget, in canvas units.
  EXPECT_NEAR(guide->mask()->material._Center[0], 300, 0.01f);
  EXPECT_NEAR(guide->mask()->material._Center[1], 100, 0.01f);
}

TEST_F(GuideMaskTest, ARectangleAfterACircleStartsAtScreenSizeAndClosesInWithinASecond) {
  Guide* guide = CreateGuide();
  auto target = AddButton("Target", {300, 100}, {160, 100});
  FocusCircle(guide, *target);
  RunSeconds(0.5);
  guide->FocusOn(target->image, Guide::Shape::Rect, false, target->node->worldPosition());
  EXPECT_EQ(guide->mask()->material._MaskType, 1.0f);
  // 960 and 540 are half of the 1920x1080 reference, so the rectangle starts no smaller than the
  // screen.
  EXPECT_GE(guide->rectCurrentHalfExtents().x, 960.0f);
  EXPECT_GE(guide->rectCurrentHalfExtents().y, 540.0f);
  // A 160 by 100 widget gets 90 on both axes, so the rectangle does not take the widget's
  // proportions.
  EXPECT_NEAR(guide->rectTargetHalfExtents().x, 90, 0.01f);
  EXPECT_NEAR(guide->rectTargetHalfExtents().y, 90, 0.01f);
  RunSeconds(1.0);
  EXPECT_NEAR(guide->rectCurrentHalfExtents().x, 90, 1.0f);
  EXPECT_NEAR(guide->rectCurrentHalfExtents().y, 90, 1.0f);
  EXPECT_EQ(guide->mask()->material._SliderX, guide->rectCurrentHalfExtents().x);
  // Taps inside the rectangle reach the target.
  Tap(*target);
  EXPECT_EQ(target->clicks, 1);
}

// Drawn on the headless device: the widget shows through the hole undimmed, the rest of the
// screen is dimmed.
TEST_F(GuideMaskTest, DimsEverythingButTheHole) {
  platform::Engine engine;
  platform::EngineOptions options;
  options.backend.headless = true;
  options.backend.width = 1280;
  options.backend.height = 720;
  std::string error;
  ASSERT_TRUE(engine.Start(options, &error)) << error;
  platform::NodePtr background = platform::Node::Create("Background");
  background->SetAnchors({0, 0}, {1, 1});
  background->SetSizeDelta({0, 0});
  background->AddComponent<platform::Image>();
  canvas_->AddChild(background);
  // The background was added to the canvas last; as first sibling it is drawn behind the other
  // widgets instead of over them.
  background->SetAsFirstSibling();
  auto target = AddButton("Target", {300, 100}, {160, 100});
  target->image->SetColor({0, 1, 0, 1});
  Guide* guide = CreateGuide();
  // An inactive node is not drawn, so this one cannot colour the pixels compared below.
  guide->guideConfig.Circle->node()->SetActive(false);
  FocusCircle(guide, *target);
  RunSeconds(1.0);

  std::optional<platform::PixelImage> frame = RenderSceneOffscreen({0, 0, 1280, 720});
  ASSERT_TRUE(frame);
  // World y grows upwards while image rows run downwards, so y is flipped; a pixel takes four
  // bytes. The target at (300, 100) scales by 2/3 to the world point (840, 426.7), which is column
  // 840, row 293.
  auto pixel = [&](Vec2 world) {
    const int x = static_cast<int>(world.x), y = 720 - 1 - static_cast<int>(world.y);
    const std::size_t i = (static_cast<std::size_t>(y) * 1280 + x) * 4;
    return std::array<int, 3>{frame->pixels[i], frame->pixels[i + 1], frame->pixels[i + 2]};
  };
  EXPECT_EQ(pixel(target->node->worldPosition()), (std::array<int, 3>{0, 255, 0}));
  // Inside the hole beside the widget: the background at full brightness.
  EXPECT_EQ(pixel(World({300, 180})), (std::array<int, 3>{255, 255, 255}));
  // White comes out at about 97 of 255. The middle point (0, 0) is the nearest to the hole, about
  // 316 units from its centre.
  for (Vec2 far : {Vec2{-800, -400}, Vec2{0, 0}, Vec2{800, 450}}) {
    const auto dim = pixel(World(far));
    EXPECT_NEAR(dim[0], 97, 3) << far.x << "," << far.y;
  }
}

}  // namespace
}  // namespace atelier
