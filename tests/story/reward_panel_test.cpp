/*
 * Opens the reward window on the shipped clothing table and checks the row of icons built from an
 * ID list, the mannequin that wears the items, and the row's automatic scroll. The list is one
 * string with the IDs separated by number signs. Tests go through Open and then read
 * RewardRole::Instance, which is null again once the window has closed, so the layer helpers work
 * only in between.
 */
#include "story/reward_panel.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "dress/html_colour.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/get_coin_fixture.h"
#include "story/reward_role.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunFrames;
using testsupport::RunSeconds;

class RewardPanelTest : public testing::CoinsTest {
 protected:
  RewardPanel* Open(const std::string& ids) {
    PanelController::Instance().Open<RewardPanel>({ids});
    RunFrames(2);
    return PanelController::Instance().Get<RewardPanel>();
  }
  // The id must be in the table, because the record Find returns is dereferenced at once.
  static int LayerOf(int id) { return CommonData::Instance().DressTableData.Find(id)->layerIndex01; }
  // Layer nodes are keyed by the index written as text, so index 12 is found under "12"; a layer
  // that has no node gives null.
  static platform::Node* Layer(int layerIndex) {
    auto found = RewardRole::Instance->root.find(std::to_string(layerIndex));
    return found == RewardRole::Instance->root.end() ? nullptr : found->second;
  }
  static std::string SpriteOf(platform::Node* node) {
    auto* image = node->GetComponent<platform::Image>();
    return image && image->sprite() ? image->sprite()->name : "";
  }
  // Two clothing items of the shipped table that share a layer index.
  static std::pair<int, int> TwoOnOneLayer() {
    // The first item seen on a layer is remembered, and emplace refuses the second, which
    // completes the pair. With ids 5 and 9 both on layer 3, 5 is stored and {5, 9} is returned.
    std::map<int, int> firstOnLayer;
    for (const auto& [id, record] : CommonData::Instance().DressTableData) {
      // Away from the layers of the body and of the hair placed between them.
      if (record.layerIndex01 == LayerOf(RewardRole::kBodyItemId) || record.layerIndex01 == LayerOf(40213)) {
        continue;
      }
      // Items without a sprite are passed over, since the test recognises a worn item by its
      // sprite's name.
      if (LoaderManager::Instance().loader->GetABSprite(std::to_string(id)) == nullptr) continue;
      auto [it, inserted] = firstOnLayer.emplace(record.layerIndex01, id);
      if (!inserted) return {it->second, id};
    }
    return {0, 0};
  }
};

TEST_F(RewardPanelTest, OneItemShowsOneIconAndTheMannequinWearsItOverTheBody) {
  RewardPanel* panel = Open("11015");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->panelTransform->parent()->name(), "CanvasWindows");
  EXPECT_EQ(panel->panelTransform->Find("Content/OkBtn/Text")->GetComponent<platform::Text>()->text(),
            "Collect");
  ASSERT_EQ(panel->items().size(), 1u);
  EXPECT_EQ(panel->items()[0].itemId, 11015);
  ASSERT_NE(panel->items()[0].icon, nullptr);
  EXPECT_NE(panel->items()[0].icon->sprite(), nullptr);

  ASSERT_NE(RewardRole::Instance, nullptr);
  EXPECT_EQ(RewardRole::Instance->node()->parent(), panel->panelTransform->Find("Content/Player"));
  platform::Node* item = Layer(LayerOf(11015));
  platform::Node* body = Layer(LayerOf(RewardRole::kBodyItemId));
  ASSERT_NE(item, nullptr);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(SpriteOf(item->child(0)), "11015");
  EXPECT_EQ(SpriteOf(body->child(0)), "4011");
  // One node for the item's layer and one for the body's; the body is worn although the list did
  // not name it.
  EXPECT_EQ(RewardRole::Instance->rootIndex.size(), 2u);

  Press(panel->panelTransform->Find("Content/OkBtn"));
  RunFrames(3);
  EXPECT_FALSE(IsOpen("RewardPanel"));
  EXPECT_EQ(RewardRole::Instance, nullptr);
}

TEST_F(RewardPanelTest, ItemsOnOneLayerShareItsNodeAndLayersAreDrawnByIndex) {
  auto [first, second] = TwoOnOneLayer();
  ASSERT_NE(first, 0) << "the shipped table has two items on one layer";
  // Placed from the highest layer down: the order on screen must still follow the index.
  RewardPanel* panel = Open(std::to_string(second) + "#40213#" + std::to_string(first));
  ASSERT_NE(panel, nullptr);
  platform::Node* shared = Layer(LayerOf(first));
  ASSERT_NE(shared, nullptr);
  ASSERT_EQ(shared->childCount(), 2u);
  EXPECT_EQ(SpriteOf(shared->child(0)), std::to_string(second));
  EXPECT_EQ(SpriteOf(shared->child(1)), std::to_string(first));

  platform::Node* role = RewardRole::Instance->node();
  // Starting at -1 lets a layer of index 0 pass, and the strict comparison also rejects two nodes
  // for one index.
  int previous = -1;
  for (std::size_t i = 0; i < role->childCount(); ++i) {
    const int index = std::stoi(role->child(i)->name());
    EXPECT_GT(index, previous) << "layer " << role->child(i)->name() << " drawn out of order";
    previous = index;
  }
}

TEST_F(RewardPanelTest, RewardedHairIsTintedAndCarriesAnUntintedLightOverlay) {
  Open("40213");
  platform::Node* hair = Layer(LayerOf(40213))->child(0);
  auto* image = hair->GetComponent<platform::Image>();
  EXPECT_EQ(image->color(), *ParseHtmlColour("#e782b5"));
  ASSERT_EQ(hair->childCount(), 1u);
  auto* light = hair->child(0)->GetComponent<platform::Image>();
  EXPECT_EQ(light->color(), platform::Color::White());
  EXPECT_EQ(hair->child(0)->activeSelf(), light->sprite() != nullptr);
  if (light->sprite()) {
    EXPECT_EQ(light->sprite()->name, "40213light");
  }
}

TEST_F(RewardPanelTest, AShortRowStaysAndALongRowScrollsToItsEndUnlessTapped) {
  RewardPanel* panel = Open("11015#15010#18006");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->autoScroll(), nullptr);
  // Two paddings of 30, two gaps of 20 between three entries, and the entries themselves: 100 plus
  // three entry widths.
  EXPECT_EQ(panel->RowWidth(3), 30 + 30 + 2 * 20 + 3 * RewardPanel::kEntryWidth)
      << "the layout's padding and spacing";
  EXPECT_GT(panel->VisibleWidth(), 1000.0f) << "the strip spans the screen";
  PanelController::Instance().Close("RewardPanel");
  RunFrames(3);

  std::string many = "11015";
  // Eleven repeats after the first make twelve entries, the count given to RowWidth below; a
  // repeated ID still takes a place of its own.
  for (int i = 1; i < 12; ++i) many += "#11015";
  for (const bool tapped : {false, true}) {
    SCOPED_TRACE(tapped ? "tapped" : "left alone");
    panel = Open(many);
    ASSERT_NE(panel, nullptr);
    platform::Node* content = panel->panelTransform->Find(RewardPanel::kContentPath);
    const float overflow = panel->RowWidth(12) - panel->VisibleWidth();
    ASSERT_GT(overflow, 0);
    ASSERT_NE(panel->autoScroll(), nullptr);
    RunSeconds(2.0);
    if (tapped) {
      panel->panelTransform->Find("Content/Scroll View")->GetComponent<platform::Button>()->Click();
      const float stoppedAt = content->anchoredPosition().x;
      EXPECT_NEAR(stoppedAt, -2.0f * RewardPanel::kScrollUnitsPerSecond, 5.0f);
      // This wait is long enough to scroll the whole overflow, so an unchanged position shows that
      // the tap ended the scroll and did not merely delay it.
      RunSeconds(overflow / RewardPanel::kScrollUnitsPerSecond);
      EXPECT_FLOAT_EQ(content->anchoredPosition().x, stoppedAt);
    } else {
      // Together with the two seconds already run this is more time than the overflow needs, so
      // the check also proves that the row halts at its end and does not run past it.
      RunSeconds(overflow / RewardPanel::kScrollUnitsPerSecond);
      EXPECT_NEAR(content->anchoredPosition().x, -overflow, 0.5f);
    }
    PanelController::Instance().Close("RewardPanel");
    RunFrames(3);
  }
}

TEST_F(RewardPanelTest, EntriesThatAreNotItemsAreLoggedAndLeftOut) {
  testsupport::LogCapture log;
  // Four parts: the empty one and "abc" give no item, while 99999999 is a valid number and keeps
  // its place in the row although the table has no such record.
  RewardPanel* panel = Open("11015##abc#99999999");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->items().size(), 2u) << "11015 and the unknown 99999999 (an empty icon)";
  EXPECT_TRUE(log.Contains("\"abc\" is not an item ID"));
  EXPECT_TRUE(log.Contains("no clothing item 99999999"));
  EXPECT_NE(Layer(LayerOf(11015)), nullptr);
}

}  // namespace
}  // namespace atelier
