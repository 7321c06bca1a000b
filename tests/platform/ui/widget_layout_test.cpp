/*
 * Loads widgets from layout text and checks that members, references and error reports come out
 * right. A JSON string is parsed and turned into a node tree, after which the tests find nodes by
 * path and read their components. Much of this is checked without running a frame, so values,
 * group rules and references between nodes have to be settled by loading itself. The text resolver
 * is global and must be removed again after use.
 */
#include <string>

#include "platform/layout/layout.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/outline.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/widget_fixture.h"
#include "support/log_capture.h"

namespace platform {
namespace {

class WidgetLayoutTest : public testsupport::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Registered after the engine reset and before a test calls Load, because the layouts name
    // their components by type.
    RegisterWidgetComponents();
  }
  // Returns null when parsing fails, so callers assert on the root before they search it. The file
  // name passed here is the one that log lines are expected to carry.
  static NodePtr Load(const std::string& json) {
    auto layout = ParseLayout(json, "test.json");
    return layout ? Instantiate(*layout) : nullptr;
  }
};

TEST_F(WidgetLayoutTest, WidgetsReadTheirMembers) {
  // References such as "fillRect", "graphic" and "content" are paths from the node that holds the
  // component, and ".." is its parent. Several point at children that appear later in the text, so
  // they can be resolved only once the tree below the node exists. Both tabs ask to be on, and the
  // field text is longer than its limit, to exercise the rules applied at load.
  const NodePtr root = Load(R"({ "name": "Panel", "children": [
    { "name": "Title", "components": [
        {"type": "Text", "text": "Hello", "fontSize": 40, "color": "5A3A2E", "alignment": "MiddleCenter",
         "wrap": true, "lineSpacing": 1.2, "verticalOverflow": "Truncate"},
        {"type": "Outline", "effectColor": "FFFFFF", "effectDistance": [2, -2]} ] },
    { "name": "Slider", "rect": {"size": [400, 40]},
      "components": [{"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 2.6,
                      "fillRect": "Fill Area/Fill"}],
      "children": [{"name": "Fill Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                    "children": [{"name": "Fill"}]}] },
    { "name": "Tabs", "components": [{"type": "ToggleGroup"}, {"type": "HorizontalLayoutGroup",
        "padding": [1, 2, 3, 4], "spacing": 6, "childAlignment": "MiddleLeft", "childControlWidth": true}],
      "children": [
        {"name": "A", "components": [{"type": "Toggle", "isOn": true, "group": "..", "graphic": "Check"}],
         "children": [{"name": "Check", "components": [{"type": "Image"}]}]},
        {"name": "B", "components": [{"type": "Toggle", "isOn": true, "group": "..", "graphic": "Check"}],
         "children": [{"name": "Check", "components": [{"type": "Image"}]}]} ] },
    { "name": "Field", "components": [{"type": "InputField", "characterLimit": 3, "text": "abcdef",
        "textComponent": "Text", "placeholder": "Placeholder", "lineType": "MultiLineNewline"}],
      "children": [{"name": "Text", "components": [{"type": "Text"}]},
                   {"name": "Placeholder", "components": [{"type": "Text", "text": "..."}]}] },
    { "name": "Scroll", "components": [{"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
        "horizontal": false, "movementType": "Clamped"}],
      "children": [{"name": "Viewport", "children": [{"name": "Content", "components": [
        {"type": "GridLayoutGroup", "cellSize": [90, 120], "spacing": [4, 8], "constraint": "FixedColumnCount",
         "constraintCount": 3, "startCorner": "LowerRight"},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]}] },
    { "name": "Ok", "components": [{"type": "Image"}, {"type": "Button", "interactable": false}] } ] })");
  ASSERT_TRUE(root);

  auto* title = root->Find("Title")->GetComponent<Text>();
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text(), "Hello");
  EXPECT_EQ(title->fontSize(), 40);
  EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
  EXPECT_TRUE(title->wrap());
  EXPECT_TRUE(title->truncate());
  EXPECT_FLOAT_EQ(title->lineSpacing(), 1.2f);
  // Colours are read as two hex digits a channel: 5A is 90, and 90 / 255 is about 0.353.
  EXPECT_NEAR(title->color().r, 0x5A / 255.0f, 1e-4);
  auto* outline = root->Find("Title")->GetComponent<Outline>();
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->effectDistance(), (Vec2{2, -2}));

  auto* slider = root->Find("Slider")->GetComponent<Slider>();
  ASSERT_TRUE(slider);
  // Whole numbers only, so 2.6 is rounded to 3. On a range from 0 to 10 that fills 0.3 of the
  // width, which the fill shows through its right anchor.
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_FLOAT_EQ(root->Find("Slider/Fill Area/Fill")->anchorMax().x, 0.3f)
      << "fill set before the first frame";

  auto* a = root->Find("Tabs/A")->GetComponent<Toggle>();
  auto* b = root->Find("Tabs/B")->GetComponent<Toggle>();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->group(), root->Find("Tabs")->GetComponent<ToggleGroup>());
  // Two toggles on in one group: the first one stays on.
  EXPECT_TRUE(a->isOn());
  EXPECT_FALSE(b->isOn());
  // The losing toggle also hides its check image, again before a frame has run.
  EXPECT_FALSE(root->Find("Tabs/B/Check")->role<Graphic>()->enabled());
  // Switching on from code obeys the group just as a tap does, so the other toggle goes off at
  // once.
  b->SetIsOn(true);
  EXPECT_FALSE(a->isOn());
  auto* row = root->Find("Tabs")->GetComponent<HorizontalLayoutGroup>();
  EXPECT_EQ(row->padding(), (Padding{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(row->spacing(), 6);
  EXPECT_TRUE(row->childControlWidth());
  EXPECT_EQ(row->childAlignment(), TextAnchor::MiddleLeft);

  auto* field = root->Find("Field")->GetComponent<InputField>();
  ASSERT_TRUE(field);
  // The limit of 3 cuts "abcdef" to its first three characters, and the label must receive the
  // shortened text too.
  EXPECT_EQ(field->text(), "abc");
  EXPECT_EQ(field->lineType(), InputField::LineType::MultiLineNewline);
  EXPECT_EQ(field->textComponent(), root->Find("Field/Text")->GetComponent<Text>());
  EXPECT_EQ(field->textComponent()->text(), "abc");
  ASSERT_TRUE(field->placeholder());
  EXPECT_EQ(field->placeholder(), root->Find("Field/Placeholder")->GetComponent<Text>());
  // The placeholder gives way as soon as the field holds text.
  EXPECT_FALSE(field->placeholder()->enabled());

  auto* scroll = root->Find("Scroll")->GetComponent<ScrollRect>();
  ASSERT_TRUE(scroll);
  // Comparing node pointers proves that the path was resolved to this very node and not just
  // stored.
  EXPECT_EQ(scroll->content(), root->Find("Scroll/Viewport/Content"));
  EXPECT_FALSE(scroll->horizontal());
  EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);
  auto* grid = root->Find("Scroll/Viewport/Content")->GetComponent<GridLayoutGroup>();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->cellSize(), (Vec2{90, 120}));
  EXPECT_EQ(grid->spacing(), (Vec2{4, 8}));
  EXPECT_EQ(grid->constraint(), GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(grid->constraintCount(), 3);
  EXPECT_EQ(grid->startCorner(), GridLayoutGroup::Corner::LowerRight);
  EXPECT_EQ(root->Find("Scroll/Viewport/Content")->GetComponent<ContentSizeFitter>()->verticalFit(),
            ContentSizeFitter::FitMode::PreferredSize);

  EXPECT_FALSE(root->Find("Ok")->GetComponent<Button>()->interactable());
}

TEST_F(WidgetLayoutTest, BadValuesAndPathsAreReportedWithTheirPlaceAndTheRestLoads) {
  // Capturing has to begin before Load, since the complaints are logged while the layout is read.
  testsupport::LogCapture log;
  const NodePtr root = Load(R"({ "name": "Panel", "children": [
    { "name": "Label", "components": [{"type": "Text", "text": "ok", "fontSize": "big", "alignment": "Middle"}] },
    { "name": "Slider", "components": [{"type": "Slider", "fillRect": "No/Such", "value": 0.5}] },
    { "name": "Grid", "components": [{"type": "GridLayoutGroup", "constraintCount": 0}] } ] })");
  ASSERT_TRUE(root);
  EXPECT_TRUE(log.Contains("test.json")) << "lines name the file";
  // A place is given as the path through the JSON with indexes from zero, so
  // children[0].components[0] is the Text of "Label".
  EXPECT_TRUE(log.Contains("children[0].components[0].fontSize"));
  EXPECT_TRUE(log.Contains("children[0].components[0].alignment"));
  EXPECT_TRUE(log.Contains("children[1].components[0].fillRect"));
  // For a reference that finds no node, the log carries the missing path as well as the member
  // that holds it.
  EXPECT_TRUE(log.Contains("No/Such"));
  EXPECT_TRUE(log.Contains("children[2].components[0].constraintCount"));

  auto* label = root->Find("Label")->GetComponent<Text>();
  ASSERT_TRUE(label);
  // Bad neighbours do not cost a component its good members: the text is kept although size and
  // alignment were refused.
  EXPECT_EQ(label->text(), "ok");
  auto* slider = root->Find("Slider")->GetComponent<Slider>();
  ASSERT_TRUE(slider);
  slider->SetValue(0.8f);  // A missing fill is no crash.
  EXPECT_FLOAT_EQ(slider->value(), 0.8f);
  // A count of 0 is refused, and the grid keeps 2 instead.
  EXPECT_EQ(root->Find("Grid")->GetComponent<GridLayoutGroup>()->constraintCount(), 2);
}

TEST_F(WidgetLayoutTest, TextIdsComeFromTheInstalledResolver) {
  // The resolver knows a single id. Its answer replaces the literal "Start" given beside the id in
  // the layout.
  SetLayoutTextResolver([](int id) { return id == 10001 ? std::string("开始") : std::string(); });
  const NodePtr root =
      Load(R"({ "name": "Start", "components": [{"type": "Text", "text": "Start", "textId": 10001}] })");
  // Removed before the first assertion, because a failed ASSERT returns at once and would leave
  // the resolver installed for later tests.
  SetLayoutTextResolver(nullptr);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetComponent<Text>()->text(), "开始");
}

TEST_F(WidgetLayoutTest, ClonedWidgetsKeepTheirRelativeReferences) {
  const NodePtr root =
      Load(R"({ "name": "Cell", "components": [{"type": "Slider", "fillRect": "Fill", "value": 0.5}],
      "children": [{"name": "Fill"}] })");
  ASSERT_TRUE(root);
  // If the clone carried over resolved pointers, its slider would go on driving the fill of the
  // original. With 0.5 in the source and 0.25 set on the copy, the two anchors show which fill
  // moved.
  const NodePtr copy = root->Clone();
  Scene::Get().root()->AddChild(copy);
  auto* slider = copy->GetComponent<Slider>();
  ASSERT_TRUE(slider);
  slider->SetValue(0.25f);
  EXPECT_EQ(slider->fillRect(), copy->Find("Fill"));
  EXPECT_FLOAT_EQ(copy->Find("Fill")->anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(root->Find("Fill")->anchorMax().x, 0.5f);
}

}  // namespace
}  // namespace platform
