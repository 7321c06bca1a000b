// Page elements: the handle and pinch arithmetic with their limits, placement, selection,
// dragging, mirroring and deleting, driven through the event system as the player drives them.
#include <gtest/gtest.h>

#include <cmath>

#include "data/common_data.h"
#include "data/game_data.h"
#include "platform/ui/input_field.h"
#include "room_fixture.h"
#include "scene/item_rotate.h"
#include "scene/item_scale.h"
#include "scene/room_role.h"

namespace atelier {
namespace {

using platform::Vec2;
using testing::RoomTest;
using testsupport::RunFrame;

// One call of ItemScale::Step and the scale it must return. A negative dy grows the element and a
// positive one shrinks it, by 0.0007 per unit: from 1.49, a dy of -20 adds 0.014 and gives 1.504.
struct ScaleCase {
  const char* what;
  Vec2 scale;
  float dy;
  // Centre of the allowed range, which reaches half a unit either way: 0.5 to 1.5 for 1.0, and
  // 0.25 to 1.25 for 0.75.
  float baseScale;
  // A mirrored element has a negative x, and the limits apply to its size: growing takes x from -1
  // to -1.007 while y rises to 1.007.
  bool mirrored;
  Vec2 want;
};

// The limit is compared with the scale before the step, so the last step may overshoot it; from
// 1.504 on, further growth is refused.
TEST(ItemScaleTest, StepsWithinTheBoundsTestedBeforeEachStep) {
  const ScaleCase cases[] = {
      {"sticker at the top bound cannot grow", {1.5f, 1.5f}, -20, 1.0f, false, {1.5f, 1.5f}},
      {"sticker just below the bound passes it by one step",
       {1.49f, 1.49f},
       -20,
       1.0f,
       false,
       {1.504f, 1.504f}},
      {"sticker at the top bound may shrink", {1.5f, 1.5f}, 20, 1.0f, false, {1.486f, 1.486f}},
      {"sticker below the lower bound cannot shrink", {0.49f, 0.49f}, 20, 1.0f, false, {0.49f, 0.49f}},
      {"sticker at the lower bound cannot shrink", {0.5f, 0.5f}, 20, 1.0f, false, {0.5f, 0.5f}},
      {"character reaches 1.25 at most", {1.26f, 1.26f}, -10, 0.75f, false, {1.26f, 1.26f}},
      {"character may still grow at 1.2", {1.2f, 1.2f}, -10, 0.75f, false, {1.207f, 1.207f}},
      {"character cannot shrink below 0.25", {0.24f, 0.24f}, 10, 0.75f, false, {0.24f, 0.24f}},
      {"mirrored sticker grows with x more negative", {-1.0f, 1.0f}, -10, 1.0f, true, {-1.007f, 1.007f}},
      {"mirrored sticker at its top bound cannot grow", {-1.5f, 1.5f}, -10, 1.0f, true, {-1.5f, 1.5f}},
      {"mirrored sticker at its lower bound cannot shrink", {-0.49f, 0.49f}, 10, 1.0f, true, {-0.49f, 0.49f}},
      {"mirrored sticker shrinks towards zero", {-1.0f, 1.0f}, 10, 1.0f, true, {-0.993f, 0.993f}},
  };
  for (const ScaleCase& c : cases) {
    const Vec2 got = ItemScale::Step(c.scale, c.dy, c.baseScale, c.mirrored);
    EXPECT_NEAR(got.x, c.want.x, 1e-5f) << c.what;
    EXPECT_NEAR(got.y, c.want.y, 1e-5f) << c.what;
  }
}

TEST(TouchRotateTest, PinchKeepsXWithinHalfToOneAndAHalf) {
  struct Case {
    const char* what;
    Vec2 scale;
    float delta;
    Vec2 want;
  } cases[] = {
      {"spread", {1, 1}, 0.2f, {1.2f, 1.2f}},
      {"pinch", {1, 1}, -0.3f, {0.7f, 0.7f}},
      {"past the top is refused", {1.4f, 1.4f}, 0.2f, {1.4f, 1.4f}},
      {"below the bottom is refused", {0.6f, 0.6f}, -0.2f, {0.6f, 0.6f}},
      {"a character at 0.75 is pinched under the element limits", {0.75f, 0.75f}, -0.3f, {0.75f, 0.75f}},
      {"a mirrored element never changes", {-1, 1}, 0.1f, {-1, 1}},
      {"a mirrored element never changes when pinched", {-1, 1}, -0.1f, {-1, 1}},
  };
  for (const Case& c : cases) {
    const Vec2 got = TouchRotate::PinchStep(c.scale, c.delta);
    EXPECT_NEAR(got.x, c.want.x, 1e-5f) << c.what;
    EXPECT_NEAR(got.y, c.want.y, 1e-5f) << c.what;
  }
}

// The third argument acts as a movement and not as a second position: at {100, 0} a movement of
// {0, 100} gives 45 degrees, where a position would give 90.
TEST(ItemRotateTest, TurnsBySignedAngleCounterClockwisePositive) {
  EXPECT_NEAR(ItemRotate::TurnDegrees({0, 0}, {100, 0}, {0, 100}), 45.0f, 1e-3f);
  EXPECT_NEAR(ItemRotate::TurnDegrees({0, 0}, {100, 0}, {0, -100}), -45.0f, 1e-3f);
  // With the second point on the centre there is no direction to measure from. The turn must be
  // exactly 0, as a not-a-number would fail this comparison.
  EXPECT_EQ(ItemRotate::TurnDegrees({5, 5}, {5, 5}, {10, 0}), 0.0f);
  EXPECT_EQ(ItemRotate::TurnDegrees({0, 0}, {10, 0}, {-10, 0}), 0.0f);
}

// The next position is kept in the game data and shared by new elements, so each SetOffset uses
// the stored value and moves it on by 5.
TEST_F(RoomTest, NewElementsStepFiveUnitsDiagonallyAndWrapAt300) {
  for (int i = 0; i < 5; ++i) {
    RoomMoveItem* item = Sticker();
    item->SetOffset();
    EXPECT_EQ(item->node()->anchoredPosition(), Vec2(float(5 * i), float(5 * i)));
  }
  // Starts near the end instead of placing sixty elements: 295 is still used, then 295 + 5 = 300
  // goes back to 0.
  CommonData::Instance().GameData().SetRoomPos(295);
  RoomMoveItem* last = Sticker();
  last->SetOffset();
  EXPECT_EQ(last->node()->anchoredPosition(), Vec2(295, 295));
  RoomMoveItem* wrapped = Sticker();
  wrapped->SetOffset();
  EXPECT_EQ(wrapped->node()->anchoredPosition(), Vec2(0, 0));
}

TEST_F(RoomTest, SelectingAnotherElementHidesTheFirstFrameAndTheBubblePalette) {
  RoomMoveItem* bubble = RoomPageBuilder::NewElement(RoomMoveType::Chat, 32001, *content_);
  RoomMoveItem* sticker = Sticker();
  ASSERT_NE(bubble, nullptr);
  bubble->ChangeSetLine();
  EXPECT_TRUE(bubble->frameRoot()->activeSelf());
  EXPECT_TRUE(bubble->handleRoot()->activeSelf());
  EXPECT_EQ(RoomItemMgr::Instance().CurrentMoveItem, bubble);
  EXPECT_EQ(RoomItemMgr::Instance().text, bubble->node());
  EXPECT_EQ(host_.calls.back(), "palette 1");

  sticker->ChangeSetLine();
  EXPECT_FALSE(bubble->frameRoot()->activeSelf());
  EXPECT_TRUE(sticker->frameRoot()->activeSelf());
  EXPECT_EQ(RoomItemMgr::Instance().CurrentMoveItem, sticker);
  EXPECT_NE(std::find(host_.calls.begin(), host_.calls.end(), "palette 0"), host_.calls.end());
  EXPECT_EQ(content_->children().back().get(), sticker->node());
}

TEST_F(RoomTest, FrameIsLaidOutOnceFromTheFirstSize) {
  RoomMoveItem* item = Sticker();
  const platform::Rect r = item->node()->rect();
  item->ChangeSetLine();
  platform::Node* horup = item->node()->Find("Line/horup");
  platform::Node* verright = item->node()->Find("Line/verright");
  platform::Node* rightdown = item->node()->Find("Btn/rightdown");
  // The frame lines are stretched by scale, 100 units of the element to 1 of scale: a width of 250
  // would give 2.5.
  EXPECT_NEAR(horup->localScale().x, r.width / 100.0f, 1e-4f);
  EXPECT_NEAR(verright->localScale().y, r.height / 100.0f, 1e-4f);
  EXPECT_EQ(horup->localPosition(), Vec2(0, r.height / 2));
  EXPECT_EQ(rightdown->localPosition(), Vec2(r.width / 2, -r.height / 2));
  // Line and Btn are drawn on top of the element's own children.
  const auto& children = item->node()->children();
  EXPECT_EQ(children[children.size() - 2]->name(), "Line");
  EXPECT_EQ(children.back()->name(), "Btn");
  // Shrinks the element after its frame was laid out. Selecting it again must keep the first
  // width; a fresh layout would give 10 / 100 = 0.1.
  item->node()->SetSizeDelta({10, 10});
  item->DisAssist();
  item->ChangeSetLine();
  EXPECT_NEAR(horup->localScale().x, r.width / 100.0f, 1e-4f);
}

TEST_F(RoomTest, DraggingKeepsTheGrabOffset) {
  RoomMoveItem* item = Sticker();
  RunFrame();
  const Vec2 start = item->node()->worldPosition();
  // Only an off-centre grab shows the offset at work: an element that snapped its centre to the
  // pointer would end at start + (230, 80), not start + (200, 100).
  const Vec2 grab = start + Vec2(30, -20);
  Drag(grab, grab + Vec2(200, 100));
  EXPECT_NEAR(item->node()->worldPosition().x, start.x + 200, 1e-3f);
  EXPECT_NEAR(item->node()->worldPosition().y, start.y + 100, 1e-3f);
  EXPECT_EQ(RoomItemMgr::Instance().CurrentMoveItem, item);
  EXPECT_EQ(TouchRotate::Instance().target, item->node());
  EXPECT_EQ(host_.calls.back(), "edited");
  EXPECT_NE(std::find(host_.calls.begin(), host_.calls.end(), "scroll 0"), host_.calls.end());
}

TEST_F(RoomTest, DragStartedWithTwoFingersMovesNothingUntilOneLifts) {
  RoomMoveItem* item = Sticker();
  RunFrame();
  const Vec2 start = item->node()->worldPosition();
  Press(start + Vec2(500, 300), 1);  // A second finger elsewhere on the screen.
  Press(start);
  Move(start + Vec2(50, 0));
  Move(start + Vec2(100, 0));
  EXPECT_EQ(item->node()->worldPosition(), start);
  EXPECT_FALSE(item->isDragged);
  Release(start + Vec2(500, 300), 1);
  RunFrame();
  platform::Input::BeginFrame();
  Move(start + Vec2(150, 0));
  // No accepted drag start: the offset is the last accepted one (none yet), so the element's
  // centre follows the pointer.
  EXPECT_NEAR(item->node()->worldPosition().x, start.x + 150, 1e-3f);
  Release(start + Vec2(150, 0));
}

TEST_F(RoomTest, TapOnABubbleEditsItsTextAndADragDoesNot) {
  RoomMoveItem* bubble = RoomPageBuilder::NewElement(RoomMoveType::Chat, 32001, *content_);
  RunFrame();
  const Vec2 at = bubble->node()->worldPosition();
  // This drag also ends in a release over the bubble, so it differs from a tap only by the
  // movement in between.
  Drag(at, at + Vec2(100, 0));
  EXPECT_FALSE(bubble->Text()->isFocused());
  // Read again because the drag has carried the bubble along; a tap at the old point could miss
  // it.
  const Vec2 now = bubble->node()->worldPosition();
  Press(now);
  Release(now);
  EXPECT_TRUE(bubble->Text()->isFocused());
}

TEST_F(RoomTest, MirroringTwiceRestoresTheElementTheHandlesAndTheText) {
  RoomMoveItem* bubble = RoomPageBuilder::NewElement(RoomMoveType::Chat, 32002, *content_);
  bubble->node()->SetLocalScale(1.2f);
  bubble->ChangeSetLine();
  platform::Node* text = bubble->node()->Find("InputField/Text");
  platform::Node* placeholder = bubble->node()->Find("InputField/Placeholder");
  bubble->Turn();
  EXPECT_TRUE(bubble->isTurn);
  // Mirroring flips only x and keeps the size. The handles and both texts get an x of -1 of their
  // own, which cancels the parent's and keeps them readable.
  EXPECT_EQ(bubble->node()->localScale(), Vec2(-1.2f, 1.2f));
  EXPECT_EQ(bubble->handleRoot()->localScale(), Vec2(-1, 1));
  EXPECT_EQ(text->localScale(), Vec2(-1, 1));
  EXPECT_EQ(placeholder->localScale(), Vec2(-1, 1));
  // Delete stays top left on screen: the handle's world x is left of the element's centre.
  EXPECT_LT(bubble->node()->Find("Btn/leftup")->worldPosition().x, bubble->node()->worldPosition().x);
  bubble->Turn();
  EXPECT_FALSE(bubble->isTurn);
  EXPECT_EQ(bubble->node()->localScale(), Vec2(1.2f, 1.2f));
  EXPECT_EQ(bubble->handleRoot()->localScale(), Vec2(1, 1));
  EXPECT_EQ(text->localScale(), Vec2(1, 1));
}

TEST_F(RoomTest, DeletingTheSelectedElementLeavesNothingSelectedOrPinched) {
  RoomMoveItem* character = nullptr;
  ShipCharacter(200001);
  character = RoomPageBuilder::NewCharacter(ReadDiaryCharacter(200001), 200001, *content_);
  ASSERT_NE(character, nullptr);
  character->ChangeSetLine();
  ASSERT_EQ(TouchRotate::Instance().target, character->node());
  host_.calls.clear();
  character->Delete();
  EXPECT_EQ(RoomItemMgr::Instance().CurrentMoveItem, nullptr);
  EXPECT_EQ(TouchRotate::Instance().target, nullptr);
  EXPECT_EQ(host_.calls.front(), "removed 1");
  EXPECT_EQ(host_.calls.back(), "edited");
  // The selection is gone at once, but the child count is checked only after a frame has run,
  // which gives the node time to leave the page.
  RunFrame();
  EXPECT_EQ(content_->childCount(), 0u);
  // A pinch with no target does nothing.
  TouchRotate::Instance().ApplyPinchFactor({960, 540}, 1.2f);
}

TEST_F(RoomTest, DeletingABubbleHidesThePalette) {
  RoomMoveItem* bubble = RoomPageBuilder::NewElement(RoomMoveType::Chat, 32001, *content_);
  bubble->ChangeSetLine();
  host_.calls.clear();
  bubble->Delete();
  EXPECT_EQ(host_.calls[0], "removed 4");
  EXPECT_EQ(host_.calls[1], "palette 0");
  EXPECT_EQ(RoomItemMgr::Instance().text, nullptr);
}

TEST_F(RoomTest, ScaleHandleDragDownEnlargesAndRotateHandleTurns) {
  RoomMoveItem* item = Sticker();
  item->ChangeSetLine();
  RunFrame();
  platform::Node* scaleHandle = item->node()->Find("Btn/rightdown");
  const Vec2 at = scaleHandle->worldPosition();
  // Ten moves of -10 grow the element by 0.007 each, to 1.07. The tolerance of 0.001 is smaller
  // than one step, so losing the first move would fail the test.
  Drag(at, at + Vec2(0, -100), 10);
  // The drag starts where the press was, so its steps cover the whole 100 pixels.
  EXPECT_NEAR(item->node()->localScale().x, 1.0f + 100 * 0.0007f, 1e-3f);
  EXPECT_EQ(host_.calls.back(), "edited");
  RunFrame();
  platform::Node* rotateHandle = item->node()->Find("Btn/rightup");
  const Vec2 r = rotateHandle->worldPosition();
  // From the upper right corner, up and to the left is counter-clockwise, the positive direction.
  // The exact angle depends on the element's size, so only a lower limit is checked.
  Drag(r, r + Vec2(-60, 60), 6);
  EXPECT_GT(item->node()->localRotation(), 5.0f);
}

// Two fingers: each frame the change of their distance / 500 is added to the touched element's
// scale; the frame the second finger lands only starts the measure.
TEST_F(RoomTest, TwoFingerPinchScalesByTheChangeOfTheirDistance) {
  RoomMoveItem* item = Sticker();
  item->ChangeSetLine();
  RunFrame();
  // Feeds the events of one frame together, so fingers that land or move in the same frame count
  // as a single measure of their distance.
  auto frameWith = [](std::vector<platform::InputEvent> events) {
    platform::Input::BeginFrame();
    for (const auto& e : events) platform::Input::Feed(e);
    RunFrame();
  };
  frameWith({platform::PointerDown{0, {800, 500}}, platform::PointerDown{1, {900, 500}}});
  EXPECT_EQ(item->node()->localScale().x, 1.0f);
  frameWith({platform::PointerMove{1, {1000, 500}}});
  EXPECT_NEAR(item->node()->localScale().x, 1.2f, 1e-4f);
  frameWith({platform::PointerMove{1, {1300, 500}}});  // 1.8 would pass 1.5: refused.
  EXPECT_NEAR(item->node()->localScale().x, 1.2f, 1e-4f);
  // A refused change still moves the measure on. The distance falls from 500 to 300, which takes
  // 0.4 off 1.2; counted from the 200 before the refusal it would have given 1.4.
  frameWith({platform::PointerMove{1, {1100, 500}}});
  EXPECT_NEAR(item->node()->localScale().x, 0.8f, 1e-4f);
  item->Turn();
  // 100 / 500 would take x from -0.8 to -0.6, outside 0.5 to 1.5, so the mirrored element stays as
  // it is.
  frameWith({platform::PointerMove{1, {1200, 500}}});
  EXPECT_NEAR(item->node()->localScale().x, -0.8f, 1e-4f);
  frameWith({platform::PointerUp{1, {1200, 500}}, platform::PointerUp{0, {800, 500}}});
  frameWith({});
  ASSERT_FALSE(host_.calls.empty());
  EXPECT_EQ(host_.calls.back(), "edited");
}

TEST_F(RoomTest, CtrlWheelPinchScalesTheTargetOverItsPageOnly) {
  RoomMoveItem* item = Sticker();
  item->ChangeSetLine();
  platform::EventSystem::Get().Dispatch(platform::Wheel{{960, 540}, {0, 1}, true});
  EXPECT_NEAR(item->node()->localScale().x, 1.1f, 1e-4f);
  // This point lies outside the 1920 by 1080 screen and so off the page; the target keeps its
  // scale although it is still selected.
  platform::EventSystem::Get().Dispatch(platform::Wheel{{5000, 5000}, {0, 1}, true});
  EXPECT_NEAR(item->node()->localScale().x, 1.1f, 1e-4f);
  item->Turn();
  platform::EventSystem::Get().Dispatch(platform::Wheel{{960, 540}, {0, 1}, true});
  EXPECT_NEAR(item->node()->localScale().x, -1.1f, 1e-4f);
  RunFrame();
  RunFrame();
  EXPECT_EQ(host_.calls.back(), "edited");
}

}  // namespace
}  // namespace atelier
