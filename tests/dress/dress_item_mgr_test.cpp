/*
 * Drives the dress manager through taps, outfit loads and clears, and checks that the worn set,
 * the cell backgrounds and the drawn layers agree afterwards. A tap is spread over frames: items
 * sharing the sub-slot from other slots come off at once, the tapped slot's own item at the end of
 * the frame, and its replacement goes on one frame later. Loads through CreateByData and the clear
 * methods change the worn set within the call. The fixture records layer changes as events stamped
 * with the frame, and a derived fixture repeats some races with a real character.
 */
#include "dress/dress_item_mgr.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dress/character_components.h"
#include "dress/dress_data.h"
#include "dress/dress_item.h"
#include "dress/dress_role.h"
#include "dress_cell_fixture.h"
#include "platform/scene/scene.h"
#include "support/log_capture.h"

namespace atelier::testing {
namespace {

using B = BigEquipType;

// The fixture's filepath rows make item slot*1000 the delete cell of each slot.
class DressItemMgrTest : public DressCellTest {
 protected:
  void SetUp() override {
    DressCellTest::SetUp();
    Cell(1000, B::Body, 1);  // Body's "delete cell" is an ordinary body item
    Cell(1001, B::Body, 1);
    Cell(2000, B::FrontHair, 2);
    Cell(2001, B::FrontHair, 2);
    Cell(4001, B::Eye, 4);
    Cell(4002, B::Eye, 4);
    Cell(4003, B::Eye, 4);
    Cell(8001, B::Coat, 8);
    // Trousers, skirts and dresses are three slots sharing sub-slot 11, so a tap on one excludes
    // the others. The head-dress cells below are the opposite case: one slot with sub-slots 15 and
    // 16, worn side by side.
    Cell(9001, B::Trosers, 11);
    Cell(10001, B::Skirt, 11);
    Cell(10002, B::Skirt, 11);
    Cell(11001, B::Dress, 11);
    Cell(15000, B::HeadDress, 15);
    Cell(15001, B::HeadDress, 15);  // hat
    Cell(15002, B::HeadDress, 16);  // hair clip
  }

  // Uses the load path because it takes effect without a frame passing. Events are dropped
  // afterwards, so a test sees only the changes made by its own action; the drawn set is kept.
  void Wear(const std::vector<int>& ids) {
    for (int id : ids) DressItemMgr::Instance().CreateByData(*CellOf(id));
    layers_.events.clear();
  }
  void Tap(int id) { DressItemMgr::Instance().OnClickDressItem(*CellOf(id)); }

  // Worn cells look worn, all others do not, and the character draws exactly the worn items.
  void ExpectConsistent(const std::set<int>& worn) {
    // The worn set and the drawn set are tracked separately, so an item drawn but not worn, or
    // worn but not drawn, fails here.
    EXPECT_EQ(WornIds(), worn);
    EXPECT_EQ(layers_.drawn, worn);
    for (auto& [id, cell] : DressData::Instance().DressAllGridItem) {
      if (BackgroundOf(id).empty()) continue;
      EXPECT_EQ(BackgroundOf(id),
                worn.count(id) ? "dresscommon/dressItemSelect" : "dresscommon/dressItemUnSelect")
          << "item " << id;
    }
  }
};

struct TapCase {
  const char* name;
  std::vector<int> worn;  // put on as a saved outfit before the tap
  int tapped;
  std::set<int> wornAfter;
  // "<frame>:+id" / "<frame>:-id"; frame 0 is the tap itself, 1 the end of that frame.
  std::vector<std::string> layerChanges;
};

// With 4001 worn and 4002 tapped, frame 1 removes 4001 and frame 2 draws 4002. With 11001 worn and
// 10001 tapped, the slots differ, so 11001 goes in frame 0 and 10001 is drawn in frame 1 already.
// The loaded pairs need the load path, because CreateByData does not exclude across slots while
// taps do.
const TapCase kTapCases[] = {
    {"a garment goes on at the end of the frame", {}, 8001, {8001}, {"1:+8001"}},
    {"a second tap takes a garment off", {8001}, 8001, {}, {"1:-8001"}},
    {"a second tap on an eye item leaves it on", {4001}, 4001, {4001}, {}},
    {"a second tap on the body leaves it on", {1001}, 1001, {1001}, {}},
    {"same slot and sub-slot: the old layer goes first, the new one a frame later",
     {4001},
     4002,
     {4002},
     {"1:-4001", "2:+4002"}},
    {"same sub-slot in another slot is taken off at the tap",
     {11001},
     10001,
     {10001},
     {"0:-11001", "1:+10001"}},
    {"two sub-slots of one slot are worn together", {15001}, 15002, {15001, 15002}, {"1:+15002"}},
    {"the delete cell empties its slot and is not worn",
     {15001, 15002, 8001},
     15000,
     {8001},
     {"0:-15001", "0:-15002"}},
    {"the delete cell of an unworn slot changes nothing", {8001}, 15000, {8001}, {}},
    {"the hair delete cell takes the hair off", {2001, 1001}, 2000, {1001}, {"0:-2001"}},
    {"the body's delete ID is an item like any other", {1001}, 1000, {1000}, {"1:-1001", "2:+1000"}},
    {"a loaded outfit sharing a sub-slot in two slots: a third slot's tap takes both off",
     {11001, 10001},
     9001,
     {9001},
     {"0:-10001", "0:-11001", "1:+9001"}},
    {"a loaded pair: a tap in one of their slots takes the other at once and its own a frame later",
     {11001, 10001},
     10002,
     {10002},
     {"0:-11001", "1:-10001", "2:+10002"}},
    {"a loaded pair: a second tap on one of them takes both off",
     {11001, 10001},
     10001,
     {},
     {"0:-11001", "1:-10001"}},
};

TEST_F(DressItemMgrTest, TapTable) {
  for (const TapCase& tapCase : kTapCases) {
    SCOPED_TRACE(tapCase.name);
    // The manager and registry live on between cases, so the body has to go too, or it would count
    // as worn in the next case.
    DressItemMgr::Instance().ClearAll(true);
    Frames(2);
    layers_.drawn.clear();
    // Reset only after the frames above, so that the stamps count from the tap: 0 during it, 1 at
    // the end of its frame.
    frame_ = 0;
    Wear(tapCase.worn);
    Tap(tapCase.tapped);
    // The tapped cell becomes the current one even when the tap takes the item off or lands on a
    // delete cell.
    EXPECT_EQ(DressItemMgr::Instance().currentItem, CellOf(tapCase.tapped));
    // The latest change in the table is stamped 2; the extra frames would expose a change that
    // comes too late.
    Frames(4);
    EXPECT_EQ(layers_.events, tapCase.layerChanges);
    ExpectConsistent(tapCase.wornAfter);
  }
}

// Body, hair, eyes, brows and mouth keep their item on a second tap (a character is never left
// without them by a tap); every other slot takes it off.
TEST_F(DressItemMgrTest, ASecondTapTakesOffGarmentsButNeverTheBodyOrFace) {
  const std::set<B> keptOnSecondTap = {B::Body, B::FrontHair, B::BackHair, B::Eye, B::Brow, B::Mouth};
  for (int value = 1; value <= 18; ++value) {
    const auto slot = static_cast<B>(value);
    SCOPED_TRACE(value);
    const int id = value * 1000 + 500;
    // For slot 8 this makes item 8500 in sub-slot 108. The 500 keeps the ID clear of the delete
    // cells and the cells from SetUp, and the separate sub-slot keeps other slots from
    // interfering.
    Cell(id, slot, static_cast<short>(100 + value));
    DressItemMgr::Instance().ClearAll(true);
    Frames(2);
    Wear({id});
    Tap(id);
    Frames(4);
    // Both counts are 0 or 1, so this one comparison covers slots that keep the item and slots
    // that drop it.
    EXPECT_EQ(WornIds().count(id), keptOnSecondTap.count(slot));
    EXPECT_EQ(layers_.drawn.count(id), keptOnSecondTap.count(slot));
  }
}

TEST_F(DressItemMgrTest, RepeatedTapsOnACoatToggleIt) {
  for (bool on : {true, false, true}) {
    Tap(8001);
    Frames(2);
    ExpectConsistent(on ? std::set<int>{8001} : std::set<int>{});
  }
}

TEST_F(DressItemMgrTest, ReplacementWaitsAFrameWithTheSubSlotEmpty) {
  Wear({4001});
  Tap(4002);
  Frame();
  // Between the two frames 4001 is already off and 4002 not yet on, so anything reading the outfit
  // at this moment finds the sub-slot empty.
  EXPECT_EQ(WornIds(), std::set<int>{});
  EXPECT_EQ(layers_.drawn, std::set<int>{});
  Frame();
  ExpectConsistent({4002});
}

// Two taps in one frame on items of one sub-slot while a third is worn: both routines wake at the
// end of that frame. The second must not stay drawn once the first puts its own item on.
TEST_F(DressItemMgrTest, TwoTapsInOneFrameLeaveOneItemDrawnAndWorn) {
  Wear({4001});
  Tap(4002);
  Tap(4003);
  Frames(4);
  // The first tap's item stays, not the later one's.
  ExpectConsistent({4002});
  // WornIds is a set and would hide a doubled entry, so the slot's own container is counted as
  // well.
  EXPECT_EQ(DressData::Instance().DressThumbItemDict[B::Eye].size(), 1u);
}

TEST_F(DressItemMgrTest, TwoTapsInOneFrameAcrossSlotsKeepOneItemPerSubSlot) {
  Tap(10001);
  Tap(11001);
  Frames(3);
  // With nothing worn beforehand and two different slots, the later tap wins, unlike in the test
  // above.
  ExpectConsistent({11001});
}

TEST_F(DressItemMgrTest, ThreeTapsInOneFrameSettleOnOneItem) {
  Wear({4001});
  Tap(4002);
  Tap(4003);
  Tap(4001);
  Frames(6);
  ASSERT_EQ(WornIds().size(), 1u);
  // Which of the three items remains is left open. Passing the worn set back in still checks that
  // layers and backgrounds agree with it.
  ExpectConsistent(WornIds());
}

TEST_F(DressItemMgrTest, ARoutineOfAClosedPanelTouchesNothing) {
  Wear({4001});
  Tap(4002);
  Frame();  // 4001 is off, the routine waits for the next frame
  DressData::SetInstance(nullptr);
  // Creates the next registry before the routine wakes, so the routine meets a live registry that
  // is not the one it started with. It must not put 4002 on there.
  DressData::Instance();
  Frames(2);
  EXPECT_EQ(layers_.events, (std::vector<std::string>{"1:-4001"}));
  EXPECT_TRUE(DressData::Instance().DressThumbItemDict.empty());

  DressData::SetInstance(nullptr);
  Cell(8001, B::Coat, 8);
  Tap(8001);
  DressData::SetInstance(nullptr);  // closed before the end of the tap's frame
  Frames(2);
  // The one event is still the removal of 4001 from the first half; the tap on 8001 added none.
  EXPECT_EQ(layers_.events.size(), 1u);
}

struct LoadCase {
  const char* name;
  std::vector<int> worn;
  int loaded;
  std::set<int> wornAfter;
  std::vector<std::string> layerChanges;
};

// Every change is stamped 0, since a load does not wait between taking the old item off and
// putting the new one on.
const LoadCase kLoadCases[] = {
    {"puts an item on in the same frame", {}, 1001, {1001}, {"0:+1001"}},
    {"replaces the item of its sub-slot at once", {1001}, 1000, {1000}, {"0:-1001", "0:+1000"}},
    {"the same body item again changes nothing", {1001}, 1001, {1001}, {}},
    {"the same garment again takes it off", {8001}, 8001, {}, {"0:-8001"}},
    {"no exclusion across slots", {11001}, 10001, {11001, 10001}, {"0:+10001"}},
};

TEST_F(DressItemMgrTest, CreateByDataTable) {
  for (const LoadCase& loadCase : kLoadCases) {
    SCOPED_TRACE(loadCase.name);
    DressItemMgr::Instance().ClearAll(true);
    layers_.drawn.clear();
    frame_ = 0;
    Wear(loadCase.worn);
    DressItemMgr::Instance().CreateByData(*CellOf(loadCase.loaded));
    EXPECT_EQ(layers_.events, loadCase.layerChanges);
    ExpectConsistent(loadCase.wornAfter);
  }
}

TEST_F(DressItemMgrTest, ClearAllKeepsTheBodyUnlessAsked) {
  Wear({1001, 2001, 4001, 8001, 15001, 15002});
  DressItemMgr::Instance().ClearAll(false);
  ExpectConsistent({1001});
  DressItemMgr::Instance().ClearAll(true);
  ExpectConsistent({});
  // Slot entries stay, empty.
  EXPECT_EQ(DressData::Instance().DressThumbItemDict.count(B::HeadDress), 1u);
  // The count above has to come first, because operator[] would itself create a missing entry.
  EXPECT_TRUE(DressData::Instance().DressThumbItemDict[B::HeadDress].empty());
}

TEST_F(DressItemMgrTest, ClearByTypeEmptiesOneSlotButNeverTheBody) {
  Wear({1001, 8001, 15001, 15002});
  DressItemMgr::Instance().ClearByType(B::HeadDress);
  ExpectConsistent({1001, 8001});
  testsupport::LogCapture log;
  DressItemMgr::Instance().ClearByType(B::Body);
  ExpectConsistent({1001, 8001});
  // Asking to clear the body leaves 1001 on and logs one line that names it.
  EXPECT_EQ(log.Count("1001"), 1);
  DressItemMgr::Instance().ClearByType(B::Wing);  // never worn: nothing, no entry made
  EXPECT_EQ(DressData::Instance().DressThumbItemDict.count(B::Wing), 0u);
}

TEST_F(DressItemMgrTest, WithoutACharacterCellsStillChangeTheirLook) {
  // With no sink there is nothing to draw on; the worn set and the cell's background must not
  // depend on it.
  DressLayers::sink = nullptr;
  Tap(8001);
  Frames(2);
  EXPECT_EQ(WornIds(), std::set<int>{8001});
  EXPECT_EQ(BackgroundOf(8001), "dresscommon/dressItemSelect");
}

// The same races with the dress-panel character drawing the layers: what it shows (and would
// save) is exactly the worn set.
class DressItemMgrCharacterTest : public DressItemMgrTest {
 protected:
  void SetUp() override {
    DressItemMgrTest::SetUp();
    GlobalJsonObject handSmall;
    handSmall.stringID = "handSmall";
    handSmall.param1 = "99";
    CommonData::Instance().GlobalTable.Add("handSmall", handSmall);
    RegisterCharacterComponents();
    platform::NodePtr roleNode = LoaderManager::Instance().Instantiate("Prefabs/Role/Role");
    ASSERT_NE(roleNode, nullptr);
    // The scene takes ownership of the role node here, so role_ is only a borrowed pointer.
    platform::Scene::Get().root()->AddChild(std::move(roleNode));
    role_ = DressRole::instance;
    ASSERT_NE(role_, nullptr);
  }
  // Returns a vector, so a layer drawn twice or in another order shows up, which a set would hide.
  std::vector<int> Drawn() { return role_->LayerItemIDs(); }
  DressRole* role_ = nullptr;
};

TEST_F(DressItemMgrCharacterTest, AReplacementGetsAFreshLayerImage) {
  Wear({4001});
  Tap(4002);
  Frames(3);
  EXPECT_EQ(Drawn(), std::vector<int>{4002});
  EXPECT_EQ(WornIds(), std::set<int>{4002});
  EXPECT_EQ(DressData::Instance().RoleItemDict.count(4001), 0u);
}

TEST_F(DressItemMgrCharacterTest, TwoTapsInOneFrameOnDifferentLayersLeaveNoStrayLayer) {
  DressJsonObject otherLayer = Record(4104, B::Eye, 4);
  // 4104 shares the sub-slot of 4001 and 4002 but draws on a layer of its own. Drawing 4002
  // therefore does not cover it, and its layer has to be removed explicitly.
  otherLayer.layerIndex01 = 41;
  Cell(otherLayer);
  Wear({4001});
  Tap(4002);
  Tap(4104);
  Frames(4);
  EXPECT_EQ(Drawn(), std::vector<int>{4002});
  EXPECT_EQ(WornIds(), std::set<int>{4002});
}

TEST_F(DressItemMgrCharacterTest, ClearAllLeavesOnlyTheBodyDrawn) {
  Wear({1001, 2001, 8001, 15001, 15002});
  DressItemMgr::Instance().ClearAll(false);
  Frames(1);
  EXPECT_EQ(Drawn(), std::vector<int>{1001});
}

}  // namespace
}  // namespace atelier::testing
