/*
 * Checks where the row, column and grid layout groups put their children, and how content size
 * fitters follow the sizes those groups and texts report. A table of cases runs through one
 * parameterized test that builds a parent with children, installs a group and compares world
 * rects. Separate tests cover children that are hidden, ignored, added or destroyed, and fitted
 * sizes. Layout is read only after a Frame(), and y grows upwards, so the first item of a column
 * has the largest y.
 */
#include "platform/ui/layout_group.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_fixture.h"

namespace platform {
namespace {

// A 300 x 200 parent at the origin with `count` children of 50 x 40; each case sets up one
// group and lists where the children's rects end up (world: bottom-left corner and size).
struct Placement {
  float x, y, width, height;
};
struct GroupCase {
  std::string name;
  int count;
  // Runs on the parent once its children exist, and adds and configures the group.
  std::function<void(Node&)> setUp;
  // One entry per child, in the order the children are created.
  std::vector<Placement> expected;
};

class LayoutGroupCaseTest : public testsupport::WidgetTest,
                            public ::testing::WithParamInterface<GroupCase> {};

TEST_P(LayoutGroupCaseTest, PlacesChildren) {
  const GroupCase& c = GetParam();
  Node* parent = AddNode("Group", {0, 0, 300, 200});
  std::vector<Node*> children;
  for (int i = 0; i < c.count; ++i)
    children.push_back(AddNode("Child" + std::to_string(i), {0, 0, 50, 40}, parent));
  c.setUp(*parent);
  Frame();
  // A fatal check, because the loop below indexes both lists with the same counter.
  ASSERT_EQ(c.expected.size(), children.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Rect r = children[i]->worldRect();
    EXPECT_NEAR(r.x, c.expected[i].x, 0.01) << "child " << i;
    EXPECT_NEAR(r.y, c.expected[i].y, 0.01) << "child " << i;
    EXPECT_NEAR(r.width, c.expected[i].width, 0.01) << "child " << i;
    EXPECT_NEAR(r.height, c.expected[i].height, 0.01) << "child " << i;
  }
}

// Builds the setup step for a row or column. The lambda copies its captures, as it runs long after
// this call has returned. Forced expansion is switched off so that children keep their 50 x 40
// size, and `more` runs last so that a case can switch it on again.
template <class T>
std::function<void(Node&)> Linear(Padding padding, float spacing, TextAnchor alignment,
                                  std::function<void(T&)> more = nullptr) {
  return [=](Node& node) {
    auto* group = node.AddComponent<T>();
    group->SetPadding(padding);
    group->SetSpacing(spacing);
    group->SetChildAlignment(alignment);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    if (more) more(*group);
  };
}

// Builds the setup step for a grid with 80 x 50 cells and gaps of 10. Children take the cell size,
// so their own 50 x 40 does not show in the expected rects.
std::function<void(Node&)> Grid(std::function<void(GridLayoutGroup&)> more) {
  return [=](Node& node) {
    auto* grid = node.AddComponent<GridLayoutGroup>();
    grid->SetCellSize({80, 50});
    grid->SetSpacing({10, 10});
    more(*grid);
  };
}

// The expected rects follow from the 300 x 200 parent. Top-left row: x starts at the left padding
// 10 and steps by 50 + 10, and y is 200 - 5 - 40 = 155. Centred row: the children need 170 of the
// 270 inside the padding, so x starts at 10 + 50 = 60. Lower-right column: x is 300 - 20 - 50 =
// 230, and the 130 high stack ends at the bottom padding, which puts the first child at 5 + 130 -
// 40 = 95.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LayoutGroupCaseTest,
    ::testing::Values(
        GroupCase{"RowFromTheTopLeftWithPaddingAndSpacing",
                  3,
                  Linear<HorizontalLayoutGroup>({10, 20, 5, 5}, 10, TextAnchor::UpperLeft),
                  {{10, 155, 50, 40}, {70, 155, 50, 40}, {130, 155, 50, 40}}},
        GroupCase{"RowCentred",
                  3,
                  Linear<HorizontalLayoutGroup>({10, 20, 5, 5}, 10, TextAnchor::MiddleCenter),
                  {{60, 80, 50, 40}, {120, 80, 50, 40}, {180, 80, 50, 40}}},
        GroupCase{"RowControllingAndExpandingSizes",
                  3,
                  Linear<HorizontalLayoutGroup>({10, 20, 5, 5}, 10, TextAnchor::UpperLeft,
                                                [](HorizontalLayoutGroup& g) {
                                                  // The width left after 30 of padding and 20 of
                                                  // spacing is 250, shared equally by three children;
                                                  // the height is 200 - 10 = 190.
                                                  g.SetChildControlWidth(true);
                                                  g.SetChildControlHeight(true);
                                                  g.SetChildForceExpandWidth(true);
                                                  g.SetChildForceExpandHeight(true);
                                                }),
                  {{10, 5, 250.0f / 3, 190},
                   {20 + 250.0f / 3, 5, 250.0f / 3, 190},
                   {30 + 500.0f / 3, 5, 250.0f / 3, 190}}},
        GroupCase{"ColumnFromTheTop",
                  3,
                  Linear<VerticalLayoutGroup>({10, 20, 5, 5}, 5, TextAnchor::UpperLeft),
                  {{10, 155, 50, 40}, {10, 110, 50, 40}, {10, 65, 50, 40}}},
        GroupCase{"ColumnAtTheLowerRight",
                  3,
                  Linear<VerticalLayoutGroup>({10, 20, 5, 5}, 5, TextAnchor::LowerRight),
                  {{230, 95, 50, 40}, {230, 50, 50, 40}, {230, 5, 50, 40}}},
        GroupCase{
            "GridFillsRowsThatFit",
            5,
            Grid([](GridLayoutGroup&) {}),
            {{0, 150, 80, 50}, {90, 150, 80, 50}, {180, 150, 80, 50}, {0, 90, 80, 50}, {90, 90, 80, 50}}},
        GroupCase{"GridTwoColumnsFromTheUpperRight",
                  3,
                  Grid(
                      [](GridLayoutGroup& g) {
                        // The start corner only reverses the order within the block. The block is
                        // 2 * 80 + 10 = 170 wide and stays at the left, so the first child is at x
                        // 90 and the second at 0.
                        g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
                        g.SetConstraintCount(2);
                        g.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
                      }),
                  {{90, 150, 80, 50}, {0, 150, 80, 50}, {90, 90, 80, 50}}},
        GroupCase{
            "GridCentredBlock",
            5,
            Grid(
                [](GridLayoutGroup& g) {
                  // The alignment moves the block as a whole: 170 x 170 in 300 x 200 leaves
                  // margins of 65 and 15. The single cell in the last row therefore starts at x 65
                  // and is not centred by itself.
                  g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
                  g.SetConstraintCount(2);
                  g.SetChildAlignment(TextAnchor::MiddleCenter);
                }),
            {{65, 135, 80, 50}, {155, 135, 80, 50}, {65, 75, 80, 50}, {155, 75, 80, 50}, {65, 15, 80, 50}}},
        GroupCase{"GridColumnsFirstFromTheLowerLeft",
                  3,
                  Grid(
                      [](GridLayoutGroup& g) {
                        // Children fill a column upwards before the next column starts. The two
                        // rows are 110 high and sit at the top, so the lower row is at 200 - 110 =
                        // 90.
                        g.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
                        g.SetConstraintCount(2);
                        g.SetStartAxis(GridLayoutGroup::Axis::Vertical);
                        g.SetStartCorner(GridLayoutGroup::Corner::LowerLeft);
                      }),
                  {{0, 90, 80, 50}, {0, 150, 80, 50}, {90, 90, 80, 50}}}),
    [](const auto& info) { return info.param.name; });

class LayoutGroupTest : public testsupport::WidgetTest {};

TEST_F(LayoutGroupTest, InactiveAndIgnoringChildrenAreSkipped) {
  Node* parent = AddNode("Row", {0, 0, 300, 100});
  auto* row = parent->AddComponent<HorizontalLayoutGroup>();
  // Without this the row would spread its spare width over the children, and B would not start
  // right after A at 50.
  row->SetChildForceExpandWidth(false);
  Node* a = AddNode("A", {0, 0, 50, 40}, parent);
  Node* hidden = AddNode("Hidden", {0, 0, 50, 40}, parent);
  Node* free = AddNode("Free", {200, 10, 50, 40}, parent);
  Node* b = AddNode("B", {0, 0, 50, 40}, parent);
  hidden->SetActive(false);
  // Unlike the hidden child, this one stays active and visible but keeps its own position.
  free->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  Frame();
  EXPECT_FLOAT_EQ(a->worldRect().x, 0);
  EXPECT_FLOAT_EQ(b->worldRect().x, 50);
  EXPECT_FLOAT_EQ(free->worldRect().x, 200) << "left where it was";

  hidden->SetActive(true);  // Shown again: the row makes room without being asked.
  Frame();
  EXPECT_FLOAT_EQ(b->worldRect().x, 100);
}

TEST_F(LayoutGroupTest, AddedAndRemovedChildrenRelayoutOnTheNextFrame) {
  Node* parent = AddNode("Column", {0, 0, 100, 300});
  parent->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
  Node* first = AddNode("First", {0, 0, 100, 50}, parent);
  Frame();
  Node* second = AddNode("Second", {0, 0, 100, 50}, parent);
  Frame();
  // The first child fills 250..300 at the top, so the second starts at 200.
  EXPECT_FLOAT_EQ(second->worldRect().y, 200);
  first->Destroy();
  Frame();
  Frame();
  // The second child has moved up into the freed top slot: 300 - 50 = 250.
  EXPECT_FLOAT_EQ(second->worldRect().y, 250);
}

TEST_F(LayoutGroupTest, FitterGrowsAScrollContentWithItsItems) {
  Node* content = AddNode("Content", {0, 0, 200, 10});
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->SetPadding({0, 0, 10, 10});
  column->SetSpacing(5);
  // Lets the column apply each item's preferred height of 60 in place of the 10 it was created
  // with.
  column->SetChildControlHeight(true);
  column->SetChildForceExpandHeight(false);
  // The fitter takes the height the column asks for, so the content grows from 10 to 275: 240 of
  // items, 15 of gaps and 20 of padding.
  content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 4; ++i) {
    AddNode("Item" + std::to_string(i), {0, 0, 200, 10}, content)
        ->AddComponent<LayoutElement>()
        ->SetPreferredHeight(60);
  }
  Frame();
  EXPECT_FLOAT_EQ(content->rect().height, 10 + 4 * 60 + 3 * 5 + 10);
  EXPECT_FLOAT_EQ(content->child(3)->rect().height, 60);
}

TEST_F(LayoutGroupTest, GridReportsTheSizeOfItsRows) {
  Node* content = AddNode("Content", {0, 0, 300, 10});
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({90, 90});
  grid->SetSpacing({15, 15});
  grid->SetPadding({0, 0, 20, 20});
  // Only the height is fitted. The width stays 300, and the column count depends on it.
  content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 7; ++i) AddNode("Cell" + std::to_string(i), {0, 0, 10, 10}, content);
  Frame();
  // 300 wide fits 3 columns (3 * 90 + 2 * 15 = 300): 7 cells make 3 rows.
  EXPECT_FLOAT_EQ(content->rect().height, 20 + 3 * 90 + 2 * 15 + 20);
}

TEST_F(LayoutGroupTest, TextChangesResizeAFittedLabel) {
  Node* label = AddNode("Label", {0, 0, 10, 30});
  auto* text = label->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("abc");
  label->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  Frame();
  // The expected widths amount to 10 per character at font size 20: 30 for three characters and 60
  // for six.
  EXPECT_FLOAT_EQ(label->rect().width, 30);
  // Nothing asks for a new layout here; the change of text alone must lead to one.
  text->SetText("abcdef");
  Frame();
  EXPECT_FLOAT_EQ(label->rect().width, 60);
}

}  // namespace
}  // namespace platform
