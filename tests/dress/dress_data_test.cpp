/*
 * Exercises the registry of dress cells: the column order and new badges left by
 * ReleaseUnlockRegistry, the handling of a repeated ID, and the change of generation when the
 * instance is replaced. A test builds a column, runs the release step, then reads back the node
 * order or the badge state. Registry and CommonData are shared singletons, so the mode is set
 * before the release runs.
 */
#include "dress/dress_data.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/common_data.h"
#include "data/game_data.h"
#include "dress/dress_item.h"
#include "dress_cell_fixture.h"
#include "support/log_capture.h"

namespace atelier::testing {
namespace {

using B = BigEquipType;

class DressDataTest : public DressCellTest {
 protected:
  // One column: plain free cells 1 and 2, then offered cells 10, 11, 12, then plain free 3.
  void BuildColumn() {
    Cell(8001, B::Coat, 8);
    Cell(8002, B::Coat, 8);
    for (int id : {8010, 8011, 8012}) {
      DressJsonObject record = Record(id, B::Coat, 8);
      record.isShowStore = id - 8010;  // an ads offer, a coin offer, a hidden one
      // Without isUnlock, the record with isShowStore 0 would be a plain free cell and the release
      // would have nothing to move for 8010.
      record.isUnlock = true;
      Cell(record);
    }
    Cell(8003, B::Coat, 8);
  }
  // Reads the order from the node tree and uses the registry only to turn a node back into its ID,
  // so the result is the sibling order and not the map's.
  std::vector<int> ColumnOrder() {
    std::vector<int> ids;
    for (const platform::NodePtr& child : column_->children()) {
      for (auto& [id, cell] : DressData::Instance().DressAllGridItem) {
        if (cell->cellNode() == child.get()) ids.push_back(id);
      }
    }
    return ids;
  }
};

TEST_F(DressDataTest, FreeModeReleasesOffersToTheFrontInReverseOrder) {
  CommonData::Instance().dressType = DressType::FreeDom;
  BuildColumn();
  DressData::Instance().ReleaseUnlockRegistry({}, {});
  // The result matches moving each offer to the front in turn: 8010, then 8011 before it, then
  // 8012 before both.
  EXPECT_EQ(ColumnOrder(), (std::vector<int>{8012, 8011, 8010, 8001, 8002, 8003}));
}

TEST_F(DressDataTest, LevelAndDiaryModesKeepTableOrder) {
  for (DressType mode : {DressType::Level, DressType::Diary}) {
    SCOPED_TRACE(static_cast<int>(mode));
    DressData::SetInstance(nullptr);
    // The same IDs are built again in each pass, so both the registry and the column start empty.
    column_ = platform::Node::Create("Content");
    CommonData::Instance().dressType = mode;
    BuildColumn();
    DressData::Instance().ReleaseUnlockRegistry({}, {});
    EXPECT_EQ(ColumnOrder(), (std::vector<int>{8001, 8002, 8010, 8011, 8012, 8003}));
    for (auto& [id, cell] : DressData::Instance().DressAllGridItem)
      EXPECT_TRUE(cell->cellNode()->activeSelf()) << id;
  }
}

TEST_F(DressDataTest, NewBadgesOnlyOnOfferedCellsAndClearedWins) {
  BuildColumn();
  // Capturing starts after the column is built, so the total of one line covers the release alone.
  testsupport::LogCapture log;
  // 8001 is plain free (never a badge), 9999 has no cell (named in both lists), 8011 is in both.
  DressData::Instance().ReleaseUnlockRegistry({8010, 8001, 9999, 8011}, {8011, 8002, 9999});
  auto isNew = [this](int id) { return CellOf(id)->IsNewShown(); };
  EXPECT_TRUE(isNew(8010));
  EXPECT_FALSE(isNew(8011));
  EXPECT_FALSE(isNew(8012));
  EXPECT_FALSE(isNew(8001));
  EXPECT_FALSE(isNew(8002));
  // Only the ID without any cell is an inconsistency worth a line, and one line at that.
  EXPECT_EQ(log.Count("8001"), 0);
  EXPECT_EQ(log.Count("8002"), 0);
  EXPECT_EQ(log.Count("9999"), 1);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(DressDataTest, ReleaseReadsTheStoredNewLists) {
  BuildColumn();
  GameData& store = CommonData::Instance().GameData();
  store.SetDressItemNewUnUsered(8010);
  store.SetDressItemNewUnUsered(8012);
  // 8012 is now in both stored lists, and the second one wins.
  store.SetDressItemNew(8012);
  DressData::Instance().ReleaseUnlockRegistry();
  EXPECT_TRUE(CellOf(8010)->IsNewShown());
  EXPECT_FALSE(CellOf(8012)->IsNewShown());
}

TEST_F(DressDataTest, ASecondCellForOneIdIsLoggedAndNotRegistered) {
  DressItem& first = Cell(8001, B::Coat, 8);
  testsupport::LogCapture log;
  DressItem& second = Cell(8001, B::Coat, 8);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(CellOf(8001), &first);
  EXPECT_TRUE(log.Contains("8001"));
}

TEST_F(DressDataTest, EachRegistryIsANewGeneration) {
  const std::uint64_t first = DressData::Instance().generation();
  EXPECT_TRUE(DressData::IsCurrent(first));
  DressData::SetInstance(nullptr);
  EXPECT_FALSE(DressData::IsCurrent(first));
  EXPECT_NE(DressData::Instance().generation(), first);
  EXPECT_EQ(DressData::Instance().currentOpenGroup, B::Body);
  EXPECT_EQ(static_cast<int>(DressData::Instance().currentOpenErJiGroup), 2);
}

}  // namespace
}  // namespace atelier::testing
