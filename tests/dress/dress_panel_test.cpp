/*
 * Drives the whole dress panel as a player would: opening it in each mode, walking its menus,
 * putting items on, saving, restoring, clearing and leaving. The fixture opens the panel and runs
 * frames on a virtual clock, so the waits after each call are there to let slides, reloads and
 * closing finish before anything is read. Results are read from the panel's nodes, from shared
 * singletons such as CommonData and DressData, and from files in a temporary player folder. Where
 * a test opens the panel several times, it first closes it and runs two frames, because
 * DressPanel::Instance and the menu maps belong to the open panel.
 */
#include "dress/dress_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/player_notices.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/game_data.h"
#include "data/game_enums.h"
#include "data/language_manager.h"
#include "data/local_data_manager.h"
#include "dress/character_components.h"
#include "dress/color_panel.h"
#include "dress/custom_color.h"
#include "dress/dress_data.h"
#include "dress/dress_item.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_layer_sink.h"
#include "dress/dress_menu_widgets.h"
#include "dress/dress_role.h"
#include "dress_panel_fixture.h"
#include "dress_state_reset.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_screen_test.h"
#include "support/log_capture.h"
#include "support/sound_recorder.h"

namespace atelier {
namespace {

using testing::DressPanelTest;

// The shipped outfits: main character, bare default character, default diary character.
constexpr const char* kMainOutfit = "BodyDir/BodySave_10000.data";
// Also the outfit that clearing goes back to, for a level and for a diary character alike.
constexpr const char* kBareOutfit = "BodyDir/BodySave_0.data";
constexpr const char* kDiaryOutfit = "DiaryBodyDir/DiaryBodySave_20000.data";

// One way of opening the panel, with the outfit and the controls expected right after it.
struct OpenCase {
  const char* name;
  DressType mode;
  DressOpenType kind;
  int number;
  const char* outfit;  // Shipped outfit expected on the character; null: nothing loaded.
  // Shown also answers false for a path that finds no node, so an entry here has to be spelt
  // exactly as in the layout to check anything.
  std::vector<const char*> hidden;
  std::vector<const char*> shown;
};

TEST_F(DressPanelTest, EachModeAndOpenKindStartsWithItsOutfitAndControls) {
  // The kind matters as much as the mode: a level opened with Create starts on the bare character,
  // while one opened with Edit starts with nothing loaded. A diary character starts on the diary
  // outfit either way.
  const std::vector<OpenCase> cases = {
      {"free edit",
       DressType::FreeDom,
       DressOpenType::Edit,
       10000,
       kMainOutfit,
       {"UI/Scroll/TipButton", "UI/MenuPanel/Save", "UI/MenuPanel/LastBtn"},
       {"UI/MenuPanel/BackButton", "UI/MenuPanel/ScreenShootButton", "UI/MenuPanel/Delete"}},
      {"free create", DressType::FreeDom, DressOpenType::Create, 0, nullptr, {}, {"UI/MenuPanel/Save"}},
      {"level create",
       DressType::Level,
       DressOpenType::Create,
       3,
       kBareOutfit,
       {},
       {"UI/Scroll/TipButton", "UI/MenuPanel/Save", "UI/MenuPanel/LastBtn", "UI/MenuPanel/BackButton",
        "UI/MenuPanel/ScreenShootButton"}},
      {"level edit", DressType::Level, DressOpenType::Edit, 3, nullptr, {}, {"UI/MenuPanel/Save"}},
      {"diary edit",
       DressType::Diary,
       DressOpenType::Edit,
       20000,
       kDiaryOutfit,
       {"UI/Scroll/TipButton", "UI/MenuPanel/BackButton", "UI/MenuPanel/ScreenShootButton",
        "UI/MenuPanel/LastBtn"},
       {"UI/MenuPanel/Save", "UI/MenuPanel/Delete"}},
      {"diary create",
       DressType::Diary,
       DressOpenType::Create,
       0,
       kDiaryOutfit,
       {"UI/Scroll/TipButton", "UI/MenuPanel/BackButton", "UI/MenuPanel/ScreenShootButton",
        "UI/MenuPanel/LastBtn"},
       {"UI/MenuPanel/Save"}},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The level modes also work from the current save ID, so it is set before the panel opens.
    if (c.mode == DressType::Level) CommonData::Instance().currentSaveID = c.number;
    DressPanel* panel = Open(c.mode, c.kind, c.number);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(DressPanel::Instance, panel);
    // A case without an outfit expects an empty list, which is also what Worn gives when the panel
    // has no role.
    const std::vector<int> expected = c.outfit ? ShippedOutfit(c.outfit) : std::vector<int>{};
    EXPECT_EQ(Worn(*panel), expected);
    for (const char* path : c.hidden) EXPECT_FALSE(Shown(*panel, path)) << path;
    for (const char* path : c.shown) EXPECT_TRUE(Shown(*panel, path)) << path;
    // Two frames after Close the static instance must be null again; the next case then opens a
    // new panel.
    panel->Close();
    RunFrames(2);
    EXPECT_EQ(DressPanel::Instance, nullptr);
  }
}

TEST_F(DressPanelTest, OpeningSetsTheSaveIdsOfItsMode) {
  Open(DressType::FreeDom, DressOpenType::Edit, 10000)->Close();
  RunFrames(2);
  // Free dressing writes its number to currentSaveID, while the diary openings below write to
  // CurrentDiaryBodySaveID.
  EXPECT_EQ(CommonData::Instance().currentSaveID, 10000);

  Open(DressType::Diary, DressOpenType::Edit, 201005)->Close();
  RunFrames(2);
  EXPECT_EQ(CommonData::Instance().CurrentDiaryBodySaveID, 201005);

  // A new diary character takes the number after the last one given out (stored default 201000).
  Open(DressType::Diary, DressOpenType::Create, 0)->Close();
  RunFrames(2);
  EXPECT_EQ(CommonData::Instance().CurrentDiaryBodySaveID, 201001);
  Open(DressType::Diary, DressOpenType::Create, 0)->Close();
  RunFrames(2);
  EXPECT_EQ(CommonData::Instance().CurrentDiaryBodySaveID, 201002);
  // The counter itself has moved on to the last number given out, so the following new character
  // would be offered 201003.
  EXPECT_EQ(EventTempData::Instance().CreateNewPlayer(), 201002);

  // A character already on disk under the next number (a store reset since) keeps its file.
  std::filesystem::create_directories(data_.path() / "DiaryBodyDir");
  // The file only has to exist, and its text is no valid outfit. The last number was 201002, so
  // 201003 comes next, is found taken and is passed over for 201004.
  std::ofstream(data_.path() / "DiaryBodyDir/DiaryBodySave_201003.data") << "earlier character";
  Open(DressType::Diary, DressOpenType::Create, 0)->Close();
  RunFrames(2);
  EXPECT_EQ(CommonData::Instance().CurrentDiaryBodySaveID, 201004);
}

TEST_F(DressPanelTest, SuitOpeningShowsTheBookEntrysSuit) {
  const BookJsonObject& entry = CommonData::Instance().BookTable.begin()->second;
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Suit, entry.ID);
  ASSERT_NE(panel, nullptr);
  const std::vector<int> worn = Worn(*panel);
  // An empty suit would let the loop below pass without checking a single item.
  ASSERT_FALSE(entry.group.suitId.empty());
  // Looks for each suit item among those worn instead of comparing the lists, so other items may
  // be worn as well.
  for (int id : entry.group.suitId) {
    EXPECT_NE(std::find(worn.begin(), worn.end(), id), worn.end()) << id;
  }
}

TEST_F(DressPanelTest, MenusFollowTheMenuTables) {
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Create, 0);
  ASSERT_NE(panel, nullptr);
  CommonData& common = CommonData::Instance();
  DressData& data = DressData::Instance();
  platform::Node* bar = panel->FindNode("UI/Scroll/Horizontal/Viewport/mask/Content");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->childCount(), common.VerticleMenuPath.size());
  // Counts the entries that cover more than one slot. Those alone get a column of slot buttons, so
  // the count must match the children of Vertical2.
  std::size_t secondLevels = 0;
  for (const auto& [id, row] : common.VerticleMenuPath) {
    ASSERT_TRUE(data.DressMenuItem.count(id)) << id;
    // An entry with one type ID has no second level, because a tap on it opens the item column
    // directly. An entry with three has a second level, and its column holds three buttons.
    EXPECT_EQ(data.DressMenuItem[id]->hasSecondLevel, row.group.typeId.size() > 1) << id;
    if (row.group.typeId.size() > 1) {
      ++secondLevels;
      ASSERT_TRUE(data.DressMenuVerticalGroup.count(id)) << id;
      EXPECT_EQ(data.DressMenuVerticalGroup[id]->content()->childCount(), row.group.typeId.size()) << id;
    }
  }
  EXPECT_EQ(panel->FindNode("UI/Scroll/Vertical2")->childCount(), secondLevels);
  // Every slot has its button and its column, in filepath order, with one cell per record.
  platform::Node* columns = panel->FindNode("UI/Scroll/Vertical");
  // Stops the test on a mismatch, because the loop below steps through these children by index and
  // would run past the end.
  ASSERT_EQ(columns->childCount(), common.DressPath.size());
  std::size_t index = 0;
  // The map's order has to match the order of the child nodes: the first slot is compared with
  // child 0, the next with child 1, and so on.
  for (const auto& [slot, row] : common.DressPath) {
    const auto type = static_cast<BigEquipType>(slot);
    EXPECT_TRUE(data.DressHorizontal.count(type)) << slot;
    ASSERT_TRUE(data.DressVerticalGroup.count(type)) << slot;
    EXPECT_EQ(data.DressVerticalGroup[type]->node(), columns->child(index++)) << slot;
    EXPECT_EQ(data.DressVerticalGroup[type]->title->text(), LanguageManager::Instance().Text(row.languageId));
  }
  EXPECT_EQ(data.DressAllGridItem.size(), common.DressTableData.size());
}

TEST_F(DressPanelTest, MenuTapsOpenColumnsAndTheBackgroundStepsBack) {
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Create, 0);
  ASSERT_NE(panel, nullptr);
  DressData& data = DressData::Instance();
  auto x = [](platform::Node* node) { return node->anchoredPosition().x; };

  // The hair entry opens its column of slot buttons.
  panel->OnMenuItemClick(2);
  // Half a second lets the bar and the column finish sliding; read earlier, the positions would
  // still be on their way.
  RunSeconds(0.5);
  EXPECT_EQ(panel->menuPanelMgr.menuPanelOrder, MenuPanelOrder::two);
  EXPECT_FLOAT_EQ(x(data.DressMenuVerticalGroup[2]->node()), DressMenuPlaces::kSecondColumnShown);
  EXPECT_FLOAT_EQ(x(panel->Horizontal), DressPanelPlaces::kBarOpenX);

  // Front hair opens its item column, selects its button and makes room for the colours.
  panel->OnSlotClick(BigEquipType::FrontHair);
  RunSeconds(0.5);
  // The order follows the depth of the menu: one is the category bar, two a column of slot
  // buttons, three an item column.
  EXPECT_EQ(panel->menuPanelMgr.menuPanelOrder, MenuPanelOrder::three);
  EXPECT_EQ(data.currentOpenGroup, BigEquipType::FrontHair);
  EXPECT_FLOAT_EQ(x(data.DressVerticalGroup[BigEquipType::FrontHair]->node()),
                  DressMenuPlaces::kItemColumnShown);
  EXPECT_FLOAT_EQ(x(data.DressMenuVerticalGroup[2]->node()), DressMenuPlaces::kSecondColumnHidden);
  // A selected button shows its select image and hides its root image, as the two alpha values
  // tell.
  EXPECT_FLOAT_EQ(data.DressHorizontal[BigEquipType::FrontHair]->selectImage->color().a, 1.0f);
  EXPECT_FLOAT_EQ(data.DressHorizontal[BigEquipType::FrontHair]->rootImage->color().a, 0.0f);
  // Only the remembered offset changes here. It is the place the character returns to after the
  // whole-body view, not where it stands now.
  EXPECT_FLOAT_EQ(panel->offsetX, DressPanelPlaces::kRoleOffsetHair);
  // The character does not move until the whole-body view is switched off again.
  EXPECT_FLOAT_EQ(x(panel->RoleTransform), DressPanelPlaces::kRoleOffset);

  // Background taps: item column -> slot column -> category bar.
  panel->OnBackgroundTap();
  RunSeconds(0.5);
  // The step back undoes the last opening only: the items slide out, the slot column returns and
  // the offset goes back to its usual value.
  EXPECT_EQ(panel->menuPanelMgr.menuPanelOrder, MenuPanelOrder::two);
  EXPECT_FLOAT_EQ(x(data.DressVerticalGroup[BigEquipType::FrontHair]->node()),
                  DressMenuPlaces::kItemColumnHidden);
  EXPECT_FLOAT_EQ(x(data.DressMenuVerticalGroup[2]->node()), DressMenuPlaces::kSecondColumnShown);
  EXPECT_FLOAT_EQ(panel->offsetX, DressPanelPlaces::kRoleOffset);
  panel->OnBackgroundTap();
  RunSeconds(0.5);
  EXPECT_EQ(panel->menuPanelMgr.menuPanelOrder, MenuPanelOrder::one);
  EXPECT_FLOAT_EQ(x(panel->Horizontal), DressMenuPlaces::kBarShown);

  // A single-slot entry opens its item column directly.
  panel->OnMenuItemClick(static_cast<int>(BigEquipType::Dress));
  // No slot column comes in between. The menu ID of a single-slot entry is the number of its slot,
  // which is why the slot type is cast for the call.
  RunSeconds(0.5);
  EXPECT_EQ(data.currentOpenGroup, BigEquipType::Dress);
  EXPECT_FLOAT_EQ(x(data.DressVerticalGroup[BigEquipType::Dress]->node()), DressMenuPlaces::kItemColumnShown);
}

// What one step back closes when more is open: an open colour picker goes first and alone; a hair
// column takes the colour swatches with it; on the category bar a tap changes nothing.
TEST_F(DressPanelTest, BackgroundTapsCloseTheColourPickerFirstAndStopAtTheCategories) {
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Create, 0);
  ASSERT_NE(panel, nullptr);
  DressData& data = DressData::Instance();
  auto x = [](platform::Node* node) { return node->anchoredPosition().x; };
  // Reads whether the swatches take input instead of where they stand; the pointer is asserted
  // below before the first call.
  auto swatchesShown = [] { return ColorPanel::instance->canvasGroup->interactable(); };
  ASSERT_NE(CustomColor::instance, nullptr);
  ASSERT_NE(ColorPanel::instance, nullptr);

  panel->OnMenuItemClick(2);
  RunSeconds(0.5);
  panel->OnSlotClick(BigEquipType::FrontHair);
  RunSeconds(0.5);
  platform::Node* hairColumn = data.DressVerticalGroup[BigEquipType::FrontHair]->node();
  ASSERT_FLOAT_EQ(x(hairColumn), DressMenuPlaces::kItemColumnShown);
  EXPECT_TRUE(swatchesShown());
  CustomColor::instance->Open();
  RunSeconds(0.5);
  // Without an open picker the first tap below would close the hair column, and the order of
  // closing would go unchecked.
  ASSERT_TRUE(CustomColor::instance->isOpen());

  // The first tap must close the picker and leave the rest as it was: column in place, swatches
  // usable, character offset still the one for hair.
  panel->OnBackgroundTap();
  RunSeconds(0.5);
  EXPECT_FALSE(CustomColor::instance->isOpen());
  EXPECT_FLOAT_EQ(x(hairColumn), DressMenuPlaces::kItemColumnShown);
  EXPECT_TRUE(swatchesShown());
  EXPECT_FLOAT_EQ(panel->offsetX, DressPanelPlaces::kRoleOffsetHair);

  // With the picker gone, the same tap now closes the hair column, and the swatches and the hair
  // offset go with it.
  panel->OnBackgroundTap();
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(x(hairColumn), DressMenuPlaces::kItemColumnHidden);
  EXPECT_FALSE(swatchesShown());
  EXPECT_FLOAT_EQ(panel->offsetX, DressPanelPlaces::kRoleOffset);

  panel->OnBackgroundTap();
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(x(data.DressMenuVerticalGroup[2]->node()), DressMenuPlaces::kSecondColumnHidden);
  EXPECT_FLOAT_EQ(x(panel->Horizontal), DressMenuPlaces::kBarShown);
  // All four places are recorded on the category bar, so that one comparison after a further tap
  // shows whether any of them moved.
  const std::vector<float> placesOnTheBar = {x(panel->Horizontal), x(data.DressMenuVerticalGroup[2]->node()),
                                             x(hairColumn), panel->offsetX};
  panel->OnBackgroundTap();
  RunSeconds(0.5);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((std::vector<float>{x(panel->Horizontal), x(data.DressMenuVerticalGroup[2]->node()),
                                x(hairColumn), panel->offsetX}),
            placesOnTheBar);
}

TEST_F(DressPanelTest, WholeBodyViewAndPhotoModeMoveThePanelsParts) {
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Create, 0);
  ASSERT_NE(panel, nullptr);
  auto x = [&](const char* path) { return panel->FindNode(path)->anchoredPosition().x; };
  // Sets the place the character must come back to. The second Flex below is checked against this
  // hair offset and not against the usual one.
  panel->SetPlayerPosAni(DressPanelPlaces::kRoleOffsetHair);

  panel->Flex();
  RunSeconds(0.5);
  EXPECT_TRUE(panel->wholeBodyView);
  EXPECT_FLOAT_EQ(x("UI/Scroll"), DressPanelPlaces::kScrollWholeBody);
  EXPECT_FLOAT_EQ(x("Player"), DressPanelPlaces::kRoleWholeBody);
  EXPECT_FLOAT_EQ(x("UI/MenuPanel"), DressPanelPlaces::kMenuPanelWholeBody);
  // The two arrows take turns: flex2 shows while the whole body is in view, and flex1 is hidden.
  EXPECT_FALSE(Shown(*panel, "UI/Flex/flex1"));
  EXPECT_TRUE(Shown(*panel, "UI/Flex/flex2"));
  panel->Flex();
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(x("UI/Scroll"), DressPanelPlaces::kScrollNormal);
  EXPECT_FLOAT_EQ(x("Player"), DressPanelPlaces::kRoleOffsetHair);
  EXPECT_FLOAT_EQ(x("UI/MenuPanel"), DressPanelPlaces::kMenuPanelNormal);

  // Entered from the normal view, photo mode switches the whole-body view on by itself, and
  // leaving it switches that off again.
  panel->EnterPhotoMode();
  RunSeconds(0.5);
  EXPECT_TRUE(panel->wholeBodyView);
  EXPECT_TRUE(Shown(*panel, "ScreenPanel/BackButton"));
  EXPECT_FALSE(Shown(*panel, "UI/History")) << "undo and redo stay out of the photo";
  EXPECT_FLOAT_EQ(panel->FindNode("ScreenPanel/Panel")->anchoredPosition().y,
                  DressPanelPlaces::kPhotoPanelShown);
  EXPECT_FLOAT_EQ(x("UI/Flex"), DressPanelPlaces::kFlexPhoto);
  // The background takes no taps while a photo is set up; leaving photo mode gives them back.
  EXPECT_FALSE(panel->FindWidget<platform::Button>("BG")->interactable());
  panel->LeavePhotoMode();
  RunSeconds(0.5);
  EXPECT_FALSE(panel->wholeBodyView);
  EXPECT_FALSE(Shown(*panel, "ScreenPanel/BackButton"));
  EXPECT_TRUE(Shown(*panel, "UI/History"));
  EXPECT_FLOAT_EQ(panel->FindNode("ScreenPanel/Panel")->anchoredPosition().y,
                  DressPanelPlaces::kPhotoPanelHidden);
  EXPECT_TRUE(panel->FindWidget<platform::Button>("BG")->interactable());
  // Two clicks come from the Flex calls. Entering photo mode adds ViewAllBodyButton and then
  // PhotoButton, and leaving adds one more ViewAllBodyButton, so five are expected in this order.
  EXPECT_EQ(clicks_, (std::vector<std::string>{"ViewAllBodyButton", "ViewAllBodyButton", "ViewAllBodyButton",
                                               "PhotoButton", "ViewAllBodyButton"}));
}

TEST_F(DressPanelTest, LevelSaveWritesTheOutfitAndRestoreBringsItBackOnce) {
  CommonData::Instance().currentSaveID = 3;
  DressPanel* panel = Open(DressType::Level, DressOpenType::Create, 3);
  ASSERT_NE(panel, nullptr);
  const std::vector<int> bare = Worn(*panel);
  ASSERT_EQ(bare, ShippedOutfit(kBareOutfit));

  // The bare default character cannot be handed in.
  panel->OnSave();
  // The refusal shows in three ways: a toast with the reason, no file written, and the panel still
  // open.
  EXPECT_EQ(ToastText(), LanguageManager::Instance().Text(DressPanel::kBareCharacterTextId));
  EXPECT_FALSE(SavedOutfit("BodyDir/BodySave_3.data").has_value());
  EXPECT_NE(PanelController::Instance().Get<DressPanel>(), nullptr);

  Tap(11001);
  const std::vector<int> dressed = Worn(*panel);
  // The outfit has to differ from the bare one, or the next save would be refused like the first.
  ASSERT_NE(dressed, bare);
  panel->OnSave();
  RunFrames(2);
  // Compares an optional with a list, so a missing file fails here just as a wrong outfit does.
  EXPECT_EQ(SavedOutfit("BodyDir/BodySave_3.data"), dressed);
  EXPECT_EQ(CommonData::Instance().localRoleDataItems, dressed);
  EXPECT_EQ(PanelController::Instance().Get<DressPanel>(), nullptr);
  // The wardrobe's shared data goes with the panel; the next opening builds its menus and cells
  // anew.
  EXPECT_FALSE(DressData::HasInstance());

  // Back on the level: the bare character again; restore reloads the saved outfit, once.
  panel = Open(DressType::Level, DressOpenType::Create, 3);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Worn(*panel), bare);
  panel->Recover();
  // The mask covers the panel while the outfit reloads. It must be up at once, before a frame has
  // run, and gone when the reload is over.
  EXPECT_TRUE(Shown(*panel, "Mask"));
  RunSeconds(0.6);
  EXPECT_FALSE(Shown(*panel, "Mask"));
  EXPECT_EQ(Worn(*panel), dressed);
  // The one restore of this opening is now spent, which the second call further down relies on.
  EXPECT_FALSE(panel->recoverAllowed);

  // Clear all goes back to the bare character; a second restore only reports the tap.
  panel->ClearAll();
  RunSeconds(0.6);
  EXPECT_EQ(Worn(*panel), bare);
  panel->Recover();
  RunSeconds(0.6);
  EXPECT_EQ(Worn(*panel), bare);
  // Both restore taps are reported, including the second one that changed nothing. The saves do
  // not appear in this list.
  EXPECT_EQ(clicks_, (std::vector<std::string>{"LastButton", "ClearAllButton", "LastButton"}));
}

TEST_F(DressPanelTest, ClearingADiaryCharacterGoesBackToTheBareDefaultCharacter) {
  DressPanel* panel = Open(DressType::Diary, DressOpenType::Edit, 20000);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(Worn(*panel), ShippedOutfit(kDiaryOutfit));
  // The tip is put up first, so that finding it hidden afterwards is the work of ClearAll.
  panel->ShowDeleteTip(true);
  panel->ClearAll();
  // Read without running a frame: the tip goes at once, while the outfit needs the wait below.
  EXPECT_FLOAT_EQ(panel->FindWidget<platform::CanvasGroup>("UI/DeleteTip")->alpha(), 0.0f);
  RunSeconds(0.6);
  // The character started on the diary outfit, but clearing goes to the bare one, not back to
  // where it began.
  EXPECT_EQ(Worn(*panel), ShippedOutfit(kBareOutfit));
  EXPECT_FALSE(Shown(*panel, "Mask"));
}

TEST_F(DressPanelTest, RestoreWithoutASavedOutfitIsUsedUpAndReloadsNothing) {
  CommonData::Instance().currentSaveID = 5;
  DressPanel* panel = Open(DressType::Level, DressOpenType::Create, 5);
  ASSERT_NE(panel, nullptr);
  // Puts an item on, so that a reload of the starting outfit would show as a change.
  Tap(11001);
  const std::vector<int> dressed = Worn(*panel);
  panel->Recover();
  RunSeconds(0.6);
  EXPECT_EQ(Worn(*panel), dressed);
  // The restore counts as used even though the player folder held no outfit for level 5.
  EXPECT_FALSE(panel->recoverAllowed);
  EXPECT_FALSE(Shown(*panel, "Mask"));
}

TEST_F(DressPanelTest, FreeDressingBackSavesTheMainCharacterAndGoesHome) {
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Edit, 10000);
  ASSERT_NE(panel, nullptr);
  Tap(11001);
  const std::vector<int> dressed = Worn(*panel);
  // Capture starts just before leaving, so a mention of HomePanel can only come from OnBack and
  // what follows it.
  testsupport::LogCapture log;
  panel->OnBack();
  RunFrames(2);
  EXPECT_EQ(SavedOutfit("BodyDir/BodySave_10000.data"), dressed);
  EXPECT_EQ(PanelController::Instance().Get<DressPanel>(), nullptr);
  EXPECT_TRUE(log.Contains("HomePanel"));
}

// The fault this guards against: leaving the panel on a damaged main character wrote an empty
// outfit over the file. The damaged file is kept aside and the player is told.
TEST_F(DressPanelTest, LeavingOnADamagedCharacterKeepsTheDamagedFileAside) {
  // The notices are a singleton, so they are dropped before the test to start from an empty list
  // and again at the end to leave nothing for other tests.
  PlayerNotices::SetInstance(nullptr);
  std::filesystem::create_directories(data_.path() / "BodyDir");
  const std::string damaged = "\x00\x01 half a save";
  std::ofstream(data_.path() / "BodyDir/BodySave_10000.data", std::ios::binary) << damaged;
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Edit, 10000);
  ASSERT_NE(panel, nullptr);
  panel->OnBack();
  RunFrames(2);
  std::ifstream aside(data_.path() / "BodyDir/BodySave_10000.data.unreadable", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged);
  // Opening and leaving together must post this notice once and no other.
  EXPECT_EQ(PlayerNotices::Instance().posted(), std::deque<int>{PlayerNotices::kCharacterUnreadable});
  PlayerNotices::SetInstance(nullptr);
}

// Saved, the diary character goes back to the page it is for, in the page editor.
TEST_F(DressPanelTest, DiarySaveWritesTheDiaryCharacter) {
  RegisterStandIn(PanelId::RoomPanel);
  // The page the character is for. The same number must come out again as the parameter of the
  // room panel at the end.
  CommonData::Instance().DiarySaveNameID = 301004;
  DressPanel* panel = Open(DressType::Diary, DressOpenType::Create, 0);
  ASSERT_NE(panel, nullptr);
  Tap(11001);
  const std::vector<int> dressed = Worn(*panel);
  panel->OnSave();
  RunFrames(2);
  // The first new diary character gets 201001, one after the stored default of 201000, and the
  // file name carries that number.
  EXPECT_EQ(SavedOutfit("DiaryBodyDir/DiaryBodySave_201001.data"), dressed);
  EXPECT_EQ(PanelController::Instance().Get<DressPanel>(), nullptr);
  EXPECT_EQ(testsupport::StandInPanel::opened, std::vector<std::string>{"RoomPanel"});
  // Checks the size before the first element is read. The any_cast below throws if the parameter
  // is not stored as an int.
  ASSERT_EQ(testsupport::StandInPanel::lastParams.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(testsupport::StandInPanel::lastParams[0]), 301004);
}

// A save that cannot be written must not close the panel as if it had worked: the player gets a
// toast and keeps dressing, and nothing already saved is touched.
TEST_F(DressPanelTest, AFailedSaveShowsAToastAndKeepsThePanelOpen) {
  struct Case {
    const char* name;
    DressType mode;
    DressOpenType kind;
    // Used both as the current save ID and as the opening number, whichever of the two the mode
    // works from.
    int number;
    const char* blockedFolder;
  };
  const std::vector<Case> cases = {
      {"level save", DressType::Level, DressOpenType::Edit, 4, "BodyDir"},
      {"free back", DressType::FreeDom, DressOpenType::Create, 10000, "BodyDir"},
      {"diary save", DressType::Diary, DressOpenType::Edit, 201003, "DiaryBodyDir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A plain file where the save folder belongs: the folder cannot be made, the save fails.
    const std::filesystem::path blocker = data_.path() / c.blockedFolder;
    // The folder may already exist, and a file stream cannot open a path that is a folder, so it
    // is removed first. The temporary stream closes at the end of its statement, so the blocker is
    // on disk before the panel opens.
    std::filesystem::remove_all(blocker);
    std::ofstream(blocker) << "not a folder";
    CommonData::Instance().currentSaveID = c.number;
    DressPanel* panel = Open(c.mode, c.kind, c.number);
    ASSERT_NE(panel, nullptr);
    // Items go on first, so that the save has an outfit to write and is not turned down for a bare
    // character.
    Tap(11001);
    Tap(2002);
    testsupport::LogCapture log;
    // Free dressing has no save button and saves when the player goes back; the other two modes
    // save through OnSave.
    if (c.mode == DressType::FreeDom) {
      panel->OnBack();
    } else {
      panel->OnSave();
    }
    RunFrames(2);
    EXPECT_EQ(ToastText(), LanguageManager::Instance().Text(DressPanel::kSaveFailedTextId));
    // Compares the pointer itself: it must be the same panel, not one that was closed and opened
    // again.
    EXPECT_EQ(PanelController::Instance().Get<DressPanel>(), panel);
    // None of the panels that follow a successful save may be named in the log, whichever mode the
    // case uses.
    EXPECT_FALSE(log.Contains("HomePanel"));
    EXPECT_FALSE(log.Contains("EvaluatePanel"));
    EXPECT_FALSE(log.Contains("RoomPanel"));
    // The failed save left the panel open, so it is closed by hand before the next case opens its
    // own.
    panel->Close();
    RunFrames(2);
    std::filesystem::remove(blocker);
  }
}

TEST_F(DressPanelTest, MusicButtonSwitchesMusicAndItsIcon) {
  // Starts from a known setting. The icon's Image node is the mark for music switched off, so it
  // must be hidden at first.
  CommonData::Instance().GameData().SetMusicSwitch(true);
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Create, 0);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Shown(*panel, "UI/MenuPanel/Music/Image"));
  panel->SwitchMusic();
  EXPECT_FALSE(CommonData::Instance().GameData().MusicSwitch());
  EXPECT_TRUE(Shown(*panel, "UI/MenuPanel/Music/Image"));
  panel->SwitchMusic();
  EXPECT_TRUE(CommonData::Instance().GameData().MusicSwitch());
  EXPECT_FALSE(Shown(*panel, "UI/MenuPanel/Music/Image"));
}

TEST_F(DressPanelTest, CoinTextFollowsTheCoinTotal) {
  CommonData::Instance().GameData().SetCoinCount(120);
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Create, 0);
  ASSERT_NE(panel, nullptr);
  auto* coins = panel->FindWidget<platform::Text>("UI/Scroll/Coin/Text");
  EXPECT_EQ(coins->text(), "120");
  CommonData::Instance().GameData().SetCoinCount(345);
  // No frame runs between the change and this check, so the label is updated from within
  // SetCoinCount.
  EXPECT_EQ(coins->text(), "345");
  // The coins change once more after the panel has gone. There is no value left to check: the call
  // just has to return, which a listener still holding the destroyed label could prevent.
  panel->Close();
  RunFrames(2);
  // The listener went with the panel.
  CommonData::Instance().GameData().SetCoinCount(10);
}

// The panel's labels (tips, buttons, photo mode, slot names): each shows a text, and each changes
// with the player's language, so none is left empty or written into the layout. The category bar
// and the item columns are checked with their tables above; the coin count is a number.
// A tap that puts an item on is heard; the tap that takes it off again is only a tap.
TEST_F(DressPanelTest, PuttingAnItemOnIsHeard) {
  // Has to exist before the first tap, since it counts the sounds played while it is alive.
  testsupport::HeardSounds heard;
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Edit, 10000);
  ASSERT_NE(panel, nullptr);
  constexpr int kCoat = 8004;
  Tap(kCoat);
  EXPECT_EQ(heard.Count("effect sfx_puton.ogg"), 1);
  // The second tap on the same cell takes the coat off. The count is a running total, so 1 after
  // it means that no further sound was played.
  Tap(kCoat);
  RunFrames(3);
  EXPECT_EQ(heard.Count("effect sfx_puton.ogg"), 1) << "taking it off is no putting on";
}

// Opens the same level once per language, collects the label texts by path and compares the
// Chinese ones with the English ones.
TEST_F(DressPanelTest, EveryLabelShowsATextInThePlayersLanguage) {
  auto labels = [this](int languageRow) {
    // Drops the language manager so that a new one is loaded. The row is set before Init, and the
    // panel opens last, so its labels are filled in that language.
    LanguageManager::SetInstance(nullptr);
    LanguageManager::Instance().SetOverrideRow(languageRow);
    LanguageManager::Instance().Init();
    DressPanel* panel = Open(DressType::Level, DressOpenType::Create, 1);
    std::map<std::string, std::string> texts;
    // An empty map fails the checks at the caller, which wants labels in English and the same
    // number of them in the other languages.
    if (panel == nullptr) return texts;
    const std::string root = panel->panelTransform->Path() + "/";
    // A walk over the whole tree with its own stack of nodes still to visit. The order does not
    // matter, because the results are keyed by path.
    std::vector<platform::Node*> pending{panel->panelTransform};
    while (!pending.empty()) {
      platform::Node* node = pending.back();
      pending.pop_back();
      // Cuts off the panel's own path. With the panel at "A/P", the root is "A/P/" with 4
      // characters, so "A/P/UI" becomes "UI". The panel itself has only 3, and the min keeps
      // substr from throwing and gives an empty path.
      const std::string path = node->Path().substr(std::min(root.size(), node->Path().size()));
      // Leaving the loop here also skips everything below these nodes, because their children are
      // never put on the stack.
      if (path == "UI/Scroll/Vertical" || path == "UI/Scroll/Vertical2" || path == "UI/Scroll/Horizontal" ||
          path == "UI/Scroll/Coin") {
        continue;
      }
      const auto* text = node->GetComponent<platform::Text>();
      // Only nodes named "Text" count as labels; a text component on a node of another name is
      // passed over.
      if (text != nullptr && node->name() == "Text") texts[path] = text->text();
      for (const platform::NodePtr& child : node->children()) pending.push_back(child.get());
    }
    panel->Close();
    RunFrames(2);
    return texts;
  };
  const std::map<std::string, std::string> english = labels(LanguageManager::kEnglishRow);
  ASSERT_FALSE(english.empty());
  for (const auto& [path, text] : english) EXPECT_FALSE(text.empty()) << path;
  for (int row : {LanguageManager::kChineseSimplifiedRow, LanguageManager::kChineseTraditionalRow}) {
    SCOPED_TRACE(row);
    const std::map<std::string, std::string> translated = labels(row);
    // Equal counts come first. A path that exists in one language only would then make the lookup
    // below throw and fail the test.
    ASSERT_EQ(translated.size(), english.size());
    for (const auto& [path, text] : translated) {
      EXPECT_FALSE(text.empty()) << path;
      // A text equal to the English one would mean that the label does not follow the language.
      // The two Chinese rows are not compared with each other, as they may share a text.
      EXPECT_NE(text, english.at(path)) << path;
    }
  }
}

}  // namespace
}  // namespace atelier
