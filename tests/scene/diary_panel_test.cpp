/*
 * Takes the diary book from the page files in the player's folder through turning, deleting,
 * editing and photographing pages to leaving it. Opening turns the files into diaryContentList,
 * with the create page at the end while there is room. TempDiaryIndex in CommonData carries the
 * current position, counted from 1, from one opening to the next, so tests that need a certain
 * page set it before opening. A backward turn changes the label at once but the page only when its
 * animation ends, so turns are left to settle before the page is checked.
 */
#include "scene/diary_panel.h"

#include <gtest/gtest.h>

#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "effects/sprite_animation.h"
#include "platform/ui/event_system.h"
#include "scene/diary_fixture.h"
#include "share/photo_capture.h"
#include "share/photo_folder.h"
#include "story/home_panel.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunSeconds;
using testsupport::StandInPanel;

class DiaryPanelTest : public testing::DiaryTest {};

TEST_F(DiaryPanelTest, TheFirstRunBookHasTheSamplePageTheLockedPageAndTheCreatePage) {
  CopySamplePages();
  DiaryPanel* book = Open();
  EXPECT_EQ(DiaryPanel::Instance, book);
  EXPECT_EQ(Pages(book), (std::vector<int>{300002, 300003, 0}));
  // The create page counts as well: two saved pages and it make 3.
  EXPECT_EQ(book->TotalDiaryContentCount, 3);
  EXPECT_TRUE(book->isCanCreate);
  // The create page's node goes first among the pages' nodes.
  EXPECT_EQ(book->Content->children().front().get(), book->diaryContentList.back()->node());

  EXPECT_EQ(ShownPage(book), 300002);
  EXPECT_EQ(PageLabel(book), "1");
  EXPECT_FALSE(Shown(book, "UI/Bottom/LeftArrow"));
  EXPECT_TRUE(Shown(book, "UI/Bottom/RightArrow"));
  EXPECT_TRUE(PageButtonsShown(book));
  EXPECT_EQ(Find(book, "UI/Top/DiaryEditorButton/Text")->GetComponent<platform::Text>()->text(), "Edit");

  // 300003 until level 5 is won: the lock, and nothing to delete, edit or photograph.
  book->TurnForward();
  EXPECT_EQ(ShownPage(book), 300003);
  DiaryContentParent* locked = book->diaryContentList[1].get();
  EXPECT_TRUE(locked->IsLocked());
  EXPECT_EQ(locked->Lock_CanvasGroup()->alpha(), 1);
  EXPECT_EQ(locked->CreateDiary_CanvasGroup()->alpha(), 0);
  EXPECT_EQ(locked->node()->children().back()->name(), "Lock");
  EXPECT_EQ(Find(book, "Content/DiaryContentParent_300003/Lock/Text")->GetComponent<platform::Text>()->text(),
            "Clear chapter 5 to unlock this page.");
  EXPECT_FALSE(PageButtonsShown(book));

  // The create page ends the book.
  SettleTurns();
  book->TurnForward();
  EXPECT_EQ(ShownPage(book), 0);
  EXPECT_FALSE(Shown(book, "UI/Bottom/RightArrow"));
  EXPECT_EQ(book->diaryContentList[2]->CreateDiary_CanvasGroup()->alpha(), 1);
  EXPECT_FALSE(PageButtonsShown(book));

  // After level 5: page 300003 shows its elements and can be edited and deleted.
  CloseBook();
  EventTempData::Instance().SetIsFirestSuccessLevel5(true);
  // Position 2 is page 300003. The level flag is set while the book is closed, so it is the
  // reopened book that has to show the page unlocked.
  CommonData::Instance().TempDiaryIndex = 2;
  book = Open();
  EXPECT_EQ(ShownPage(book), 300003);
  EXPECT_FALSE(book->diaryContentList[1]->IsLocked());
  EXPECT_EQ(book->diaryContentList[1]->Lock_CanvasGroup()->alpha(), 0);
  EXPECT_TRUE(PageButtonsShown(book));
}

TEST_F(DiaryPanelTest, PagesFollowTheNumbersInTheirNamesAndUnreadableOnesAreLeftOut) {
  // Saved out of order, so that the expected order can only come from the numbers: 301010 goes
  // last although it was written first.
  SavePage(301010);
  SavePage(300002);
  SavePage(301002);
  // The name is good and the contents are not, so this page passes the ordering and drops out when
  // it is read. It adds nothing to the count of fileInfo errors.
  ASSERT_TRUE(platform::WriteFileAtomic(PageFile(301005), std::string("not a page")));
  // Here the name itself has no number, which accounts for the one fileInfo error.
  ASSERT_TRUE(platform::WriteFileAtomic(DiaryDir() + "/DiarySave_new.data", std::string("not a page")));
  testsupport::LogCapture log;
  DiaryPanel* book = Open();
  EXPECT_EQ(Pages(book), (std::vector<int>{300002, 301002, 301010, 0}));
  EXPECT_EQ(log.Count("fileInfo error"), 1);
  // Nothing the player saved is lost: the unreadable page is kept aside under its own name.
  EXPECT_EQ(platform::ReadFileText(PageFile(301005) + ".unreadable"), std::string("not a page"));
}

TEST_F(DiaryPanelTest, AFullBookHasNoCreatePageAndDeletingPageThreeShowsTheFourthAsThree) {
  SaveFullBook();
  DiaryPanel* book = Open();
  // Five saved pages fill the book, so the total is 5 without a create page.
  EXPECT_EQ(book->TotalDiaryContentCount, 5);
  EXPECT_FALSE(book->isCanCreate);
  // Jumps to page 3 without an animation, so no turn is still waiting when the page is deleted.
  book->OnUpdateArrow(3, PageTurnAnimation::None, TurnDirection::Forward, PageChange::Now);
  book->ShowDeleteTip(true);
  EXPECT_EQ(Find(book, "UI/DeleteTip")->GetComponent<platform::CanvasGroup>()->alpha(), 1);
  Press(Find(book, "UI/DeleteTip/bg/Yes"));
  EXPECT_EQ(Find(book, "UI/DeleteTip")->GetComponent<platform::CanvasGroup>()->alpha(), 0);
  EXPECT_FALSE(platform::FileExists(PageFile(301003)));
  // Four saved pages remain, which makes room for the create page again, so the total stays 4 + 1
  // = 5. The position stays 3 and now means 301004.
  EXPECT_EQ(Pages(book), (std::vector<int>{301001, 301002, 301004, 301005, 0}));
  EXPECT_EQ(book->TotalDiaryContentCount, 5);
  EXPECT_TRUE(book->isCanCreate);
  EXPECT_EQ(ShownPage(book), 301004);
  EXPECT_EQ(PageLabel(book), "3");
  EXPECT_TRUE(PageButtonsShown(book));
}

TEST_F(DiaryPanelTest, DeletingPageFiveOfAFullBookLeavesTheCreatePageInItsPlace) {
  SaveFullBook();
  CommonData::Instance().TempDiaryIndex = 5;
  DiaryPanel* book = Open();
  EXPECT_EQ(ShownPage(book), 301005);
  EXPECT_FALSE(Shown(book, "UI/Bottom/RightArrow"));
  book->DeleteCurrentPage();
  RunFrame();
  EXPECT_EQ(Pages(book), (std::vector<int>{301001, 301002, 301003, 301004, 0}));
  // Position 5 has passed to the new create page, so the label keeps its 5 while the delete,
  // editor and photo buttons go.
  EXPECT_EQ(ShownPage(book), 0);
  EXPECT_EQ(PageLabel(book), "5");
  EXPECT_FALSE(PageButtonsShown(book));
  EXPECT_FALSE(platform::FileExists(PageFile(301005)));
}

TEST_F(DiaryPanelTest, APageWhoseFileIsAlreadyGoneIsStillRemoved) {
  SavePage(301001);
  SavePage(301002);
  DiaryPanel* book = Open();
  // Removes the file behind the open book's back; the failed removal later must not keep the page
  // in the list.
  ASSERT_TRUE(platform::RemoveFile(PageFile(301001)));
  book->DeleteCurrentPage();
  RunFrame();
  EXPECT_EQ(Pages(book), (std::vector<int>{301002, 0}));
  EXPECT_EQ(ShownPage(book), 301002);
  // 301002 has moved up to the first position, yet its file must survive the deletion of the page
  // that was there.
  EXPECT_TRUE(platform::FileExists(PageFile(301002)));
  // The create page cannot be deleted.
  book->TurnForward();
  book->DeleteCurrentPage();
  EXPECT_EQ(Pages(book), (std::vector<int>{301002, 0}));
}

TEST_F(DiaryPanelTest, TheRightArrowTurnsAtOnceAndTheLeftArrowOnlyWhenTheLeafHasFallenBack) {
  SaveFullBook();
  DiaryPanel* book = Open();
  Press(Find(book, "UI/Bottom/RightArrow"));
  EXPECT_EQ(ShownPage(book), 301002);
  // The new page is already on show beneath while the leaf runs over it; the leaf's node is
  // switched off again when the run ends.
  EXPECT_TRUE(book->DiaryMaskAni->activeSelf());
  SettleTurns();
  EXPECT_FALSE(book->DiaryMaskAni->activeSelf());

  book->TurnBackward();
  EXPECT_EQ(PageLabel(book), "1");
  EXPECT_EQ(ShownPage(book), 301002);  // Under the leaf until it has fallen back.
  // The backward rate applies only while the leaf falls back. It has to be restored afterwards, or
  // the next forward turn would run at the wrong speed.
  EXPECT_EQ(book->pageTurn->framerate, DiaryPanel::kBackwardFrameRate);
  SettleTurns();
  EXPECT_EQ(ShownPage(book), 301001);
  EXPECT_EQ(book->pageTurn->framerate, DiaryPanel::kForwardFrameRate);
  EXPECT_EQ(CommonData::Instance().TempDiaryIndex, 1);

  // At the ends the arrows are hidden and the turns do nothing.
  book->TurnBackward();
  EXPECT_FALSE(book->DiaryMaskAni->activeSelf());
  // Moves to the last page without an animation, so that an active leaf further down could only
  // come from TurnForward.
  book->OnUpdateArrow(5, PageTurnAnimation::None, TurnDirection::Forward, PageChange::Now);
  EXPECT_FALSE(Shown(book, "UI/Bottom/RightArrow"));
  EXPECT_TRUE(Shown(book, "UI/Bottom/LeftArrow"));
  book->TurnForward();
  EXPECT_EQ(PageLabel(book), "5");
  EXPECT_FALSE(book->DiaryMaskAni->activeSelf());
}

TEST_F(DiaryPanelTest, ABookOfOnlyTheCreatePageHasNoArrows) {
  DiaryPanel* book = Open();
  // The create page does not come from a file, so an empty folder still gives a book with one
  // page.
  EXPECT_EQ(Pages(book), std::vector<int>{0});
  EXPECT_FALSE(Shown(book, "UI/Bottom/LeftArrow"));
  EXPECT_FALSE(Shown(book, "UI/Bottom/RightArrow"));
  EXPECT_FALSE(PageButtonsShown(book));
}

TEST_F(DiaryPanelTest, ATurnDuringARunningAnimationDoesNotRestartItAndThePageChosenLastIsShown) {
  SaveFullBook();
  // Starts at page 4 to leave room for two backward turns in a row.
  CommonData::Instance().TempDiaryIndex = 4;
  DiaryPanel* book = Open();
  book->TurnBackward();  // To 3, when the leaf is back.
  RunSeconds(0.1);
  const int frame = book->pageTurn->frameIndex;
  ASSERT_LT(frame, DiaryPanel::kMaxSavedPages + 3);
  book->TurnBackward();  // To 2: the same run goes on, its pending page replaced.
  // The frame index has not gone back up, so the second turn joined the running animation and did
  // not start it afresh.
  EXPECT_LE(book->pageTurn->frameIndex, frame);
  EXPECT_EQ(ShownPage(book), 301004);
  SettleTurns();
  // Two turns back from 4 end at 2. Page 3, the target that was replaced, must not be the one left
  // on show.
  EXPECT_EQ(ShownPage(book), 301002);
  EXPECT_EQ(PageLabel(book), "2");

  // A forward turn made while a backward one waits is the page chosen last: the waiting one
  // does not come back over it.
  book->TurnBackward();  // To 1, pending.
  RunSeconds(0.05);
  book->TurnForward();  // From the label's 1 to 2, now.
  EXPECT_EQ(ShownPage(book), 301002);
  // Looks once more after the animation has ended: a target left over from the backward turn would
  // bring up 301001 at this point.
  SettleTurns();
  EXPECT_EQ(ShownPage(book), 301002);
  EXPECT_EQ(PageLabel(book), "2");
}

TEST_F(DiaryPanelTest, ANewPageTakesTheNextIDAndTheEditorButtonRaisesTheCounterToo) {
  SavePage(301001);
  SavePage(301002);
  DiaryPanel* book = Open();
  book->TurnForward();
  SettleTurns();
  Press(Find(book, "UI/Top/DiaryEditorButton"));
  RunFrame();
  EXPECT_FALSE(IsOpen("DiaryPanel"));
  EXPECT_EQ(StandInPanel::opened, std::vector<std::string>{"RoomPanel"});
  ASSERT_EQ(StandInPanel::lastParams.size(), 1u);
  // The editor gets the ID of the page to work on as its only parameter, and the same ID is kept
  // in CommonData.
  EXPECT_EQ(std::any_cast<int>(StandInPanel::lastParams[0]), 301002);
  EXPECT_EQ(CommonData::Instance().DiarySaveNameID, 301002);
  // The edited page keeps 301002, yet the counter stands at 301003 afterwards. The create button
  // below takes one above that, 301004, so 301003 is passed over.
  EXPECT_EQ(EventTempData::Instance().DiaryRoomCreateCount(), 301003);

  // Back from the editor: the page that was edited.
  PanelController::Instance().Close("RoomPanel");
  book = Open();
  EXPECT_EQ(ShownPage(book), 301002);
  EXPECT_EQ(PageLabel(book), "2");

  // The create page's button: one above the raised counter, and its event.
  book->TurnForward();
  SettleTurns();
  // Cleared so that the comparison sees only what the press on the create button sends.
  events_.clear();
  Press(Find(book, "Content/DiaryContentParent_Create/CreateDiary/AddDiaryButton"));
  RunFrame();
  EXPECT_EQ(std::any_cast<int>(StandInPanel::lastParams[0]), 301004);
  EXPECT_EQ(CommonData::Instance().DiarySaveNameID, 301004);
  EXPECT_EQ(events_, std::vector<std::string>{"ButtonClick Click=CreatediaryBtn"});
}

TEST_F(DiaryPanelTest, TheRememberedPageIsClampedToThePagesThatExist) {
  SavePage(301001);
  CommonData::Instance().TempDiaryIndex = 7;  // Pages were deleted or removed since.
  DiaryPanel* book = Open();
  // One saved page and the create page make two positions, so 7 is brought down to 2. The
  // corrected value is also written back to CommonData.
  EXPECT_EQ(PageLabel(book), "2");
  EXPECT_EQ(ShownPage(book), 0);
  EXPECT_EQ(CommonData::Instance().TempDiaryIndex, 2);
  CloseBook();
  // 0 lies below the first position and is brought up to 1.
  CommonData::Instance().TempDiaryIndex = 0;
  book = Open();
  EXPECT_EQ(ShownPage(book), 301001);
}

TEST_F(DiaryPanelTest, BackGoesHomeAndForgetsThePage) {
  SaveFullBook();
  CommonData::Instance().TempDiaryIndex = 3;
  DiaryPanel* book = Open();
  Press(Find(book, "UI/Top/BackButton"));
  RunFrame();
  EXPECT_FALSE(IsOpen("DiaryPanel"));
  // Closing clears the static Instance, so code that uses it has to expect null whenever no book
  // is open.
  EXPECT_EQ(DiaryPanel::Instance, nullptr);
  EXPECT_TRUE(IsOpen("HomePanel"));
  // Going home sets the remembered position back to 1, whereas going to the editor keeps it, so
  // that the book can return to the edited page.
  EXPECT_EQ(CommonData::Instance().TempDiaryIndex, 1);
}

TEST_F(DiaryPanelTest, KeysAndTheWheelTurnPagesAndEscapeLeavesTheDialogThePhotoModeThenTheBook) {
  SaveFullBook();
  DiaryPanel* book = Open();
  platform::EventSystem& input = platform::EventSystem::Get();
  // Lets the turn end after each key; otherwise a backward turn would still have the old page on
  // show when the next check comes.
  const auto key = [&](const char* name) {
    input.Dispatch(platform::KeyDown{platform::KeyFromName(name)});
    SettleTurns();
  };
  key("Right");
  EXPECT_EQ(PageLabel(book), "2");
  // PageDown goes from 2 to 3 and End jumps to 5. Left and PageUp then step back to 3, which is
  // 301003 in this book.
  key("PageDown");
  key("End");
  EXPECT_EQ(PageLabel(book), "5");
  key("Left");
  key("PageUp");
  EXPECT_EQ(ShownPage(book), 301003);
  key("Home");
  EXPECT_EQ(ShownPage(book), 301001);
  const platform::Vec2 overBook{640, 360};
  // A wheel step of -1 turns forward and one of +1 turns back, like the right and left keys. The
  // event carries a point that lies over the book.
  input.Dispatch(platform::Wheel{overBook, {0, -1}});
  SettleTurns();
  EXPECT_EQ(ShownPage(book), 301002);
  input.Dispatch(platform::Wheel{overBook, {0, 1}});
  SettleTurns();
  EXPECT_EQ(ShownPage(book), 301001);

  // A press on a button inside the book keeps the keys with it.
  Press(Find(book, "UI/Bottom/RightArrow"));
  SettleTurns();
  // The button has taken the book from 1 to 2, so a key that still reaches the book makes it 3.
  key("Right");
  EXPECT_EQ(PageLabel(book), "3");

  book->ShowDeleteTip(true);
  key("Right");  // The dialog covers the book.
  EXPECT_EQ(PageLabel(book), "3");
  // Each press takes away one layer: the dialog now, the photo mode next, which brings the bars
  // back, and the book itself with the third.
  key("Escape");
  EXPECT_EQ(Find(book, "UI/DeleteTip")->GetComponent<platform::CanvasGroup>()->alpha(), 0);
  book->ShareScreenPanel(PhotoMode::Open);
  EXPECT_FALSE(Shown(book, "UI/Top"));
  key("Escape");
  EXPECT_TRUE(Shown(book, "UI/Top"));
  EXPECT_TRUE(IsOpen("DiaryPanel"));
  key("Escape");
  EXPECT_FALSE(IsOpen("DiaryPanel"));
  EXPECT_TRUE(IsOpen("HomePanel"));
}

TEST_F(DiaryPanelTest, TheCoverShowsTheLogoOfThePlayersLanguageAndSwingsOpenWithoutIt) {
  DiaryPanel* book = Open();
  EXPECT_TRUE(Shown(book, "BookBackGround/book/logo_en"));
  EXPECT_FALSE(Shown(book, "BookBackGround/book/logo_cn"));
  platform::Node* cover = Find(book, "BookBackGround");
  // At 0.4 seconds the cover has not started to move, and by 1.0 seconds it has reached its final
  // scale, so the swing lies between the two.
  RunSeconds(0.4);
  EXPECT_EQ(cover->localScale().x, 1);
  RunSeconds(0.6);
  EXPECT_NEAR(cover->localScale().x, DiaryPanel::kCoverOpenScaleX, 1e-4);
  // Swung past edge-on, the cover shows its inside: no title, mirrored, beside the pages.
  EXPECT_FALSE(Find(book, "BookBackGround/book/logo_en")->activeInHierarchy());
}

TEST_F(DiaryPanelTest, PhotoModeHidesTheBarsAndSlidesItsButtonsIn) {
  CopySamplePages();
  DiaryPanel* book = Open();
  platform::Node* photoUi = Find(book, "ScreenPanel/UI");
  // While closed, the photo mode is hidden by an alpha of 0, and opening it raises this to 1.
  EXPECT_EQ(Find(book, "ScreenPanel")->GetComponent<platform::CanvasGroup>()->alpha(), 0);
  Press(Find(book, "UI/Bottom/ScreenButton"));
  RunSeconds(0.4);
  EXPECT_EQ(Find(book, "ScreenPanel")->GetComponent<platform::CanvasGroup>()->alpha(), 1);
  EXPECT_FALSE(Shown(book, "UI/Top"));
  EXPECT_FALSE(Shown(book, "UI/Bottom"));
  EXPECT_NEAR(photoUi->anchoredPosition().y, 0, 0.5f);
  EXPECT_EQ(Find(book, "ScreenPanel/UI/Screen/Text")->GetComponent<platform::Text>()->text(), "Save");
  Press(Find(book, "ScreenPanel/Close"));
  RunSeconds(0.4);
  // Closing sends the buttons back to their resting height; half a unit of tolerance allows for a
  // slide that ends slightly off.
  EXPECT_NEAR(photoUi->anchoredPosition().y, DiaryPanel::kPhotoUiClosedY, 0.5f);
  EXPECT_TRUE(Shown(book, "UI/Bottom"));
}

TEST_F(DiaryPanelTest, APhotoLeavesTheWholePhotoModeOutOfThePictureButFlashesAndComesBack) {
  CopySamplePages();
  const std::string folder = (data_.path() / "Pictures").string();
  // Photos go under the test's own data folder. The override is static and would carry over to
  // later tests, so it is cleared at the end.
  PhotoFolder::SetOverride(folder);
  PhotoServices::Reset();
  std::vector<int> toasts;
  // The hook refers to a local of this test and must not be called once the test is over.
  PhotoServices::Installed().showToast = [&toasts](int id, const std::string&) { toasts.push_back(id); };
  DiaryPanel* book = Open();
  platform::CanvasGroup* photoMode = Find(book, "ScreenPanel")->GetComponent<platform::CanvasGroup>();
  platform::Node* flash = Find(book, "ScreenPanel/flash");
  // Both starting values are ones the checks below refuse, so the test also fails if no picture is
  // ever taken.
  float alphaInPicture = -1;
  bool flashInPicture = true;
  // Stands in for the renderer: it notes the state of the photo mode and the flash at the moment
  // of the picture, then returns an image of the requested size with four bytes per pixel.
  PhotoServices::Installed().renderScreen = [&](platform::ClipRect region) {
    alphaInPicture = photoMode->alpha();
    flashInPicture = flash->activeInHierarchy();
    platform::PixelImage picture;
    picture.width = region.width;
    picture.height = region.height;
    picture.pixels.assign(std::size_t(region.width) * region.height * 4, 255);
    return std::optional<platform::PixelImage>(picture);
  };
  Press(Find(book, "UI/Bottom/ScreenButton"));
  Press(Find(book, "ScreenPanel/UI/Screen"));
  // The flash shows for the one frame before the picture, over the hidden photo mode.
  EXPECT_TRUE(flash->GetComponent<platform::CanvasGroup>()->ignoreParentGroups());
  // Five frames are enough for the flash, the picture and the return of the photo mode, which the
  // checks below look at together.
  RunFrames(5);
  EXPECT_EQ(alphaInPicture, 0);
  EXPECT_FALSE(flashInPicture);
  EXPECT_EQ(photoMode->alpha(), 1);
  EXPECT_EQ(toasts, std::vector<int>{kPhotoSavedTextId});
  // An empty path means no photo was saved, so this has to hold before the file is looked up.
  ASSERT_FALSE(book->lastPhotoPath.empty());
  EXPECT_TRUE(platform::FileExists(book->lastPhotoPath));
  PhotoFolder::SetOverride("");
  PhotoServices::Reset();
}

}  // namespace
}  // namespace atelier
