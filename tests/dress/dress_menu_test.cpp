/*
 * Runs the dress menu's column and button widgets on small node trees built by hand, without
 * opening the dress panel. A test wraps a node in a widget, drives it through Show, Hide or
 * SetSelected, lets enough time pass for the slide to end, and then reads position, alpha and
 * active state from the node. The columns hang under the shared scene root, so the engine is reset
 * around each test to keep one test's nodes and running slides out of the next.
 */
#include "dress/dress_menu_widgets.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunSeconds;

class DressMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetEngine(); }
  void TearDown() override { testsupport::ResetEngine(); }

  // A column node with a canvas group and the content path of its template.
  static platform::Node* Column(const std::string& contentPath) {
    platform::NodePtr node = platform::Node::Create("Column");
    // The group starts fully transparent, so the later checks for alpha 1 pass only if the widget
    // raised it.
    node->AddComponent<platform::CanvasGroup>()->SetAlpha(0);
    platform::Node* parent = node.get();
    std::string rest = contentPath;
    // Builds one node per path segment, each under the one before: "Viewport/Mask/Content" gives
    // Viewport, then Mask, then Content. The last segment has no slash, which empties the rest and
    // ends the loop. An empty path adds no children at all.
    while (!rest.empty()) {
      const std::size_t slash = rest.find('/');
      platform::NodePtr child = platform::Node::Create(rest.substr(0, slash));
      // Taken before the move, because the parent owns the child afterwards and the loop still
      // needs it as the next parent.
      platform::Node* raw = child.get();
      parent->AddChild(std::move(child));
      parent = raw;
      rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    }
    platform::Node* raw = node.get();
    platform::Scene::Get().root()->AddChild(std::move(node));
    return raw;
  }
};

TEST_F(DressMenuTest, ColumnsSlideBetweenTheirPlacesWithTheGroupShown) {
  DressVerticalItem items(Column("Viewport/Mask/Content"), BigEquipType::Coat);
  DressMenuVerticleItem slots(Column("Viewport/Content"));
  ASSERT_NE(items.content(), nullptr);
  ASSERT_NE(slots.content(), nullptr);
  // Constructing the widget is enough to put its column at the built place and switch it off; no
  // Show or Hide has run yet.
  EXPECT_FLOAT_EQ(items.node()->anchoredPosition().x, DressMenuPlaces::kItemColumnBuilt);
  EXPECT_FLOAT_EQ(slots.node()->anchoredPosition().x, DressMenuPlaces::kSecondColumnBuilt);
  EXPECT_FALSE(items.node()->activeSelf());
  EXPECT_FALSE(slots.node()->activeSelf());

  struct Step {
    bool show;
    float itemX;
    float slotX;
  };
  // The second show starts from the hidden place instead of the built one, so both starting points
  // must lead to the same shown place.
  const Step steps[] = {
      {true, DressMenuPlaces::kItemColumnShown, DressMenuPlaces::kSecondColumnShown},
      {false, DressMenuPlaces::kItemColumnHidden, DressMenuPlaces::kSecondColumnHidden},
      {true, DressMenuPlaces::kItemColumnShown, DressMenuPlaces::kSecondColumnShown},
  };
  for (const Step& step : steps) {
    if (step.show) {
      items.Show();
      slots.Show();
    } else {
      items.Hide();
      slots.Hide();
    }
    RunSeconds(DressMenuPlaces::kColumnSlideSeconds + 0.05);
    EXPECT_FLOAT_EQ(items.node()->anchoredPosition().x, step.itemX);
    EXPECT_FLOAT_EQ(slots.node()->anchoredPosition().x, step.slotX);
    // Hidden columns keep their group shown; once out of sight they are not drawn at all.
    EXPECT_FLOAT_EQ(items.canvasGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(slots.canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(items.node()->activeSelf(), step.show);
    EXPECT_EQ(slots.node()->activeSelf(), step.show);
  }
}

TEST_F(DressMenuTest, AQuickShowThenHideEndsHidden) {
  DressVerticalItem items(Column("Viewport/Mask/Content"), BigEquipType::Coat);
  items.Show();
  RunSeconds(0.1);
  items.Hide();
  // Waits well past one full slide, so that anything left over from the interrupted show would
  // have had time to move the column or switch it back on.
  RunSeconds(DressMenuPlaces::kColumnSlideSeconds + 0.3);
  EXPECT_FLOAT_EQ(items.node()->anchoredPosition().x, DressMenuPlaces::kItemColumnHidden);
  EXPECT_FALSE(items.node()->activeSelf());
  // And a hide cut short by a show leaves the column shown.
  items.Hide();
  RunSeconds(0.1);
  items.Show();
  RunSeconds(DressMenuPlaces::kColumnSlideSeconds + 0.3);
  EXPECT_TRUE(items.node()->activeSelf());
  EXPECT_FLOAT_EQ(items.node()->anchoredPosition().x, DressMenuPlaces::kItemColumnShown);
}

TEST_F(DressMenuTest, ButtonLooksSwapTheRootAndSelectImages) {
  platform::NodePtr node = platform::Node::Create("Button");
  auto* root = node->AddComponent<platform::Image>();
  platform::NodePtr select = platform::Node::Create("select");
  auto* selectImage = select->AddComponent<platform::Image>();
  node->AddChild(std::move(select));
  DressHorizontalItem button(node.get(), BigEquipType::Shoes);
  // The image was found through the node's child named "select". Moving that child into its parent
  // changed only the owner, so the earlier pointer still holds.
  ASSERT_EQ(button.selectImage, selectImage);
  button.SetSelected(true);
  EXPECT_FLOAT_EQ(root->color().a, 0.0f);
  EXPECT_FLOAT_EQ(selectImage->color().a, 1.0f);
  button.SetSelected(false);
  EXPECT_FLOAT_EQ(root->color().a, 1.0f);
  EXPECT_FLOAT_EQ(selectImage->color().a, 0.0f);
  // Red is still 1 after both switches: the look changes the alpha and leaves the tint alone.
  EXPECT_FLOAT_EQ(root->color().r, 1.0f);
}

// A menu template without its inner nodes: each missing one is named once, and the widget
// still answers (nothing to fill, nothing to slide into).
TEST_F(DressMenuTest, TemplatesWithoutTheirNodesAreReportedAndHarmless) {
  testsupport::LogCapture log;
  DressVerticalItem items(Column(""), BigEquipType::Coat);
  DressMenuItem entry(Column(""), 20, true);
  EXPECT_EQ(items.content(), nullptr);
  EXPECT_EQ(items.title, nullptr);
  EXPECT_EQ(entry.icon, nullptr);
  EXPECT_TRUE(log.Contains("Viewport/Mask/Content"));
  EXPECT_TRUE(log.Contains("Viewport/TitleImg/Text"));
  EXPECT_TRUE(log.Contains("\"select\""));
  items.Show();
  entry.SetSelected(true);
  RunSeconds(0.5);
  // The slide moves the column's own node, so it reaches its place even with no content node
  // inside.
  EXPECT_FLOAT_EQ(items.node()->anchoredPosition().x, DressMenuPlaces::kItemColumnShown);

  // With no node at all, Show and Hide must return without touching anything.
  DressVerticalItem gone(nullptr, BigEquipType::Coat);
  gone.Show();
  gone.Hide();
  EXPECT_EQ(gone.node(), nullptr);
}

}  // namespace
}  // namespace atelier
