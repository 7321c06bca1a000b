#include "dress/dress_cell_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dress/dress_cell_fixture.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/log_capture.h"

namespace atelier::testing {
namespace {

constexpr float kRowPitch = 180 + 14;  // The column layout's cell height and spacing.
constexpr float kPaddingTopAndBottom = 10 + 10;

// One item column of the dress panel's layout on a 1920x1080 screen, its cells in a recycled list.
class DressCellListTest : public DressCellTest {
 protected:
  void SetUp() override {
    DressCellTest::SetUp();
    platform::NodePtr screen = platform::Node::Create("Screen");
    screen->SetAnchors({0, 0}, {0, 0});
    screen->SetSizeDelta({1920, 1080});
    platform::NodePtr columnNode =
        platform::Instantiate(*FakeSpriteLoader::ParseContentLayout("Prefabs/Dress/VerticalItem"));
    column = columnNode.get();
    screen->AddChild(std::move(columnNode));
    content = column->Find("Viewport/Mask/Content");
    ASSERT_NE(content, nullptr);
    list = column->AddComponent<DressCellList>();
    list->Configure(content, column->Find("Viewport/Mask"), cellLayout_);
    platform::Scene::Get().root()->AddChild(std::move(screen));
  }

  DressItem& Unbound(int id) {
    const DressJsonObject record = Record(id, BigEquipType::Dress, 1);
    CommonData::Instance().DressTableData.Add(record.ID, record);
    DressItem& cell = DressData::Instance().AddCell(std::make_unique<DressItem>(record));
    list->Add(cell);
    return cell;
  }

  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (const platform::NodePtr& child : content->children()) {
      if (child->activeSelf()) names.push_back(child->name());
    }
    return names;
  }

  platform::Node* column = nullptr;
  platform::Node* content = nullptr;
  DressCellList* list = nullptr;
};

TEST_F(DressCellListTest, BuildsNodesForTheCellsInSightAndKeepsTheColumnAsTallAsAllOfThem) {
  for (int i = 0; i < 40; ++i) Unbound(11000 + i);
  Frame();
  Frame();
  const std::size_t nodes = list->nodeCount();
  EXPECT_GE(nodes, 5u);
  EXPECT_LT(nodes, 15u);
  EXPECT_EQ(content->childCount(), nodes);
  ASSERT_FALSE(ChildNames().empty());
  EXPECT_EQ(ChildNames().front(), "Item11000");
  EXPECT_NEAR(content->rect().height, kPaddingTopAndBottom + 40 * kRowPitch - 14, 0.5f);

  // Scrolled to the 25th row: the nodes show the rows around it, in order, and the one at the
  // top of the view lies inside it.
  content->SetAnchoredPosition({0, 10 + 24 * kRowPitch});
  Frame();
  Frame();
  EXPECT_EQ(content->childCount(), nodes);
  const std::size_t first = list->firstBound();
  EXPECT_EQ(first, 24u - DressCellList::kMarginRows);
  std::vector<std::string> expected;
  for (std::size_t k = 0; k < nodes; ++k) expected.push_back("Item" + std::to_string(11000 + first + k));
  EXPECT_EQ(ChildNames(), expected);
  EXPECT_NEAR(content->rect().height, kPaddingTopAndBottom + 40 * kRowPitch - 14, 0.5f);
  platform::Node* atTop = content->Find("Item11024");
  ASSERT_NE(atTop, nullptr);
  const platform::Rect view = column->Find("Viewport/Mask")->worldRect();
  EXPECT_NEAR(atTop->worldRect().yMax(), view.yMax(), 1.0f);
  EXPECT_EQ(CellOf(11024)->cellNode(), atTop);
  EXPECT_EQ(CellOf(11000)->cellNode(), nullptr);
}

// What a cell was told while it had no node shows when it gets one; what the node showed for
// the cell before it does not stay.
TEST_F(DressCellListTest, ACellShowsItsOwnLookBadgesAndTapOnWhicheverNodeItGets) {
  for (int i = 0; i < 40; ++i) Unbound(12000 + i);
  Frame();
  CellOf(12000)->SetNew(true);
  CellOf(12000)->OnSelect();
  DressItem& far = *CellOf(12030);
  ASSERT_EQ(far.cellNode(), nullptr);
  far.SetNew(true);
  far.OnSelect();
  far.SetAdsItem(true);  // A free item behind a video: the video and try badges.

  content->SetAnchoredPosition({0, 10 + 28 * kRowPitch});
  Frame();
  platform::Node* node = far.cellNode();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->name(), "Item12030");
  EXPECT_TRUE(node->Find("new")->activeSelf());
  EXPECT_TRUE(node->Find("ads")->activeSelf());
  EXPECT_TRUE(node->Find("try")->activeSelf());
  EXPECT_FALSE(node->Find("coin")->activeSelf());
  EXPECT_EQ(BackgroundOf(12030), "dresscommon/dressItemSelect");
  // The node that showed the selected, new first cell now shows a plain one.
  content->SetAnchoredPosition({0, 0});
  Frame();
  content->SetAnchoredPosition({0, 10 + 20 * kRowPitch});
  Frame();
  for (const platform::NodePtr& child : content->children()) {
    if (child->name() == "Item12030") continue;
    EXPECT_FALSE(child->Find("new")->activeSelf()) << child->name();
    EXPECT_FALSE(child->Find("ads")->activeSelf()) << child->name();
    EXPECT_EQ(child->GetComponent<platform::Image>()->sprite()->name, "dresscommon/dressItemUnSelect")
        << child->name();
  }
  // A tap reaches the cell the node shows now.
  DressItem& shown = *CellOf(static_cast<int>(12000 + list->firstBound()));
  ASSERT_NE(shown.cellNode(), nullptr);
  shown.cellNode()->GetComponent<platform::Button>()->onClick.Invoke();
  Frames(3);
  EXPECT_EQ(layers_.drawn.count(shown.id()), 1u);
  EXPECT_EQ(WornIds(), (std::set<int>{shown.id()}));
}

// Hidden cells take no row; a cell moved to the front is the first node (the tutorial points at
// children by their place); a cell that goes away before the column is forgotten.
TEST_F(DressCellListTest, HiddenCellsTakeNoRowAndACellMovedToTheFrontComesFirst) {
  for (int i = 0; i < 12; ++i) Unbound(13000 + i);
  Frame();
  CellOf(13001)->Lock(false);
  CellOf(13007)->SetAdsItemSetAsFirstSibling();
  Frame();
  const std::vector<std::string> names = ChildNames();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], "Item13007");
  EXPECT_EQ(names[1], "Item13000");
  EXPECT_EQ(names.size() > 2 ? names[2] : "", "Item13002");
  EXPECT_NEAR(content->rect().height, kPaddingTopAndBottom + 11 * kRowPitch - 14, 0.5f);

  DressData::SetInstance(nullptr);  // Every cell gone; the column goes on without them.
  Frame();
  Unbound(13100);
  Frame();
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Item13100"}));
}

// A cell whose picture is missing says so once, however often it scrolls out of sight and back.
TEST_F(DressCellListTest, ACellsProblemIsSaidOnceAcrossItsNodes) {
  loader_->missing.insert("slot11/14000");
  testsupport::LogCapture log;
  for (int i = 0; i < 40; ++i) Unbound(14000 + i);
  for (int pass = 0; pass < 3; ++pass) {
    content->SetAnchoredPosition({0, 0});
    Frame();
    ASSERT_NE(CellOf(14000)->cellNode(), nullptr);
    content->SetAnchoredPosition({0, 10 + 30 * kRowPitch});
    Frame();
    ASSERT_EQ(CellOf(14000)->cellNode(), nullptr);
  }
  int said = 0;
  for (const std::string& line : log.lines()) said += line.find("no thumbnail") != std::string::npos ? 1 : 0;
  EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace atelier::testing
