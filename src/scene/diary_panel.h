// The diary book: the saved pages of "DiaryDir" one at a time, in the order of the numbers in
// their names, with a page-turn animation, arrows and a page number; the book ends with a create
// page while it holds fewer than five saved pages. From here the player makes a new page or
// edits the shown one in the page editor, deletes it (after a question) or photographs the book.
// The shown page is kept in CommonData::TempDiaryIndex across visits to the editor.
//
//   PanelController::Instance().Open<DiaryPanel>();
//
// Keys: Left/Right and Page Up/Page Down turn pages, Home/End go to the first and last page,
// Escape leaves as the back button does; the mouse wheel over the book turns pages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/panel_base.h"
#include "scene/diary_content_parent.h"

namespace platform {
class Button;
class CanvasGroup;
class Text;
}  // namespace platform

namespace atelier {

class SpriteAnimation;
enum class BookCommand;

// Whether a page change plays the page-turn animation.
enum class PageTurnAnimation { None, Play };
// Which way the leaf turns.
enum class TurnDirection { Forward, Backward };
// When the new page replaces the old one: at once, or when the running page turn ends.
enum class PageChange { Now, AfterAnimation };
enum class MaskState { Hidden, Shown };
enum class PhotoMode { Closed, Open };

class DiaryPanel : public PanelBase {
 public:
  static constexpr int kMaxSavedPages = 5;
  static constexpr int kForwardFrameRate = 50;
  static constexpr int kBackwardFrameRate = -40;
  static constexpr float kBackgroundWiden = 81;
  static constexpr float kCoverDelaySeconds = 0.5f;
  static constexpr float kCoverSwingSeconds = 0.4f;
  static constexpr float kCoverOpenScaleX = -0.1f;
  static constexpr float kPhotoSlideSeconds = 0.3f;
  static constexpr float kPhotoUiClosedY = -380;

  // The open book.
  static inline DiaryPanel* Instance = nullptr;

  DiaryPanel();
  ~DiaryPanel() override;

  platform::Node* Content = nullptr;  // Parent of the page nodes.
  platform::Button* BackButton = nullptr;
  platform::Button* DiaryEditorButton = nullptr;
  platform::Button* DeletePageButton = nullptr;
  platform::Button* LeftArrowButton = nullptr;
  platform::Button* RightArrowButton = nullptr;
  platform::Button* NoButton = nullptr;
  platform::Button* YesButton = nullptr;
  platform::Button* ScreenButton = nullptr;
  platform::Node* DiaryMaskAni = nullptr;
  SpriteAnimation* pageTurn = nullptr;  // On "UI/DiaryMaskAni/DiaryAni".

  int TotalDiaryContentCount = 0;                                     // Pages, the create page included.
  int CurrentDiaryIndex = 1;                                          // The shown page, from 1.
  std::vector<std::unique_ptr<DiaryContentParent>> diaryContentList;  // Book order.
  bool isCanCreate = true;                                            // The book ends with a create page.
  std::string lastPhotoPath;

  void OnInit() override;
  void Inited() override;

  // Shows page `page` (its number, label and buttons), optionally under a page turn.
  void OnUpdateArrow(int page, PageTurnAnimation animate, TurnDirection direction, PageChange change);
  // Sets the page-turn rate for the direction and shows (which starts it) or hides the mask.
  void OnUpdatePageAni(MaskState show, TurnDirection direction);
  void ShareScreenPanel(PhotoMode mode);

  // What the controls do.
  void TurnForward();
  void TurnBackward();
  void ShowFirstPage();
  void ShowLastPage();
  void CreateNewPage();
  void OpenEditor();
  void ShowDeleteTip(bool shown);
  void DeleteCurrentPage();
  void GoBack();
  void TakePhoto();
  void SharePhoto();

  DiaryContentParent* CurrentPage() const;

 private:
  void OnBookCommand(BookCommand command);
  void FindWidgets();
  void ShowCover();
  void BindButtons();
  void BuildPages();
  void SetTexts();
  void ShowPage(int page);
  void SetPageButtonsShown(bool shown);
  void AppendCreatePage();
  void OpenRoomPanel(int saveNameID);

  platform::Text* pageText_ = nullptr;
  platform::CanvasGroup* deleteTip_ = nullptr;
  platform::CanvasGroup* screenPanel_ = nullptr;
  platform::Node* top_ = nullptr;
  platform::Node* bottom_ = nullptr;
  bool deleteTipShown_ = false;
  bool photoModeOpen_ = false;
};

}  // namespace atelier
