/*
 * Builds the book from the files on disk and moves through it by one number, CurrentDiaryIndex.
 * Inited finds the widgets, builds the pages and shows the remembered one; after that, buttons and
 * keys lead to the same turning methods. Turns go through OnUpdateArrow, which settles the index,
 * arrows and buttons at once and leaves the switch of nodes to ShowPage, either now or when the
 * animation ends. TotalDiaryContentCount and diaryContentList must change together, since the
 * first bounds the turns and the second supplies the pages.
 */
#include "scene/diary_panel.h"

#include <algorithm>
#include <utility>

#include "base/const_class.h"
#include "core/assets_path.h"
#include "core/helper.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/system_language.h"
#include "core/widen_background.h"
#include "data/common_data.h"
#include "data/local_data_manager.h"
#include "effects/sprite_animation.h"
#include "platform/fs/file_io.h"
#include "platform/log.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "scene/diary_book_input.h"
#include "scene/diary_page_files.h"
#include "scene/diary_un_lock_panel.h"
#include "services/analytics_controller.h"
#include "share/photo_capture.h"
#include "story/home_panel.h"

namespace atelier {

namespace {

// Page nodes are named by their page ("DiaryContentParent_300002", "DiaryContentParent_Create").
constexpr const char* kPageNodeName = "DiaryContentParent";

void SetShown(platform::Button* button, bool shown) {
  if (button != nullptr) button->node()->SetActive(shown);
}

}  // namespace

DiaryPanel::DiaryPanel() = default;

DiaryPanel::~DiaryPanel() {
  // If another panel has taken Instance in the meantime, destroying this one must not clear it.
  if (Instance == this) Instance = nullptr;
  if (LoaderManager::HasInstance() && LoaderManager::Instance().loader) {
    LoaderManager::Instance().loader->UnloadUnUsedAtlas(false);
  }
}

void DiaryPanel::OnInit() {
  Instance = this;
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::Canvas;
  panelPath = AssetsPath::Panel_DiaryPanel;
}

void DiaryPanel::Inited() {
  // Runs first because later steps use the pointers it fills. BuildPages must likewise precede the
  // clamp below, which needs the page count.
  FindWidgets();
  if (platform::Node* stretched = FindNode("Panel")) {
    WidenBackground(*stretched, kBackgroundWiden, panelTransform->rect().height);
  }
  Bind(ScreenButton, [this] { ShareScreenPanel(PhotoMode::Open); });
  Bind("ScreenPanel/Close", [this] { ShareScreenPanel(PhotoMode::Closed); });
  Bind("ScreenPanel/UI/Screen", [this] { TakePhoto(); });
  Bind("ScreenPanel/UI/Share", [this] { SharePhoto(); });
  ShowCover();
  BindButtons();
  BuildPages();
  SetTexts();
  // The remembered page may be gone since (pages deleted, files removed between visits).
  CommonData& common = CommonData::Instance();
  // The inner max keeps the upper bound at 1 for an empty book, as std::clamp needs low <= high.
  // With three pages, a remembered 5 becomes 3.
  common.TempDiaryIndex = std::clamp(common.TempDiaryIndex, 1, std::max(TotalDiaryContentCount, 1));
  OnUpdateArrow(common.TempDiaryIndex, PageTurnAnimation::None, TurnDirection::Forward, PageChange::Now);
  ShareScreenPanel(PhotoMode::Closed);
  auto* input = panelTransform->AddComponent<DiaryBookInput>();
  input->onCommand = [this](BookCommand command) { OnBookCommand(command); };
  input->Focus();
}

void DiaryPanel::OnBookCommand(BookCommand command) {
  // Back undoes one layer per press: the delete question, then the photo mode, and only then the
  // book.
  if (command == BookCommand::Back) {
    if (deleteTipShown_) {
      ShowDeleteTip(false);
    } else if (photoModeOpen_) {
      ShareScreenPanel(PhotoMode::Closed);
    } else {
      GoBack();
    }
    return;
  }
  // The dialog and the photo mode cover the arrows.
  if (deleteTipShown_ || photoModeOpen_) return;
  switch (command) {
    case BookCommand::Forward:
      TurnForward();
      break;
    case BookCommand::Backward:
      TurnBackward();
      break;
    case BookCommand::First:
      ShowFirstPage();
      break;
    case BookCommand::Last:
      ShowLastPage();
      break;
    case BookCommand::Back:
      break;
  }
}

void DiaryPanel::FindWidgets() {
  Content = FindNode("Content");
  BackButton = FindWidget<platform::Button>("UI/Top/BackButton");
  DiaryEditorButton = FindWidget<platform::Button>("UI/Top/DiaryEditorButton");
  DeletePageButton = FindWidget<platform::Button>("UI/Top/DeletePageButton");
  LeftArrowButton = FindWidget<platform::Button>("UI/Bottom/LeftArrow");
  RightArrowButton = FindWidget<platform::Button>("UI/Bottom/RightArrow");
  NoButton = FindWidget<platform::Button>("UI/DeleteTip/bg/No");
  YesButton = FindWidget<platform::Button>("UI/DeleteTip/bg/Yes");
  ScreenButton = FindWidget<platform::Button>("UI/Bottom/ScreenButton");
  pageText_ = FindWidget<platform::Text>("UI/Bottom/PageText");
  deleteTip_ = FindWidget<platform::CanvasGroup>("UI/DeleteTip");
  screenPanel_ = FindWidget<platform::CanvasGroup>("ScreenPanel");
  top_ = FindNode("UI/Top");
  bottom_ = FindNode("UI/Bottom");
  DiaryMaskAni = FindNode("UI/DiaryMaskAni");
  pageTurn = FindWidget<SpriteAnimation>("UI/DiaryMaskAni/DiaryAni");
  // The turn is a single run whose end hides the mask again; the direction passed there merely
  // resets the frame rate.
  if (pageTurn != nullptr) {
    pageTurn->isLoop = false;
    pageTurn->onRunEnded = [this] { OnUpdatePageAni(MaskState::Hidden, TurnDirection::Forward); };
  }
}

void DiaryPanel::ShowCover() {
  const bool chinese = IsChineseSystemLanguage();
  if (platform::Node* logo = FindNode("BookBackGround/book/logo_cn")) logo->SetActive(chinese);
  if (platform::Node* logo = FindNode("BookBackGround/book/logo_en")) logo->SetActive(!chinese);
  if (platform::Node* cover = FindNode("BookBackGround")) {
    // Past edge-on the player sees the cover's inside: the title must not show through, mirrored.
    platform::Node* title = FindNode("BookBackGround/book");
    // The tween's callback holds weak references, so it does nothing once either node is
    // destroyed. The scale passes through zero on its way to -0.1, and the title is off from that
    // point.
    platform::NodeWeak lettering = title ? title->weak_from_this() : platform::NodeWeak{};
    platform::NodeWeak swinging = cover->weak_from_this();
    platform::DOScaleX(cover, kCoverOpenScaleX, kCoverSwingSeconds)
        ->SetDelay(kCoverDelaySeconds)
        ->OnUpdate([lettering, swinging] {
          platform::NodePtr book = lettering.lock(), board = swinging.lock();
          if (book && board) book->SetActive(board->localScale().x > 0);
        });
  }
}

void DiaryPanel::BindButtons() {
  Bind(NoButton, [this] { ShowDeleteTip(false); });
  Bind(YesButton, [this] {
    DeleteCurrentPage();
    ShowDeleteTip(false);
  });
  Bind(LeftArrowButton, [this] { TurnBackward(); });
  Bind(RightArrowButton, [this] { TurnForward(); });
  Bind(BackButton, [this] { GoBack(); });
  Bind(DiaryEditorButton, [this] { OpenEditor(); });
  Bind(DeletePageButton, [this] { ShowDeleteTip(true); });
}

// Gives each readable file a node under Content and a list entry with its record. A file that
// cannot be read, or a page that cannot be instantiated, is skipped uncounted, so the page numbers
// have no gaps.
void DiaryPanel::BuildPages() {
  if (Content == nullptr) return;
  LocalDataManager& files = LocalDataManager::Instance();
  for (const std::string& name : ListDiaryPageFiles()) {
    std::optional<LocalRoomData> record =
        files.ReadData<LocalRoomData>(std::string(ConstClass::DiaryDir) + "/" + name);
    if (!record) continue;
    platform::NodePtr pageNode = LoaderManager::Instance().Instantiate(AssetsPath::Item_DiaryContentParent);
    if (!pageNode) continue;
    platform::Node* page = pageNode.get();
    page->SetName(std::string(kPageNodeName) + "_" + std::to_string(record->SaveNameID));
    Content->AddChild(std::move(pageNode));
    ++TotalDiaryContentCount;
    diaryContentList.push_back(
        std::make_unique<DiaryContentParent>(std::move(*record), name, page, [this] { CreateNewPage(); }));
  }
  // Four saved pages make five with the create page; five saved pages also make five, without it.
  if (static_cast<int>(diaryContentList.size()) >= kMaxSavedPages) {
    isCanCreate = false;
  } else {
    AppendCreatePage();
  }
}

void DiaryPanel::AppendCreatePage() {
  if (Content == nullptr) return;
  platform::NodePtr pageNode = LoaderManager::Instance().Instantiate(AssetsPath::Item_DiaryContentParent);
  if (!pageNode) return;
  platform::Node* page = pageNode.get();
  page->SetName(std::string(kPageNodeName) + "_Create");
  Content->AddChild(std::move(pageNode));
  // This changes only the order among sibling nodes. The entry still goes to the end of the list,
  // and the list sets the page number.
  page->SetAsFirstSibling();
  ++TotalDiaryContentCount;
  diaryContentList.push_back(std::make_unique<DiaryContentParent>(page, [this] { CreateNewPage(); }));
}

void DiaryPanel::SetTexts() {
  SetLabel("UI/Top/DiaryEditorButton/Text", 10246);
  SetLabel("UI/Top/DeletePageButton/Text", 10309);
  SetLabel("UI/DeleteTip/bg/Text", 10253);
  SetLabel("UI/DeleteTip/bg/No/Text", 10019);
  SetLabel("UI/DeleteTip/bg/Yes/Text", 10018);
  SetLabel("ScreenPanel/UI/Screen/Text", 10211);
  SetLabel("ScreenPanel/UI/Share/Text", 10212);
}

DiaryContentParent* DiaryPanel::CurrentPage() const {
  // Page 1 is entry 0. An index outside the list, as in an empty book, gives null, so callers must
  // test the result.
  const int index = CurrentDiaryIndex - 1;
  if (index < 0 || index >= static_cast<int>(diaryContentList.size())) return nullptr;
  return diaryContentList[static_cast<std::size_t>(index)].get();
}

void DiaryPanel::SetPageButtonsShown(bool shown) {
  SetShown(DeletePageButton, shown);
  SetShown(DiaryEditorButton, shown);
  SetShown(ScreenButton, shown);
}

// The index moves before any animation ends, so further presses count from the page being turned
// to. All buttons are shown first and then hidden case by case; a hide placed before that reset
// would be lost. Nothing here clamps `page`: callers check the range.
void DiaryPanel::OnUpdateArrow(int page, PageTurnAnimation animate, TurnDirection direction,
                               PageChange change) {
  if (pageText_ != nullptr) pageText_->SetText(std::to_string(page));
  CurrentDiaryIndex = page;
  SetShown(LeftArrowButton, true);
  SetShown(RightArrowButton, true);
  SetPageButtonsShown(true);
  const bool atAnEnd = page == 1 || page >= TotalDiaryContentCount;
  if (page == 1) {
    SetShown(LeftArrowButton, false);
  } else if (page >= TotalDiaryContentCount) {
    SetShown(RightArrowButton, false);
  }
  // The create page stands last, or first when alone, so only the ends are tested. At most three
  // child nodes and a create group at full alpha mark it.
  if (atAnEnd) {
    DiaryContentParent* shown = CurrentPage();
    platform::Node* node = shown != nullptr ? shown->node() : nullptr;
    platform::CanvasGroup* create = shown != nullptr ? shown->CreateDiary_CanvasGroup() : nullptr;
    if (node != nullptr && node->childCount() <= 3 && create != nullptr && create->alpha() == 1) {
      SetPageButtonsShown(false);
    }
  }
  // Page 1 took the first branch above, which leaves the right arrow on; a single page needs both
  // off.
  if (TotalDiaryContentCount == 1) {
    SetShown(LeftArrowButton, false);
    SetShown(RightArrowButton, false);
  }
  // A page that will show locked offers nothing to delete or edit, even while the leaf still
  // falls back over the page before it.
  if (const DiaryContentParent* target = CurrentPage(); target != nullptr && target->IsLocked()) {
    SetPageButtonsShown(false);
  }
  // Must come before the test below: this call activates the mask whose state is tested there.
  if (animate == PageTurnAnimation::Play) OnUpdatePageAni(MaskState::Shown, direction);
  if (change == PageChange::AfterAnimation && pageTurn != nullptr && DiaryMaskAni != nullptr &&
      DiaryMaskAni->activeInHierarchy()) {
    // A newer backward turn replaces the waiting callback, so two quick presses on page 4 leave
    // only page 2 to be shown. If the mask is not active, the page is shown at once.
    pageTurn->callBack = [this, page] { ShowPage(page); };
    return;
  }
  // The page chosen now is the one to see: a backward turn still waiting for its animation to end
  // must not put an older page back over it.
  if (pageTurn != nullptr) pageTurn->callBack = nullptr;
  ShowPage(page);
}

// Activates the node of `page` and deactivates the others; a number outside the list leaves none
// active. A deferred page arrives here after the turn, so its lock is tested again.
void DiaryPanel::ShowPage(int page) {
  for (std::size_t i = 0; i < diaryContentList.size(); ++i) {
    if (platform::Node* node = diaryContentList[i]->node()) node->SetActive(static_cast<int>(i) == page - 1);
  }
  CommonData::Instance().TempDiaryIndex = CurrentDiaryIndex;
  DiaryContentParent* shown = page >= 1 && page <= static_cast<int>(diaryContentList.size())
                                  ? diaryContentList[static_cast<std::size_t>(page - 1)].get()
                                  : nullptr;
  if (shown != nullptr && shown->IsLocked()) SetPageButtonsShown(false);
}

// The rate is set first because activating the mask starts the run. Forward uses 50 and backward
// -40, the sign giving the direction.
void DiaryPanel::OnUpdatePageAni(MaskState show, TurnDirection direction) {
  if (pageTurn != nullptr) {
    pageTurn->framerate = direction == TurnDirection::Forward ? kForwardFrameRate : kBackwardFrameRate;
  }
  if (DiaryMaskAni != nullptr) DiaryMaskAni->SetActive(show == MaskState::Shown);
}

// The next page is put in place at once and lies under the leaf being turned away. TurnBackward
// keeps the old page until the leaf has come down over it. On the last page nothing happens.
void DiaryPanel::TurnForward() {
  if (CurrentDiaryIndex >= TotalDiaryContentCount) return;
  OnUpdateArrow(CurrentDiaryIndex + 1, PageTurnAnimation::Play, TurnDirection::Forward, PageChange::Now);
}

void DiaryPanel::TurnBackward() {
  if (CurrentDiaryIndex <= 1) return;
  OnUpdateArrow(CurrentDiaryIndex - 1, PageTurnAnimation::Play, TurnDirection::Backward,
                PageChange::AfterAnimation);
}

// A jump plays one turn however many pages it crosses, timed like a single step in its direction.
void DiaryPanel::ShowFirstPage() {
  if (CurrentDiaryIndex <= 1) return;
  OnUpdateArrow(1, PageTurnAnimation::Play, TurnDirection::Backward, PageChange::AfterAnimation);
}

void DiaryPanel::ShowLastPage() {
  if (CurrentDiaryIndex >= TotalDiaryContentCount) return;
  OnUpdateArrow(TotalDiaryContentCount, PageTurnAnimation::Play, TurnDirection::Forward, PageChange::Now);
}

// The ID travels both in CommonData and as the panel's argument. TempDiaryIndex is left alone, so
// the book can reopen at the same page.
void DiaryPanel::OpenRoomPanel(int saveNameID) {
  CommonData::Instance().DiarySaveNameID = saveNameID;
  // The book stays while the page editor is not built (the player is told it is coming).
  if (PanelController::IsRegistered(PanelId::RoomPanel)) Close();
  // Past Close() only the argument and the controller are used, no member of this panel.
  PanelController::Instance().Open(PanelId::RoomPanel, {saveNameID});
}

void DiaryPanel::CreateNewPage() {
  OpenRoomPanel(LocalDataManager::Instance().NewDiaryPageSaveID());
  if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
    analytics->EventTrack("ButtonClick", {{"Click", "CreatediaryBtn"}});
  }
}

void DiaryPanel::OpenEditor() {
  // The counter goes up also when an existing page is edited, so the next new page gets a
  // higher ID.
  const int newID = LocalDataManager::Instance().NewDiaryPageSaveID();
  const DiaryContentParent* shown = CurrentPage();
  OpenRoomPanel(shown != nullptr && shown->localRoomData() ? shown->localRoomData()->SaveNameID : newID);
}

void DiaryPanel::ShowDeleteTip(bool shown) {
  deleteTipShown_ = shown;
  Helper::SetActive(deleteTip_, shown);
}

// The page's file name and node are read before erase destroys the page object. With three saved
// pages and the create page, deleting page 2 leaves three entries, and page 2 is then the former
// page 3.
void DiaryPanel::DeleteCurrentPage() {
  const int n = CurrentDiaryIndex;
  DiaryContentParent* page = CurrentPage();
  // The create page is no page of the book's own.
  if (page == nullptr || page->IsCreatePage()) return;
  const std::string path =
      LocalDataManager::PersistentPath(std::string(ConstClass::DiaryDir) + "/" + page->fileName());
  // A file already missing counts as deleted. A failed removal is logged, and the page still
  // leaves the open book.
  if (platform::FileExists(path) && !platform::RemoveFile(path)) {
    platform::Log("DiaryPanel: cannot delete " + path);
  }
  OnUpdatePageAni(MaskState::Shown, TurnDirection::Forward);
  --TotalDiaryContentCount;
  if (platform::Node* node = page->node()) node->Destroy();
  diaryContentList.erase(diaryContentList.begin() + (n - 1));
  if (!isCanCreate) {
    AppendCreatePage();
    isCanCreate = true;
  }
  if (n == kMaxSavedPages) {
    // Page 5 is now the create page.
    SetPageButtonsShown(false);
    return;
  }
  OnUpdateArrow(n, PageTurnAnimation::None, TurnDirection::Forward, PageChange::Now);
}

void DiaryPanel::GoBack() {
  // Leaving for the home panel forgets the place, so the next visit starts at page 1.
  CommonData::Instance().TempDiaryIndex = 1;
  Close();
  PanelController::Instance().Open<HomePanel>();
}

void DiaryPanel::ShareScreenPanel(PhotoMode mode) {
  const bool open = mode == PhotoMode::Open;
  photoModeOpen_ = open;
  Helper::SetActive(screenPanel_, open);
  if (platform::Node* ui = FindNode("ScreenPanel/UI")) {
    platform::DOAnchorPosY(ui, open ? 0.0f : kPhotoUiClosedY, kPhotoSlideSeconds)
        ->SetEase(platform::Ease::InFlash);
  }
  if (top_ != nullptr) top_->SetActive(!open);
  if (bottom_ != nullptr) bottom_->SetActive(!open);
}

namespace {

// Gathers what the capture and share coroutines need. Nodes are passed weakly because they may be
// destroyed while a coroutine runs; showing or hiding the controls then does nothing.
PhotoScreen BookPhotoScreen(DiaryPanel& panel, platform::CanvasGroup* screenPanel) {
  PhotoScreen screen;
  if (platform::Node* flash = panel.FindNode("ScreenPanel/flash")) screen.flash = flash->weak_from_this();
  platform::NodeWeak group =
      screenPanel != nullptr ? screenPanel->node()->weak_from_this() : platform::NodeWeak{};
  const auto setShown = [group](bool shown) {
    if (platform::NodePtr node = group.lock())
      Helper::SetActive(node->GetComponent<platform::CanvasGroup>(), shown);
  };
  screen.controls = {[setShown] { setShown(false); }, [setShown] { setShown(true); }};
  // Both coroutines get the address of the panel's own string, so the panel must outlive their use
  // of it.
  screen.lastPhotoPath = &panel.lastPhotoPath;
  return screen;
}

}  // namespace

void DiaryPanel::TakePhoto() {
  StartCoroutine(CapturePhoto(BookPhotoScreen(*this, screenPanel_)), "CapturePhoto");
}

void DiaryPanel::SharePhoto() {
  // The qualifier is needed: inside this class a plain SharePhoto names the member function.
  StartCoroutine(atelier::SharePhoto(BookPhotoScreen(*this, screenPanel_)), "SharePhoto");
}

}  // namespace atelier
