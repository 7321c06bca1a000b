/*
 * Sends pointer input at a button and counts how often its action runs. A press and release reach
 * the button through the event system, and the click passes on to the `onClick` listeners if the
 * button is enabled, interactable, inside groups that allow it and not behind a closed gate. The
 * press effect builds on that gate: it closes the gate, animates the node's scale with tweens and
 * runs the action when they end, so those tests also advance frames.
 */
#include "platform/ui/button.h"

#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/press_effect.h"
#include "platform/ui/widget_fixture.h"

namespace platform {
namespace {

class ButtonTest : public testsupport::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    holder = AddNode("Panel", {0, 0, 1280, 720});
    node = AddNode("Button", {100, 100, 200, 80}, holder);
    // Rays hit images, so without one the button would get no pointer events.
    node->AddComponent<Image>();
    button = node->AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }
  Node* holder = nullptr;
  Node* node = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ClickRunsOnReleaseInsideOnly) {
  Down({150, 140});
  EXPECT_EQ(clicks, 0) << "the press alone is no click";
  Up({150, 140});
  EXPECT_EQ(clicks, 1);

  // Slid off the button before letting go (a short slide, below the drag threshold).
  Down({295, 140});
  // The button spans x from 100 to 300, so this release is 5 units past its right edge.
  Up({305, 140});
  EXPECT_EQ(clicks, 1);

  // Pressed, then let go far away.
  Drag({110, 110}, {600, 500});
  EXPECT_EQ(clicks, 1);
}

// The game's click feedback (its tap sound) runs once for each click that counts, before the
// button's own action, and never for one that does not.
TEST_F(ButtonTest, ClickFeedbackRunsForEveryClickThatCounts) {
  std::vector<std::string> order;
  // The feedback is static, shared by every button, and this lambda refers to a local, so it has
  // to be removed before the test ends.
  Button::SetClickFeedback([&order] { order.push_back("feedback"); });
  button->onClick.AddListener([&order] { order.push_back("action"); });
  Tap({150, 140});
  EXPECT_EQ(order, (std::vector<std::string>{"feedback", "action"}));
  Tap({600, 500});  // beside the button
  button->SetInteractable(false);
  Tap({150, 140});
  EXPECT_FALSE(button->Click());
  // The tap beside the button, the tap while it was not interactable and the refused `Click` added
  // nothing.
  EXPECT_EQ(order.size(), 2u);
  button->SetInteractable(true);
  EXPECT_TRUE(button->Click()) << "a click from code (a key press) sounds the same";
  EXPECT_EQ(order.size(), 4u);
  Button::SetClickFeedback(nullptr);
  Tap({150, 140});
  EXPECT_EQ(order.size(), 5u) << "only the action once the feedback is removed";
}

TEST_F(ButtonTest, IgnoredWhenNotInteractableOrDisabled) {
  button->SetInteractable(false);
  Tap({150, 140});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->Click());

  button->SetInteractable(true);
  button->SetEnabled(false);
  Tap({150, 140});
  EXPECT_EQ(clicks, 0);

  button->SetEnabled(true);
  Tap({150, 140});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, IgnoredInsideANonInteractableCanvasGroupUnlessItIgnoresParents) {
  auto* group = holder->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tap({150, 140});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsInteractable());

  // A group on the button's own node that ignores its parents cuts off the panel's group above it.
  auto* own = node->AddComponent<CanvasGroup>();
  own->SetIgnoreParentGroups(true);
  EXPECT_TRUE(button->IsInteractable());
  Tap({150, 140});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClosedGateSwallowsClicks) {
  button->SetClickGate(true);
  Tap({150, 140});
  EXPECT_EQ(clicks, 0);
  button->SetClickGate(false);
  Tap({150, 140});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressEffectRunsTheActionOnceAfterTheEffectEvenOnADoubleTap) {
  // A scale other than 1 shows that the effect works from the node's own scale and returns to it.
  node->SetLocalScale(2.0f);
  int actions = 0;
  AddPressEffectListener(*button, [&] { ++actions; });

  Tap({150, 140});
  Frame(0.05f);
  // The gate is closed from the first tap until the effect ends, so this one is swallowed, not
  // queued.
  Tap({150, 140});  // Second tap while the effect runs.
  Frame(0.05f);
  EXPECT_LT(node->localScale().x, 2.0f);
  EXPECT_EQ(actions, 0) << "the action waits for the effect";
  Frames(20, 0.02f);
  EXPECT_EQ(actions, 1);
  EXPECT_FLOAT_EQ(node->localScale().x, 2.0f) << "back at the scale it was bound with";
  EXPECT_FALSE(button->clickGateClosed());

  Tap({150, 140});  // After the effect the button works again.
  Frames(15, 0.02f);
  EXPECT_EQ(actions, 2);
}

TEST_F(ButtonTest, PressEffectShrinksToNineTenthsHalfway) {
  AddPressEffectListener(*button, [] {});
  Tap({150, 140});
  // Five frames of 0.02 s reach the middle of the effect, where the scale is smallest.
  Frames(5, 0.02f);  // 0.1 s.
  EXPECT_NEAR(node->localScale().x, 0.9f, 0.01f);
  EXPECT_NEAR(node->localScale().y, 0.9f, 0.01f);
}

TEST_F(ButtonTest, KillingTheEffectReopensTheGate) {
  int actions = 0;
  AddPressEffectListener(*button, [&] { ++actions; });
  Tap({150, 140});
  ASSERT_TRUE(button->clickGateClosed());
  // The effect's tweens carry the node's id as their target. Killing them skips the action but
  // still has to open the gate, or the button would stay dead.
  Tweens::Kill(node->id());
  EXPECT_FALSE(button->clickGateClosed());
  EXPECT_EQ(actions, 0);
}

TEST_F(ButtonTest, DestroyingTheButtonDuringTheEffectDropsTheAction) {
  int actions = 0;
  AddPressEffectListener(*button, [&] { ++actions; });
  Tap({150, 140});
  node->Destroy();
  // 0.4 s, more than the effect needs to finish and run its action if it were still alive.
  Frames(20, 0.02f);
  EXPECT_EQ(actions, 0);
}

}  // namespace
}  // namespace platform
