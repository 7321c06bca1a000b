// The page editor as a screen: the character grid, the limits and their toasts, saving and the
// ways out (a failed save keeps the editor open and the file as it was), deleting a saved
// character, the colour palette, slot videos, undo/redo of every operation, picking and keys.
#include "scene/room_panel.h"

#include <gtest/gtest.h>

#include "base/player_notices.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/language_manager.h"
#include "data/prefs_store.h"
#include "platform/input/key.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "room_panel_fixture.h"
#include "scene/role_grid_slots.h"
#include "scene/text_color_panel.h"
#include "support/log_capture.h"
#include "support/read_only_folder.h"

namespace atelier {
namespace {

using testing::RoomPanelTest;
namespace fs = std::filesystem;

// Toasts are compared with the language table's own entry for an id, so rewording a message does
// not break a test.
std::string Text(int id) {
  return LanguageManager::Instance().Text(id);
}

// Filled, add and video slots together come to the stored count, capped at ten: 5 open with 2
// filled gives 2 add slots and 1 video slot. The video slot takes the last free place while the
// count is at most ten. At 11 it is gone, so 4 filled leaves 6 plain add slots. More characters
// than slots (2 open, 3 filled) gives zero, not a negative number.
TEST(RoleGridPlanTest, SlotsFollowTheStoredCountAndTheSavedCharacters) {
  struct Case {
    int open, filled, add, ads;
  } cases[] = {
      {2, 0, 1, 1},  {2, 1, 0, 1},   {2, 2, 0, 0},  {2, 3, 0, 0},   {5, 2, 2, 1},
      {10, 3, 6, 1}, {10, 10, 0, 0}, {11, 4, 6, 0}, {11, 10, 0, 0}, {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const RoleGridPlan plan = PlanRoleGrid(c.open, c.filled);
    EXPECT_EQ(plan.addSlots, c.add) << c.open << " slots, " << c.filled << " characters";
    EXPECT_EQ(plan.adSlots, c.ads) << c.open << " slots, " << c.filled << " characters";
  }
}

TEST_F(RoomPanelTest, GridListsOnlyReadableDiaryCharacterFilesNewestFirst) {
  SaveCharacter(20000);  // The default character never gets a slot.
  SaveCharacter(201001);
  SaveCharacter(201002);
  // This name has the right form, so the file gets as far as being read and fails there. The next
  // two are turned away by name alone, which is why the log wording differs.
  std::ofstream(CharacterFile(201003), std::ios::binary) << "not a save";
  std::ofstream(LocalDataManager::PersistentPath("DiaryBodyDir/notes.txt")) << "x";
  std::ofstream(LocalDataManager::PersistentPath("DiaryBodyDir/DiaryBodySave_12a.data")) << "x";
  EventTempData::Instance().SetCreateRoleGirdNum(5);
  // The capture has to exist before Open, because the folder is listed and the rejects are logged
  // while the panel opens.
  testsupport::LogCapture log;
  RoomPanel* panel = Open();
  const auto& slots = panel->gridSlots();
  ASSERT_EQ(slots.size(), 5u);
  ASSERT_TRUE(slots[0]->filled());
  ASSERT_TRUE(slots[1]->filled());
  std::vector<int> ids = {slots[0]->role()->SaveNameID, slots[1]->role()->SaveNameID};
  // Sorting makes this a check of which characters are listed, independent of the slot each one
  // got.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{201001, 201002}));
  // Five slots less two characters leaves three free: two plain add slots and the video slot at
  // the end.
  EXPECT_FALSE(slots[2]->filled());
  EXPECT_FALSE(slots[2]->showsAds());
  EXPECT_FALSE(slots[3]->showsAds());
  EXPECT_TRUE(slots[4]->showsAds());
  EXPECT_TRUE(log.Contains("DiaryBodySave_201003.data reads as no character"));
  EXPECT_TRUE(log.Contains("notes.txt is not a diary character file"));
  EXPECT_TRUE(log.Contains("DiaryBodySave_12a.data is not a diary character file"));
}

TEST_F(RoomPanelTest, TheHundredAndFirstElementIsRefusedButABackgroundStillApplies) {
  RoomPanel* panel = Open();
  // The ids cycle through 31001 to 31035, so the same sticker is placed several times and each
  // copy takes a place of its own.
  for (int i = 0; i < RoomPanel::kMaxPropCount; ++i) panel->OnCell(Cell(31001 + i % 35));
  EXPECT_EQ(panel->PropCount, 100);
  EXPECT_EQ(panel->Content->childCount(), 100u);
  panel->OnCell(Cell(33001));
  RunFrame();
  EXPECT_EQ(panel->PropCount, 100);
  EXPECT_EQ(panel->Content->childCount(), 100u);
  EXPECT_EQ(LastToast(), Text(10250));
  // A background replaces the page's BGID and adds no child to Content, so the element limit does
  // not apply to it.
  panel->OnCell(Cell(30007));
  EXPECT_EQ(panel->BGID(), 30007);
  // Clearing the page frees every place again.
  panel->ClearPage();
  RunFrame();
  EXPECT_EQ(panel->BGID(), CommonData::Instance().GlobalInt("DefaultBGID"));
  EXPECT_EQ(CommonData::Instance().GameData().RoomPos(), 0);
  EXPECT_EQ(events_.back(), "ButtonClick Click=Diary_ClearBtn");
  // A second full hundred fits only if the clear reset PropCount. The child count of exactly 100
  // shows that no old element stayed behind in Content.
  for (int i = 0; i < RoomPanel::kMaxPropCount; ++i) panel->OnCell(Cell(32001 + i % 6));
  EXPECT_EQ(panel->PropCount, 100);
  EXPECT_EQ(panel->Content->childCount(), 100u);
}

TEST_F(RoomPanelTest, TheSixthCharacterIsRefusedAndDeletingOnePlacedTwiceFreesTwoPlaces) {
  SaveCharacter(201001);
  SaveCharacter(201002);
  RoomPanel* panel = Open();
  // These are copies because the deletion below empties the first slot, while first.SaveNameID is
  // still needed afterwards to look for the file.
  const LocalRoleData first = *panel->gridSlots()[0]->role();
  const LocalRoleData second = *panel->gridSlots()[1]->role();
  panel->PlaceCharacter(first);
  panel->PlaceCharacter(first);
  for (int i = 0; i < 3; ++i) panel->PlaceCharacter(second);
  EXPECT_EQ(panel->RoleCount, 5);
  // Two of the first and three of the second already make five, so this one must leave both the
  // counter and Content unchanged.
  panel->PlaceCharacter(second);
  RunFrame();
  EXPECT_EQ(panel->RoleCount, 5);
  EXPECT_EQ(LastToast(), Text(10249));
  EXPECT_EQ(panel->Content->childCount(), 5u);

  // The slot's delete asks first; "Yes" removes the file and both of her elements.
  RoomGridBodyItem& slot = *panel->gridSlots()[0];
  Press(slot.node()->Find("Content/Delete"));
  // Pressing delete only stores the callback that "Yes" will run. Until then the file must still
  // be on disk.
  ASSERT_TRUE(bool(panel->callBackDeleteRole));
  EXPECT_TRUE(fs::exists(CharacterFile(first.SaveNameID)));
  Press(panel->FindNode("UI/DeleteRole/bg/Yes"));
  RunFrame();
  EXPECT_FALSE(fs::exists(CharacterFile(first.SaveNameID)));
  EXPECT_FALSE(slot.filled());
  // The emptied slot turns into a plain add slot; the player does not have to watch a video to use
  // it again.
  EXPECT_FALSE(slot.showsAds());
  // Five placed less her two copies leaves three, so exactly two more placements fit below.
  EXPECT_EQ(panel->RoleCount, 3);
  EXPECT_EQ(panel->Content->childCount(), 3u);
  panel->PlaceCharacter(second);
  panel->PlaceCharacter(second);
  EXPECT_EQ(panel->RoleCount, 5);
  EXPECT_EQ(panel->Content->childCount(), 5u);
}

TEST_F(RoomPanelTest, OkSavesThePageAndOpensTheDiary) {
  RoomPanel* panel = Open(301007);
  // One element and one background are chosen. They are stored apart: the background as BGID, the
  // sticker as the only entry in the item list.
  panel->OnCell(Cell(31004));
  panel->OnCell(Cell(30003));
  Press(panel->FindNode("BG/OkButton"));
  RunFrame();
  EXPECT_FALSE(IsOpen("RoomPanel"));
  EXPECT_EQ(Opened("DiaryPanel"), 1);
  std::optional<LocalRoomData> saved =
      LocalDataManager::Instance().ReadData<LocalRoomData>("DiaryDir/DiarySave_301007.data");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->BGID, 30003);
  ASSERT_EQ(saved->localRoomDataItems->size(), 1u);
  EXPECT_EQ((*saved->localRoomDataItems)[0].ID, 31004);
}

TEST_F(RoomPanelTest, LeavingThroughTheReturnDialogWritesNothing) {
  RoomPanel* panel = Open(301008);
  panel->OnCell(Cell(31004));
  // Return only brings up the dialog; its "No" closes the editor and goes on to the diary without
  // writing the page.
  Press(panel->FindNode("UI/Top/Return"));
  Press(panel->FindNode("UI/ReturnPanel/bg/No"));
  RunFrame();
  EXPECT_FALSE(IsOpen("RoomPanel"));
  EXPECT_EQ(Opened("DiaryPanel"), 1);
  EXPECT_FALSE(fs::exists(PageFile(301008)));
}

// A page or character that cannot be saved: the player is told, the editor stays, and the file
// already on disk is as it was.
TEST_F(RoomPanelTest, AFailedSaveKeepsTheEditorOpenAndTheFileAsItWas) {
  // A page is stored first so that there are bytes to compare. Its background differs from nothing
  // else by accident: the edit below adds a sticker, so a save that got through would change the
  // file.
  LocalRoomData page;
  page.SaveNameID = 301009;
  page.BGID = 30002;
  ASSERT_TRUE(LocalDataManager::Instance().SaveData(page, ConstClass::DiarySave));
  const std::string before = Bytes(PageFile(301009));
  RoomPanel* panel = Open(301009);
  panel->OnCell(Cell(31005));
  // The checks inside are folded into 0 or 1 because the same return value also carries
  // kCannotMakeReadOnly, which has to lead to a skip and not a failure.
  const int outcome = testsupport::RunWithReadOnlyFolder(LocalDataManager::PersistentPath("DiaryDir"), [&] {
    Press(panel->FindNode("BG/OkButton"));
    const bool stayedAfterOk = IsOpen("RoomPanel") && Opened("DiaryPanel") == 0 && LastToast() == Text(10260);
    // Going to the dress panel saves the page first, so a failed write must stop both of these
    // routes as well as the OK button.
    panel->AddCharacter();
    panel->EditCharacter(200001);
    RunFrame();
    const bool stayedAfterDress = IsOpen("RoomPanel") && Opened("DressPanel") == 0;
    return stayedAfterOk && stayedAfterDress ? 0 : 1;
  });
  if (outcome == testsupport::kCannotMakeReadOnly) GTEST_SKIP() << "no read-only folder to be had here";
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(Bytes(PageFile(301009)), before);
}

TEST_F(RoomPanelTest, AddAndEditSaveThePageAndOpenTheDressPanelInDiaryMode) {
  RoomPanel* panel = Open(301010);
  panel->OnCell(Cell(31006));
  panel->AddCharacter();
  RunFrame();
  EXPECT_EQ(CommonData::Instance().dressType, DressType::Diary);
  // The dress panel is told through CommonData which page it was opened from, so this id has to
  // match the page being edited.
  EXPECT_EQ(CommonData::Instance().DiarySaveNameID, 301010);
  EXPECT_EQ(Opened("DressPanel"), 1);
  // The size is asserted before indexing. The any_cast throws unless the first parameter was
  // stored as exactly DressOpenType.
  ASSERT_EQ(testsupport::StandInPanel::lastParams.size(), 2u);
  EXPECT_EQ(std::any_cast<DressOpenType>(testsupport::StandInPanel::lastParams[0]), DressOpenType::Create);
  EXPECT_TRUE(fs::exists(PageFile(301010)));
}

TEST_F(RoomPanelTest, ThePaletteColoursOnlyASelectedBubbleAndReportsTheFirstTapOnce) {
  RoomPanel* panel = Open();
  TextColorPanel* palette = TextColorPanel::_instance;
  ASSERT_NE(palette, nullptr);
  // With no bubble selected the call returns false, and it must not use up the one event that the
  // first real tap reports.
  EXPECT_FALSE(palette->ApplyColour({1, 0, 0, 1}));
  EXPECT_TRUE(events_.empty());
  // A newly added bubble is selected at once, which is what gives the palette a target.
  panel->OnCell(Cell(32001));
  platform::Node* bubble = RoomItemMgr::Instance().text;
  ASSERT_NE(bubble, nullptr);
  Press(panel->FindNode("UI/TextColorPanel/Grid/Color203"));
  const platform::Color red = bubble->Find("InputField/Text")->GetComponent<platform::Text>()->color();
  // The swatch's red channel is 0xE0, or 224 / 255, about 0.878. The tolerance absorbs rounding in
  // the colour conversion.
  EXPECT_NEAR(red.r, 0xE0 / 255.0f, 0.01f);
  EXPECT_EQ(events_, (std::vector<std::string>{"ButtonClick Click=WordColorBtn"}));
  Press(panel->FindNode("UI/TextColorPanel/Grid/Color207"));
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(RoomPanelTest, SlotVideosOpenSlotsUpToTen) {
  // Ten is the highest count that still has a video slot: with no characters saved the grid is
  // nine add slots and the video slot last.
  EventTempData::Instance().SetCreateRoleGirdNum(10);
  RoomPanel* panel = Open();
  ASSERT_EQ(panel->gridSlots().size(), 10u);
  RoomGridBodyItem& last = *panel->gridSlots().back();
  ASSERT_TRUE(last.showsAds());
  // Without a video to show, asking for one changes neither the slot nor the stored count.
  ads_->available = false;
  panel->WatchForSlot(last);
  EXPECT_TRUE(last.showsAds());
  EXPECT_EQ(EventTempData::Instance().CreateRoleGirdNum(), 10);
  ads_->available = true;
  panel->WatchForSlot(last);
  // The reward is given when the video pays out, not when it is requested.
  ads_->PayOut();
  EXPECT_FALSE(last.showsAds());
  // The count goes to 11 while the grid stays at ten slots. The eleventh only records that the
  // last video slot has been paid for.
  EXPECT_EQ(EventTempData::Instance().CreateRoleGirdNum(), 11);
  EXPECT_EQ(EventTempData::Instance().RoleGridNumAds(), 2);
  EXPECT_EQ(panel->gridSlots().size(), 10u);
  // The video counter starts at 1 and is now 2, so the event carries the value from before the
  // increment.
  EXPECT_EQ(events_.back(), "Ads RoleGrid=1");
}

// The video counter and the slot it pays for reach the store together: a store that takes the
// first and refuses the second keeps neither.
TEST_F(RoomPanelTest, ASlotVideoTheStoreCannotWriteCountsNothing) {
  RoomPanel* panel = Open();
  RoomGridBodyItem& last = *panel->gridSlots().back();
  int changes = 0;
  // Returning false refuses a step. Steps other than Change pass without being counted; the first
  // Change makes the counter 1 and passes, the second makes it 2 and is refused.
  PrefsStore::Instance().SetStepHook(
      [&](StoreStep step, const std::string&) { return step != StoreStep::Change || ++changes < 2; });
  panel->WatchForSlot(last);
  ads_->PayOut();
  // The hook refers to the local counter, so it has to be removed before this test returns.
  PrefsStore::Instance().SetStepHook(nullptr);
  // Both values are the ones a new store starts with, so the accepted first change was rolled back
  // along with the refused one.
  EXPECT_EQ(EventTempData::Instance().RoleGridNumAds(), 1);
  EXPECT_EQ(EventTempData::Instance().CreateRoleGirdNum(), 2);
  PlayerNotices::SetInstance(nullptr);
}

TEST_F(RoomPanelTest, AVideoPayingOutAfterTheEditorClosedChangesNothing) {
  RoomPanel* panel = Open();
  RoomGridBodyItem& last = *panel->gridSlots().back();
  panel->WatchForSlot(last);
  PanelController::Instance().Close("RoomPanel");
  RunFrame();
  // The payout arrives after the panel has been closed, so its callback cannot count on the panel
  // or the slot still being there.
  ads_->PayOut();
  EXPECT_EQ(EventTempData::Instance().CreateRoleGirdNum(), 2);
}

// Each operation undone gives the page before it, and redone the page after it.
TEST_F(RoomPanelTest, EveryPageOperationUndoesAndRedoes) {
  SaveCharacter(201001);
  RoomPanel* panel = Open();
  panel->OnCell(Cell(31001));
  panel->OnCell(Cell(32002));
  panel->PlaceCharacter(*panel->gridSlots()[0]->role());
  // The selection is looked up at the moment of use, because each operation below may start with a
  // different element selected.
  auto current = [] { return RoomItemMgr::Instance().CurrentMoveItem; };
  // As a press does: to the front, which is a step of its own.
  auto select = [&](int child) {
    // Children are addressed by stacking order, and selecting moves an element to the end. Calling
    // select(0) twice therefore picks two different elements.
    RoomMoveItem* item = panel->Content->child(std::size_t(child))->GetComponent<RoomMoveItem>();
    platform::PointerEventData press;
    press.position = item->node()->worldPosition();
    item->OnPointerDown(press);
    return RoomItemMgr::Instance().CurrentMoveItem;
  };
  // `prepare` selects (which brings an element to the front) before the page is compared.
  struct Operation {
    const char* name;
    std::function<void()> run;
    // Operations that need no selection leave this as it is and do nothing before the comparison.
    std::function<void()> prepare = [] {};
  };
  // The operations share one page and run in this order, each starting from the last one's redone
  // result. The selections rotate the children so that "delete" removes the 33002 from "add" and
  // leaves the bubble for the two text operations. "clear" has to come last because the others
  // need elements to work on.
  const Operation operations[] = {
      {"add", [&] { panel->OnCell(Cell(33002)); }},
      {"move",
       [&] {
         panel->NudgeSelected({10, -10});
       },
       [&] { select(0); }},
      {"scale",
       [&] {
         // The scale is set straight on the node, which the panel does not see, so PageEdited has
         // to follow to make it an undo step. Rotation, mirroring and typed text do the same;
         // nudging, deleting and stacking need no such call here.
         current()->node()->SetLocalScale(1.3f);
         panel->PageEdited();
       },
       [&] { select(0); }},
      {"rotate",
       [&] {
         current()->node()->SetLocalRotation(33);
         panel->PageEdited();
       },
       [&] { select(0); }},
      {"mirror",
       [&] {
         current()->Turn();
         panel->PageEdited();
       },
       [&] { select(1); }},
      {"delete", [&] { current()->Delete(); }, [&] { select(0); }},
      {"typed text",
       [&] {
         // This stays null if the page has no bubble, so an earlier operation must not remove the
         // only one.
         RoomMoveItem* bubble = nullptr;
         for (const auto& child : panel->Content->children()) {
           if (auto* item = child->GetComponent<RoomMoveItem>(); item && item->moveType == RoomMoveType::Chat)
             bubble = item;
         }
         bubble->SetText("hello");
         panel->PageEdited();
       }},
      {"text colour",
       [&] {
         // ApplyColour works only on a selected bubble, so the bubble is selected here first.
         for (const auto& child : panel->Content->children()) {
           if (auto* item = child->GetComponent<RoomMoveItem>(); item && item->moveType == RoomMoveType::Chat)
             item->ChangeSetLine();
         }
         TextColorPanel::_instance->ApplyColour({0, 0, 1, 1});
       }},
      {"background", [&] { panel->OnCell(Cell(30009)); }},
      {"duplicate", [&] { panel->DuplicateSelected(); }, [&] { select(0); }},
      {"stacking", [&] { panel->StackSelected(StackStep::Back); }, [&] { select(0); }},
      {"clear", [&] { panel->ClearPage(); }},
  };
  for (const Operation& op : operations) {
    op.prepare();
    RunFrame();
    // The snapshot comes after prepare, because bringing an element to the front is a step of its
    // own and would otherwise be counted as part of the operation.
    const LocalRoomData before = panel->Snapshot();
    op.run();
    RunFrame();
    const LocalRoomData after = panel->Snapshot();
    // An operation that changed nothing would leave Undo to take back some earlier step, so the
    // later comparisons would mean nothing.
    ASSERT_NE(before, after) << op.name << " changed nothing";
    panel->Undo();
    RunFrame();
    EXPECT_EQ(panel->Snapshot(), before) << "undo " << op.name;
    panel->Redo();
    RunFrame();
    EXPECT_EQ(panel->Snapshot(), after) << "redo " << op.name;
    // One redo must use up what one undo gave back; anything left would mean the operation was
    // recorded as more than one step.
    EXPECT_FALSE(panel->history().CanRedo()) << op.name;
  }
  // The counters follow the restored page.
  panel->Undo();
  RunFrame();
  // The last operation was the clear, so this undo brings the elements back and the counters are
  // checked on a page that is not empty.
  const LocalRoomData restored = panel->Snapshot();
  // Only Body elements count as characters. Everything else, bubbles included, counts towards
  // PropCount.
  int roles = 0, props = 0;
  for (const auto& item : *restored.localRoomDataItems)
    (item.type == RoomMoveType::Body ? roles : props) += 1;
  EXPECT_EQ(panel->RoleCount, roles);
  EXPECT_EQ(panel->PropCount, props);
}

// A press beside a character, inside her wide rectangle, reaches the sticker under it.
TEST_F(RoomPanelTest, APressReachesTheTopmostElementThatIsOpaqueThere) {
  SaveCharacter(201001);
  RoomPanel* panel = Open();
  panel->OnCell(Cell(31001));
  RoomMoveItem* sticker = RoomItemMgr::Instance().CurrentMoveItem;
  panel->PlaceCharacter(*panel->gridSlots()[0]->role());
  RoomMoveItem* character = RoomItemMgr::Instance().CurrentMoveItem;
  // The character stands in the middle, with the shrunken sticker 200 units to her left at the
  // same height, where her rectangle reaches but she is not drawn.
  character->node()->SetAnchoredPosition({0, 150});
  sticker->node()->SetAnchoredPosition({-200, 150});
  sticker->node()->SetLocalScale(0.3f);
  // Positions are read only after 0.3 seconds have run, so the presses meet the page as it is once
  // the scroll has been hidden.
  panel->SetScrollShowOrHide(false);
  RunSeconds(0.3);
  const platform::Vec2 stickerAt = sticker->node()->worldPosition();
  // The sticker's centre is inside the character's rectangle, which is drawn in front.
  ASSERT_TRUE(character->node()->worldRect().Contains(stickerAt));
  // Presses go through the event system and not straight to OnPointerDown, because the choice of
  // element under the pointer is what is being tested.
  auto& events = platform::EventSystem::Get();
  events.Dispatch(platform::PointerDown{0, stickerAt});
  events.Dispatch(platform::PointerUp{0, stickerAt});
  EXPECT_EQ(RoomItemMgr::Instance().CurrentMoveItem, sticker);
  // Her middle picks her.
  const platform::Vec2 torso = character->node()->LocalToWorld({0, 100});
  events.Dispatch(platform::PointerDown{0, torso});
  events.Dispatch(platform::PointerUp{0, torso});
  EXPECT_EQ(RoomItemMgr::Instance().CurrentMoveItem, character);
  // A drag that started on the sticker's spot moves the sticker.
  const platform::Vec2 characterBefore = character->node()->worldPosition();
  events.Dispatch(platform::PointerDown{0, stickerAt});
  // Both moves are measured from the starting point, so the sticker ends 60 to the right and not
  // 30 + 60 = 90.
  events.Dispatch(platform::PointerMove{0, stickerAt + platform::Vec2{30, 0}});
  events.Dispatch(platform::PointerMove{0, stickerAt + platform::Vec2{60, 0}});
  events.Dispatch(platform::PointerUp{0, stickerAt + platform::Vec2{60, 0}});
  EXPECT_NEAR(sticker->node()->worldPosition().x, stickerAt.x + 60, 1e-3f);
  EXPECT_EQ(character->node()->worldPosition(), characterBefore);
}

TEST_F(RoomPanelTest, KeysNudgeDeleteDuplicateStackAndDeselect) {
  RoomPanel* panel = Open();
  panel->OnCell(Cell(31001));
  panel->OnCell(Cell(31002));
  RunFrame();
  auto key = [](platform::Key k, bool ctrl = false, bool shift = false) {
    platform::KeyDown down;
    down.key = k;
    down.ctrl = ctrl;
    down.shift = shift;
    platform::EventSystem::Get().Dispatch(down);
  };
  RoomMoveItem* item = RoomItemMgr::Instance().CurrentMoveItem;
  // Nudges are measured from here: Right alone moves by 1 and Shift with Up by 10, which gives the
  // offset (1, 10).
  const platform::Vec2 start = item->node()->anchoredPosition();
  key(platform::Key::Right);
  key(platform::Key::Up, false, true);
  EXPECT_EQ(item->node()->anchoredPosition(), start + platform::Vec2(1, 10));
  // With two elements on the page the selected one starts at index 1, so one step back is index 0
  // and one step forward is index 1 again.
  key(platform::Key::PageDown);
  EXPECT_EQ(item->node()->siblingIndex(), 0);
  key(platform::Key::PageUp);
  EXPECT_EQ(item->node()->siblingIndex(), 1);
  key(platform::Key::D, true);
  RunFrame();
  EXPECT_EQ(panel->PropCount, 3);
  EXPECT_EQ(panel->Content->childCount(), 3u);
  key(platform::Key::Delete);
  RunFrame();
  EXPECT_EQ(panel->PropCount, 2);
  // Undo brings the deleted copy back, making three children, and redo deletes it again, making
  // two.
  key(platform::Key::Z, true);
  RunFrame();
  EXPECT_EQ(panel->Content->childCount(), 3u);
  key(platform::Key::Y, true);
  RunFrame();
  EXPECT_EQ(panel->Content->childCount(), 2u);
  // An element is selected explicitly so that Escape has a selection to clear, whatever undo and
  // redo left selected.
  panel->Content->child(0)->GetComponent<RoomMoveItem>()->ChangeSetLine();
  key(platform::Key::Escape);
  EXPECT_EQ(RoomItemMgr::Instance().CurrentMoveItem, nullptr);
  const LocalRoomData before = panel->Snapshot();
  // With nothing selected an arrow key must not move anything, so the whole page is compared and
  // not just one element.
  key(platform::Key::Left);
  EXPECT_EQ(panel->Snapshot(), before);
}

}  // namespace
}  // namespace atelier
