/*
 * Presses and drags on a Slider and sets it from code, checking its value, its change events and
 * the anchors of its fill and handle. The track spans x 100..500, so a pointer at x stands for (x
 * - 100) / 400 of the range. The slider shows its value by moving anchors, which is why the
 * fixture builds its areas from stretched nodes.
 */
#include "platform/ui/slider.h"

#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/widget_fixture.h"

namespace platform {
namespace {

// A 400-wide slider at x 100..500 with the usual children: "Fill Area/Fill" and
// "Handle Slide Area/Handle", both areas stretched over the whole slider.
class SliderTest : public testsupport::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    node = AddNode("Slider", {100, 100, 400, 40});
    node->AddComponent<Image>();
    Node* fillArea = Stretched("Fill Area", node);
    fill = Stretched("Fill", fillArea);
    Node* handleArea = Stretched("Handle Slide Area", node);
    handle = AddNode("Handle", {0, 0, 20, 40}, handleArea);
    // Centres the handle horizontally on the point its anchors mark.
    handle->SetPivot({0.5f, 0});
    handle->AddComponent<Image>();
    slider = node->AddComponent<Slider>();
    slider->SetFillRectPath("Fill Area/Fill");
    slider->SetHandleRectPath("Handle Slide Area/Handle");
    slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
  }
  // Anchors at opposite corners with a zero size delta make the node match its parent's rect, so
  // its extent depends on the anchors alone.
  static Node* Stretched(const std::string& name, Node* parent) {
    Node* n = AddNode(name, {0, 0, 0, 0}, parent);
    n->SetAnchors({0, 0}, {1, 1});
    n->SetSizeDelta({0, 0});
    return n;
  }
  Node* node = nullptr;
  Node* fill = nullptr;
  Node* handle = nullptr;
  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
  Down({200, 120});
  // The press alone sets the value, before any movement: (200 - 100) / 400.
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  for (float x : {300.0f, 400.0f, 700.0f}) {
    Move({x, 125});
    Frame();
  }
  EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "past the end clamps";
  Move({50, 125});
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  Up({50, 125});
  EXPECT_EQ(changes.front(), 0.25f);
  EXPECT_EQ(changes.back(), 0.0f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider->SetValue(0.75f);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.75f);
  EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.75f);
  EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.75f);
  // The fill's right edge is at 100 + 0.75 * 400 = 400.
  EXPECT_NEAR(fill->worldRect().xMax(), 400, 0.01);
}

TEST_F(SliderTest, WholeNumbersRoundWhatTheDragGives) {
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  // Drops anything reported while the range was being set up, so that only the drag is counted.
  changes.clear();
  // Positions of 0.33, 0.36 and 0.38 on a 0..10 range give 3.3, 3.6 and 3.8, which round to 3, 4
  // and 4.
  Down({100 + 400 * 0.33f, 120});
  EXPECT_FLOAT_EQ(slider->value(), 3);
  Move({100 + 400 * 0.36f, 120});
  EXPECT_FLOAT_EQ(slider->value(), 4);
  Move({100 + 400 * 0.38f, 120});  // Still 4: no new change.
  Up({100 + 400 * 0.38f, 120});
  EXPECT_EQ(changes, (std::vector<float>{3, 4}));
}

TEST_F(SliderTest, ValuesFromCodeAreClampedAndSilentWhenAsked) {
  slider->SetMinValue(0);
  slider->SetMaxValue(255);
  slider->SetValue(300);
  EXPECT_FLOAT_EQ(slider->value(), 255);
  slider->SetValue(-5);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  changes.clear();
  slider->SetValueWithoutNotify(128);
  EXPECT_TRUE(changes.empty());
  EXPECT_NEAR(slider->normalizedValue(), 128.0f / 255, 1e-6);
}

TEST_F(SliderTest, ReversedDirectionAndNotInteractable) {
  slider->SetDirection(Slider::Direction::RightToLeft);
  Down({200, 120});
  Up({200, 120});
  // Counted from the right, the press at a quarter of the track gives 1 - 0.25. The fill then
  // reaches from 0.25 to the right end.
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);

  slider->SetInteractable(false);
  // If the slider still reacted, this press would give 0.125.
  Down({450, 120});
  Up({450, 120});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

}  // namespace
}  // namespace platform
