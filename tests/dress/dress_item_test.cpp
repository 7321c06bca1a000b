/*
 * Checks how a dress cell turns its table record into tags, picture, stars and offer badges, and
 * how it later answers to level ties, taps and the tutorial. A test completes a record, has the
 * fixture build the cell from it, and reads the cell's child nodes by path. The record must be
 * finished before the cell is built, because the look is set up from it at that point. Taps also
 * reach the worn set, the stored new list and the tutorial hooks, which are shared state outside
 * the cell.
 */
#include "dress/dress_item.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/common_data.h"
#include "data/game_data.h"
#include "dress/dress_data.h"
#include "dress/dress_guide_hooks.h"
#include "dress_cell_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/log_capture.h"

namespace atelier::testing {
namespace {

using B = BigEquipType;

class DressItemTest : public DressCellTest {
 protected:
  static platform::Node* Child(DressItem& cell, const char* path) { return cell.cellNode()->Find(path); }
  // A missing child counts as not shown, so a mistyped path also gives false. Only the child's own
  // flag is read; a hidden parent does not matter.
  static bool Shown(DressItem& cell, const char* path) {
    platform::Node* node = Child(cell, path);
    return node != nullptr && node->activeSelf();
  }
  // The child itself must exist, as it is used without a check. An empty string means that it has
  // no image or the image has no sprite.
  static std::string SpriteOf(DressItem& cell, const char* path) {
    auto* image = Child(cell, path)->GetComponent<platform::Image>();
    return image && image->sprite() ? image->sprite()->name : "";
  }
};

TEST_F(DressItemTest, TwoLabelsFillBothTags) {
  DressJsonObject record = Record(8001, B::Coat, 8);
  // Position decides the tag: the first entry, 2, goes left and the second, 1, goes right,
  // whatever their numeric order.
  record.Label.typeId = {2, 1};
  DressItem& cell = Cell(record);
  EXPECT_TRUE(Shown(cell, "LabelLeft"));
  EXPECT_TRUE(Shown(cell, "LabelRight"));
  EXPECT_EQ(SpriteOf(cell, "LabelLeft"), "common/label_2");
  EXPECT_EQ(SpriteOf(cell, "LabelRight"), "common/label_1");
  ASSERT_NE(cell.leftLabelText, nullptr);
  ASSERT_NE(cell.rightLabelText, nullptr);
  EXPECT_EQ(cell.leftLabelText, Child(cell, "LabelLeft/Text")->GetComponent<platform::Text>());
  EXPECT_NE(cell.leftLabelText->text().find("21002"), std::string::npos);  // text 21002 (missing: "[21002]")
  EXPECT_EQ(cell.leftLabelText->color(), (platform::Color{1, 0, 0, 1}));
}

TEST_F(DressItemTest, LabelListsThatLeaveTagsEmpty) {
  struct Case {
    const char* name;
    std::vector<int> labels;
    bool left, right;
    const char* logged;
  };
  // A label keeps the tag of its position: in {99, 1} the 99 is skipped and the left tag stays
  // empty, while 1 still goes to the right. A 0 cancels the whole list, even beside a real label.
  const Case cases[] = {
      {"no labels", {}, false, false, nullptr},
      {"a 0 in the list means no labels", {0}, false, false, nullptr},
      {"0 next to a real label", {1, 0}, false, false, nullptr},
      {"a single label fills the left tag only", {1}, true, false, nullptr},
      {"a label without a row is skipped", {99, 1}, false, true, "DressItem 8006: label 99 has no row"},
      {"more than two labels: the first two", {1, 2, 3}, true, true, nullptr},
  };
  int id = 8001;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::LogCapture log;
    // The ID is raised before use, so the cases get 8002, 8003 and so on. The fifth is 8006, which
    // its expected log line names, so adding or moving cases above it changes that text.
    DressJsonObject record = Record(++id, B::Coat, 8);
    record.Label.typeId = c.labels;
    DressItem& cell = Cell(record);
    EXPECT_EQ(Shown(cell, "LabelLeft"), c.left);
    EXPECT_EQ(Shown(cell, "LabelRight"), c.right);
    // The text pointers follow the tags: a tag left empty has a null pointer, which callers must
    // expect.
    EXPECT_EQ(cell.leftLabelText != nullptr, c.left);
    EXPECT_EQ(cell.rightLabelText != nullptr, c.right);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
}

TEST_F(DressItemTest, ALabelColourThatIsNotHexIsLoggedAndLeavesTheLayoutColour) {
  DressJsonObject record = Record(8001, B::Coat, 8);
  record.Label.typeId = {3, 1};
  testsupport::LogCapture log;
  DressItem& cell = Cell(record);
  EXPECT_TRUE(log.Contains("zz0000"));
  EXPECT_EQ(cell.leftLabelText->color(), platform::Color::White());
  // The bad colour of label 3 on the left does not keep label 1 on the right from getting its own.
  EXPECT_EQ(cell.rightLabelText->color(), (platform::Color{1, 0, 0, 1}));
}

TEST_F(DressItemTest, PictureComesFromTheSlotsThumbnailBundle) {
  DressItem& cell = Cell(8001, B::Coat, 8);
  EXPECT_EQ(SpriteOf(cell, "showImage"), "slot8/8001");

  // Has to be marked missing before the cell is built, since the picture is looked up during
  // construction.
  loader_->missing.insert("slot13/13001");
  testsupport::LogCapture log;
  DressItem& bare = Cell(13001, B::Shoes, 13);
  EXPECT_EQ(SpriteOf(bare, "showImage"), "");
  ASSERT_EQ(log.lines().size(), 1u);
  const std::string& line = log.lines()[0];
  EXPECT_NE(line.find("Shoes"), std::string::npos) << line;
  EXPECT_NE(line.find("13"), std::string::npos) << line;
  EXPECT_NE(line.find("13001"), std::string::npos) << line;
}

TEST_F(DressItemTest, RarityShowsThatManyStars) {
  for (int rare : {0, 1, 3}) {
    SCOPED_TRACE(rare);
    DressJsonObject record = Record(8000 + rare, B::Coat, 8);
    record.isRare = rare;
    DressItem& cell = Cell(record);
    // With no rarity the whole star row is hidden, not just its stars.
    EXPECT_EQ(Shown(cell, "DressItemStar"), rare != 0);
    platform::Node* stars = Child(cell, "DressItemStar/ScrollView/Viewport/Content");
    int shown = 0;
    for (std::size_t i = 0; i < stars->childCount(); ++i) {
      if (stars->child(i)->activeSelf()) {
        // Compares the index with the number of stars seen so far. For three stars the active
        // indices must be 0, 1, 2; a gap would fail at the first star after it.
        EXPECT_EQ(static_cast<int>(i), shown) << "stars shown from the first";
        ++shown;
      }
    }
    EXPECT_EQ(shown, rare);
  }
}

// Offer kind at construction, then after the panel's release step.
TEST_F(DressItemTest, OfferKinds) {
  struct Case {
    int isShowStore;
    bool isUnlock;
    bool shown;
    bool ads, tryBadge, coin, locked, registered;
  };
  // With isShowStore 0 it is isUnlock that makes the video offer; with 1 the coin offer appears
  // either way. With 2 the cell is hidden and registered for release, yet not locked.
  const Case cases[] = {
      {0, false, true, false, false, false, false, false}, {0, true, true, true, true, false, true, true},
      {1, false, true, false, false, true, true, true},    {1, true, true, false, false, true, true, true},
      {2, false, false, false, false, false, false, true},
  };
  int id = 8000;
  std::vector<std::pair<const Case*, DressItem*>> built;
  for (const Case& c : cases) {
    DressJsonObject record = Record(++id, B::Coat, 8);
    record.isShowStore = c.isShowStore;
    record.isUnlock = c.isUnlock;
    DressItem& cell = Cell(record);
    SCOPED_TRACE(id);
    EXPECT_EQ(cell.cellNode()->activeSelf(), c.shown);
    EXPECT_EQ(Shown(cell, "ads"), c.ads);
    EXPECT_EQ(Shown(cell, "try"), c.tryBadge);
    EXPECT_EQ(Shown(cell, "coin"), c.coin);
    EXPECT_EQ(cell.isLocked, c.locked);
    EXPECT_EQ(DressData::Instance().DressAllLockItem.Contains(id), c.registered);
    built.emplace_back(&c, &cell);
  }
  // Both lists are empty, so no cell gets a new badge. The release must clear every offer badge
  // and lock, and also show the cell that began hidden.
  DressData::Instance().ReleaseUnlockRegistry({}, {});
  for (auto& [c, cell] : built) {
    SCOPED_TRACE(cell->id());
    EXPECT_TRUE(cell->cellNode()->activeSelf());
    EXPECT_FALSE(Shown(*cell, "ads"));
    EXPECT_FALSE(Shown(*cell, "try"));
    EXPECT_FALSE(Shown(*cell, "coin"));
    EXPECT_FALSE(Shown(*cell, "new"));
    EXPECT_FALSE(cell->isLocked);
  }
}

TEST_F(DressItemTest, TheTryBadgeGetsItsTextOnFirstLookUp) {
  DressJsonObject record = Record(8001, B::Coat, 8);
  record.isUnlock = true;
  DressItem& cell = Cell(record);
  auto* text = Child(cell, "try/Text")->GetComponent<platform::Text>();
  EXPECT_NE(text->text().find("10214"), std::string::npos) << text->text();
}

TEST_F(DressItemTest, LevelTieShowsAndHidesCells) {
  struct Case {
    DressType mode;
    int appearPlot;
    int currentSaveID;
    bool show;
    bool shown;
  };
  // In Level and Diary modes a cell tied to plot 5 stays hidden at level 3, while 0 means no tie.
  // FreeDom ignores the tie. A false show hides the cell even where the tie would allow it.
  const Case cases[] = {
      {DressType::Level, 0, 3, true, true},     {DressType::Level, 3, 3, true, true},
      {DressType::Level, 5, 3, true, false},    {DressType::Level, 3, 3, false, false},
      {DressType::Diary, 5, 3, true, false},    {DressType::Diary, 0, 3, true, true},
      {DressType::FreeDom, 5, 3, true, true},   {DressType::FreeDom, 5, 10000, true, true},
      {DressType::FreeDom, 0, 3, false, false},
  };
  // One cell goes through all the cases, so each Lock call must work out visibility afresh: a cell
  // hidden by one case has to come back in a later one.
  DressItem& cell = Cell(8001, B::Coat, 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " appearPlot " << c.appearPlot
                                      << " level " << c.currentSaveID << " show " << c.show);
    CommonData::Instance().dressType = c.mode;
    CommonData::Instance().currentSaveID = c.currentSaveID;
    // Mode, level and tie are all set before Lock, which decides from their values at the time of
    // the call.
    cell.m_table.appearPlot = c.appearPlot;
    cell.Lock(c.show);
    EXPECT_EQ(cell.cellNode()->activeSelf(), c.shown);
  }
}

TEST_F(DressItemTest, TappingANewCellRecordsItOnce) {
  DressJsonObject record = Record(8001, B::Coat, 8);
  // Makes the cell an offer; a plain free cell would get no new badge from the release.
  record.isUnlock = true;
  DressItem& cell = Cell(record);
  DressData::Instance().ReleaseUnlockRegistry({8001}, {});
  ASSERT_TRUE(cell.IsNewShown());
  GameData& store = CommonData::Instance().GameData();
  ASSERT_TRUE(cell.cellNode()->GetComponent<platform::Button>()->Click());
  EXPECT_FALSE(cell.IsNewShown());
  EXPECT_EQ(store.GetDressItemNew(), std::vector<int>{8001});
  // The badge is already gone, so this second tap must not add 8001 to the stored list again.
  cell.OnItemClick();
  EXPECT_EQ(store.GetDressItemNew(), std::vector<int>{8001});
  EXPECT_TRUE(store.GetDressItem().empty()) << "a tap never makes an item owned";
  // No frame has passed between the two taps, so both are still to be settled here.
  Frames(2);
  EXPECT_EQ(WornIds(), std::set<int>{}) << "two taps: on, then off again";
}

TEST_F(DressItemTest, TutorialHooksAroundACellTap) {
  struct Case {
    std::optional<int> step;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {std::nullopt, {}},
      {5, {}},
      {6, {"point BG"}},
      {9, {"point BG"}},
      {13, {"point UI/MenuPanel/Save"}},
      {22, {"hide", "hide", "end"}},
  };
  // The cell is shared by all cases, so successive taps put the coat on and take it off in turn.
  // The expected hook calls depend on the step alone.
  DressItem& cell = Cell(8001, B::Coat, 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step ? *c.step : -1);
    std::vector<std::string> calls;
    DressGuideHooks& hooks = DressGuideHooks::Installed();
    // The installed hooks are shared and these lambdas refer to locals of this pass. They must be
    // replaced before any tap in a later pass or after the loop.
    hooks.runningStep = [&c] { return c.step; };
    hooks.pointAtAndStep = [&calls](const std::string& path) { calls.push_back("point " + path); };
    hooks.hide = [&calls] { calls.push_back("hide"); };
    hooks.end = [&calls] { calls.push_back("end"); };
    cell.OnItemClick();
    // Run before the calls are compared, so that hooks called in the tap's later frames are
    // counted too.
    Frames(2);
    EXPECT_EQ(calls, c.calls);
  }
  // Without a tutorial installed a tap just dresses.
  DressGuideHooks::Installed() = DressGuideHooks{};
  cell.OnItemClick();
  Frames(2);
}

TEST_F(DressItemTest, ACellWhoseNodeIsGoneIgnoresLookChanges) {
  DressItem& cell = Cell(8001, B::Coat, 8);
  // Destroys the column and the cell's node with it, while the registry still holds the cell.
  column_.reset();
  EXPECT_EQ(cell.cellNode(), nullptr);
  cell.Lock(true);
  cell.SetAdsItem(true);
  cell.SetNew(true);
  cell.OnSelect();
  // OnSelect still draws the item's layer: losing the node stops only the changes to the cell's
  // own look.
  EXPECT_EQ(layers_.drawn, std::set<int>{8001});
}

}  // namespace
}  // namespace atelier::testing
