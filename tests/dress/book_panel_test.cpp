/*
 * Runs the book panel through the real PanelController on the built content and checks three
 * things: which table rows get an entry, what unlocks an entry, and what wearing a suit does to
 * the panels already open. A test first sets up table rows, stored counts or hooks, then calls
 * OpenBook, then acts on entries taken from BookDict. Videos end only when the test calls Pay or
 * Cancel on the ad service. WearSuit is a coroutine, so its tests start it, run frames and then
 * read the worn layers from DressRole. Dress singletons and hooks are global and are reset around
 * each test.
 */
#include "dress/book_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_lanuch.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/game_data.h"
#include "data/game_enums.h"
#include "data/language_manager.h"
#include "data/prefs_store.h"
#include "dress/book_wear.h"
#include "dress/character_components.h"
#include "dress/dress_data.h"
#include "dress/dress_item.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_layer_sink.h"
#include "dress/dress_panel.h"
#include "dress/dress_role.h"
#include "platform/ui/text.h"
#include "services/ads_controller.h"
#include "support/game_screen_test.h"

namespace atelier {
namespace {

using testsupport::RunFrames;
using testsupport::RunSeconds;

// A video service whose latest request pays out, or is closed early, when the test says so.
class HandPaidAds : public IAds {
 public:
  void InitAds() override {}
  // Keeps the callback instead of running it, so the outcome is open until Pay or Cancel. A second
  // request replaces one still waiting.
  bool PlayStimulateAds(std::function<void()> action, const std::string&) override {
    pending_ = std::move(action);
    return true;
  }
  void Pay() {
    // The stored callback is emptied before it runs, so a callback that asks for another video
    // does not lose its new request, and a second Pay does nothing.
    auto action = std::exchange(pending_, nullptr);
    if (action) action();
  }
  void Cancel() { pending_ = nullptr; }

 private:
  std::function<void()> pending_;
};

// The book on the built content, with a video service that pays out when the test says so and
// table rows the test may change (the suit table starts empty, so no entry is granted unless a
// test adds a suit).
class BookPanelTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    ResetDress();
    RegisterCharacterComponents();
    PanelController::RegisterPanelType<BookPanel>(PanelId::BookPanel);
    PanelController::RegisterPanelType<DressPanel>(PanelId::DressPanel);
    auto ads = std::make_unique<HandPaidAds>();
    // AdsController owns the service after the move; this plain pointer is good only until
    // TearDown resets AdsInstance.
    ads_ = ads.get();
    AdsController::Instance().AdsInstance = std::move(ads);
    // The suit table's dress suits grant entries 1-8; the tests choose which ones they need.
    CommonData::Instance().SuitTable.clear();
  }
  void TearDown() override {
    AdsController::Instance().AdsInstance.reset();
    // A test's hook may capture its local variables by reference, so it must not stay installed
    // after the test body ends.
    BookWearHooks::Installed() = {};
    GameScreenTest::TearDown();
    ResetDress();
  }
  // Runs before and after each test. The sink and the role are plain static pointers that nothing
  // else in this fixture clears.
  static void ResetDress() {
    DressData::SetInstance(nullptr);
    DressItemMgr::SetInstance(nullptr);
    DressLayers::sink = nullptr;
    DressRole::instance = nullptr;
  }

  BookPanel* OpenBook() {
    PanelController::Instance().Open<BookPanel>({222});
    RunFrames(2);
    return PanelController::Instance().Get<BookPanel>();
  }
  // Gives the live table row, so a write changes what the game reads. The id must exist, as the
  // result of Find is dereferenced unchecked.
  static BookJsonObject& Row(int id) { return *CommonData::Instance().BookTable.Find(id); }
  // Looks at the whole chain of parents: a node that is active itself under an inactive parent
  // counts as not shown.
  static bool Shown(platform::Node* node) { return node != nullptr && node->activeInHierarchy(); }
  static bool Unlocked(BookItem& item) { return Shown(item.OneDress) && !Shown(item.toBuy); }
  static std::string Counter(BookItem& item) {
    auto* text = item.node->Find("ToBuy/AdsText")->GetComponent<platform::Text>();
    return text->text();
  }
  // Without a character the list is empty, so Wears answers false instead of failing.
  static std::vector<int> Worn() {
    return DressRole::instance ? DressRole::instance->LayerItemIDs() : std::vector<int>{};
  }
  static bool Wears(int id) {
    std::vector<int> worn = Worn();
    return std::find(worn.begin(), worn.end(), id) != worn.end();
  }

  HandPaidAds* ads_ = nullptr;
};

TEST_F(BookPanelTest, ListsOnlySuitRowsInTableOrder) {
  CommonData& common = CommonData::Instance();
  BookPanel* book = OpenBook();
  ASSERT_NE(book, nullptr);
  std::vector<int> suitRows;
  for (const auto& [id, row] : common.BookTable)
    if (row.isSuit == SuitType::Suit) suitRows.push_back(id);
  ASSERT_FALSE(suitRows.empty());
  platform::Node* content = book->FindNode(BookPanel::kEntryParent);
  // The count is asserted first because the loop below indexes the children by suit row.
  ASSERT_EQ(content->children().size(), suitRows.size());
  for (std::size_t i = 0; i < suitRows.size(); ++i) {
    EXPECT_EQ(content->children()[i]->name(), "BookItem" + std::to_string(suitRows[i]));
  }
  // The shipped Dress (101-108) and Room (201-203) rows have no entry.
  for (int id : {101, 108, 201, 203}) {
    ASSERT_NE(common.BookTable.TryFind(id), nullptr) << id;
    EXPECT_EQ(book->BookDict.count(id), 0u) << id;
  }
  EXPECT_EQ(book->FindWidget<platform::Text>("BG/Head/Text")->text(),
            LanguageManager::Instance().Text(BookPanel::kTitleTextId));
}

TEST_F(BookPanelTest, AnEntryUnlocksOnTheVideoThatReachesItsCount) {
  Row(4).AdvUnlockNum = 3;
  // The stored count is 2 of the 3 needed, so a single paid video completes it. It is set before
  // the book opens and builds its entries.
  PrefsStore::Instance().SetInt("BookAdsID4", 2);
  BookPanel* book = OpenBook();
  BookItem& entry = *book->BookDict.at(4);
  EXPECT_FALSE(Unlocked(entry));
  EXPECT_EQ(Counter(entry), BookItem::VideosText(Row(4), 2));

  entry.ToBuy();
  ads_->Cancel();  // closed early: nothing changes
  EXPECT_EQ(CommonData::Instance().GameData().GetBookSuit(4), 2);
  EXPECT_FALSE(Unlocked(entry));

  entry.ToBuy();
  ads_->Pay();
  EXPECT_EQ(CommonData::Instance().GameData().GetBookSuit(4), 3);
  EXPECT_TRUE(Unlocked(entry));
  EXPECT_EQ(Counter(entry), BookItem::VideosText(Row(4), 3));

  // For good: the next opening shows it unlocked.
  PanelController::Instance().Close<BookPanel>();
  RunFrames(2);
  EXPECT_TRUE(Unlocked(*OpenBook()->BookDict.at(4)));
}

TEST_F(BookPanelTest, WhatUnlocksAnEntryFromTheStart) {
  Row(1).AdvUnlockNum = 0;
  Row(2).AdvUnlockNum = 2;  // named by a dress suit below
  Row(3).AdvUnlockNum = 2;  // named by a room suit: stays locked
  CommonData& common = CommonData::Instance();
  // The suit's ID is looked up as a book row, and the kind of that row decides whether the suit
  // grants the entries in its group: 101 is Dress and grants entry 2, 201 is Room and does not
  // grant entry 3.
  SuitJsonObject dressSuit;
  dressSuit.ID = 101;  // book row 101 is of kind Dress
  dressSuit.group.suitId = {2};
  common.SuitTable.Add(101, dressSuit);
  SuitJsonObject roomSuit;
  roomSuit.ID = 201;  // book row 201 is of kind Room
  roomSuit.group.suitId = {3};
  common.SuitTable.Add(201, roomSuit);
  // Guards the premise of the test: if the shipped rows had other kinds, the results below would
  // prove nothing.
  ASSERT_EQ(common.BookTable.Find(101)->isSuit, SuitType::Dress);
  ASSERT_EQ(common.BookTable.Find(201)->isSuit, SuitType::Room);

  BookPanel* book = OpenBook();
  EXPECT_TRUE(Unlocked(*book->BookDict.at(1)));
  EXPECT_TRUE(Unlocked(*book->BookDict.at(2)));
  EXPECT_FALSE(Unlocked(*book->BookDict.at(3)));
  // The grant unlocks entry 2 without touching its video count, which is still 0 of 2.
  EXPECT_EQ(common.GameData().GetBookSuit(2), 0);
}

TEST_F(BookPanelTest, WearingInAnOpenDressPanelKeepsTheBodyAndPutsTheSuitOnAFrameLater) {
  CommonData::Instance().dressType = DressType::FreeDom;
  PanelController::Instance().Open<DressPanel>({DressOpenType::Edit, 10000});
  // Gives the panel time to open and dress the character, since the body worn at this point is
  // what must survive.
  RunSeconds(1.6);
  ASSERT_NE(DressPanel::Instance, nullptr);
  const std::vector<int> before = Worn();
  ASSERT_FALSE(before.empty());
  auto isBody = [](int id) {
    return CommonData::Instance().DressTableData.Find(id)->BigEquipTypeID == BigEquipType::Body;
  };
  auto found = std::find_if(before.begin(), before.end(), isBody);
  ASSERT_NE(found, before.end());
  const int body = *found;
  Row(2).AdvUnlockNum = 0;
  OpenBook();

  GameLanuch::StartCoroutine(WearSuit(2));
  // No frame has run since the coroutine started, so the suit must not be on yet.
  EXPECT_FALSE(Wears(Row(2).group.suitId.back()));
  RunFrames(3);
  EXPECT_FALSE(IsOpen("BookPanel"));
  EXPECT_TRUE(Wears(body));
  for (int id : Row(2).group.suitId) EXPECT_TRUE(Wears(id)) << id;
  // The total shows that everything else worn before came off. With a suit of four items, for
  // instance, five layers remain: the body and the four.
  EXPECT_EQ(Worn().size(), 1 + Row(2).group.suitId.size());
}

TEST_F(BookPanelTest, WearingFromTheEditorSavesThePageAndStartsANewDiaryCharacter) {
  CommonData& common = CommonData::Instance();
  // Left behind by an earlier edit of diary character 200001.
  common.dressType = DressType::Diary;
  // If this id were kept, the suit would go to the old character; the check at the end expects a
  // new one.
  common.CurrentDiaryBodySaveID = 200001;
  RegisterStandIn(PanelId::RoomPanel);
  PanelController::Instance().Open(PanelId::RoomPanel, {300002});
  int pageSaves = 0;
  // Returning true reports the page as saved, which lets the switch to the dress panel go ahead.
  // The counter proves it is asked exactly once.
  BookWearHooks::Installed().saveEditorPage = [&] {
    ++pageSaves;
    return true;
  };
  // Taken before wearing, so the character made by WearSuit is expected to get the very next id.
  const int lastId = EventTempData::Instance().CreateNewPlayer();
  OpenBook();

  GameLanuch::StartCoroutine(WearSuit(1));
  RunSeconds(1.6);
  EXPECT_EQ(pageSaves, 1);
  EXPECT_FALSE(IsOpen("RoomPanel"));
  ASSERT_NE(DressPanel::Instance, nullptr);
  EXPECT_EQ(common.dressType, DressType::Diary);
  EXPECT_EQ(common.CurrentDiaryBodySaveID, lastId + 1);
  for (int id : Row(1).group.suitId) EXPECT_TRUE(Wears(id)) << id;
}

// A save hook that answers false must stop WearSuit before it closes the room or opens the dress
// panel, or the player's page would be lost.
TEST_F(BookPanelTest, APageThatCannotBeSavedKeepsTheEditorOpen) {
  RegisterStandIn(PanelId::RoomPanel);
  PanelController::Instance().Open(PanelId::RoomPanel, {300002});
  BookWearHooks::Installed().saveEditorPage = [] { return false; };
  OpenBook();
  GameLanuch::StartCoroutine(WearSuit(1));
  RunSeconds(1.6);
  EXPECT_TRUE(IsOpen("RoomPanel"));
  EXPECT_EQ(DressPanel::Instance, nullptr);
}

TEST_F(BookPanelTest, AVideoUnlockingAnEntryShowsItsCellsInAnOpenDressPanel) {
  CommonData::Instance().dressType = DressType::FreeDom;
  PanelController::Instance().Open<DressPanel>({DressOpenType::Edit, 10000});
  RunSeconds(1.6);
  Row(4).AdvUnlockNum = 1;
  const int itemId = Row(4).group.suitId.front();
  // The lookup yields a pointer to the stored cell pointer, so both levels are checked before use.
  DressItem* const* cell = DressData::Instance().DressAllGridItem.TryFind(itemId);
  ASSERT_TRUE(cell != nullptr && *cell != nullptr);
  (*cell)->Lock(false);
  // Confirms that Lock(false) hid the cell; otherwise the final check could pass without the video
  // doing anything.
  ASSERT_FALSE((*cell)->cellNode()->activeSelf());
  OpenBook()->BookDict.at(4)->ToBuy();
  ads_->Pay();
  // No frame runs after Pay, so the cell must appear within the reward callback itself.
  EXPECT_TRUE((*cell)->cellNode()->activeSelf());
}

}  // namespace
}  // namespace atelier
