// The page editor: one diary page (background and elements) above a sliding catalogue of
// backgrounds, decorations, bubbles, words, notes and saved characters, with a side menu (photo,
// music, suit book, cross-promotion), a return button, OK (save and leave), clear page, three
// confirmation dialogs, a photo mode, and undo/redo of every page operation. Opened with the
// page's save ID:
//   PanelController::Instance().Open(PanelId::RoomPanel, {300002});
//
// The page is read from "DiaryDir/DiarySave_<id>.data" (none: an empty page on the default
// background) and written back by Save. Leaving by OK, by a character slot's Add or Edit, or by
// the suit book saves first; a save that fails shows a toast and the editor stays open with the
// page as it was, and the file on disk as it was before. Leaving by the return dialog's "Leave"
// writes nothing.
//
// Sections: room_panel.cpp (build, open, save, dialogs, counters), room_panel_catalogue.cpp
// (catalogue and character grid), room_panel_photo.cpp (menus' motion and photo mode),
// room_panel_editing.cpp (undo/redo, keyboard and page operations).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/panel_base.h"
#include "data/save_records.h"
#include "platform/math/geometry.h"
#include "scene/page_history.h"
#include "scene/room_edit_host.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

namespace atelier {

class RoomGridBodyItem;
class RoomGridItem;
class RoomMoveItem;

// Which way an element moves in the stacking order.
enum class StackStep { Back = -1, Forward = 1 };

class RoomPanel : public PanelBase, public RoomEditHost {
 public:
  static inline RoomPanel* _instance = nullptr;

  // A short toast with a text from the text table.
  static void Toast(int textId);

  static constexpr int kMaxRoleCount = 5;
  static constexpr int kMaxPropCount = 100;
  static constexpr int kTooManyRolesTextId = 10249;
  static constexpr int kTooManyPropsTextId = 10250;
  static constexpr int kSaveFailedTextId = 10260;
  static constexpr int kMostUsableSlots = 10;
  static constexpr float kNudgeStep = 1.0f;
  static constexpr float kNudgeStepShift = 10.0f;
  static constexpr float kDuplicateOffset = 20.0f;

  platform::Node* Content = nullptr;
  platform::Node* Top = nullptr;
  platform::CanvasGroup* UI = nullptr;
  platform::CanvasGroup* DeleteRoleCanvasGroup = nullptr;
  platform::CanvasGroup* ReturnPanelCanvasGroup = nullptr;
  std::function<void()> callBackDeleteRole;
  int RoleCount = 0;
  int MaxRoleCount = kMaxRoleCount;
  int PropCount = 0;
  int MaxPropCount = kMaxPropCount;
  int SaveNameID = 0;
  platform::CanvasGroup* ScreenPanel = nullptr;
  std::string lastPhotoPath;

  RoomPanel();
  ~RoomPanel() override;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelParams& para) override;
  void Destroy(PanelBase* panel, const std::string& typeName) override;

  int BGID() const { return bgid_; }
  // Shows the background named by `id`.
  void SetBGID(int id);
  bool menuShown() const { return menuShown_; }

  // Writes the page file; false when it could not be written (logged).
  bool Save();
  // Save, and on failure the "could not be saved" toast: for every way out that saves.
  bool SaveOrWarn();
  // OK: save, close, open the diary book. Stays open when the save fails.
  void OnOk();
  // The return dialog's "Leave": the diary book without saving.
  void LeaveWithoutSaving();
  // The clear-page dialog's "Yes".
  void ClearPage();
  void ToggleMusic();

  // --- catalogue and character grid (room_panel_catalogue.cpp) ---
  void OnTab(int category);
  // A room table cell: counts against the limit (backgrounds do not) and creates the element.
  void OnCell(const RoomGridItem& cell);
  // A filled slot: the character onto the page, within the limit.
  void PlaceCharacter(const LocalRoleData& role);
  void AddCharacter();
  void EditCharacter(int saveNameId);
  void AskDeleteCharacter(std::function<void()> deleteAction);
  void WatchForSlot(RoomGridBodyItem& slot);
  // Appends an empty slot ("Add" when true, else "Ads").
  void CreateRoleGrid(bool addEnabled);
  // Removes every character element of the saved character; RoleCount goes down by as many.
  void DeleteGridRole(int saveNameId);
  static std::optional<LocalRoleData> CreateRoleByData(int saveNameId);
  const std::vector<std::unique_ptr<RoomGridBodyItem>>& gridSlots() const { return gridSlots_; }

  // --- motion and photo mode (room_panel_photo.cpp) ---
  void ShowMenu(bool show);
  void Flex();
  void SetScrollShowOrHide(bool show) override;
  void ShareScreenPanel(bool open);
  void OpenScreen();
  void CloseScreen();
  void SetDeleteIcon(bool show);
  void TakePhoto();
  void SharePhoto();

  // --- editing (room_panel_editing.cpp) ---
  void Undo();
  void Redo();
  const PageHistory& history() const { return history_; }
  void DeselectAll();
  // Whether an element is selected (its frame shown): the keys that edit it apply.
  bool HasSelectedElement() const;
  void NudgeSelected(platform::Vec2 step);
  void DeleteSelected();
  void DuplicateSelected();
  void StackSelected(StackStep step);
  // Ctrl+wheel and keyboard scaling go through the pinch limits.
  LocalRoomData Snapshot() const;

  // RoomEditHost.
  void ElementRemoved(RoomMoveType type) override;
  void ShowTextPalette(bool show) override;
  void PageEdited() override;

 private:
  void BindControls();
  void SetTexts();
  void BuildCatalogue();
  void BuildRoleGrid();
  void ShowRoomSuits();
  void ScreenInit();
  void LoadPage();
  void RestorePage(const LocalRoomData& page);
  void ShowMusicIcon();
  void ShowDialog(const char* path, bool on);
  void Commit();

  int bgid_ = 0;
  bool menuShown_ = false;
  platform::Image* bgImage_ = nullptr;
  platform::Node* roleGridParent_ = nullptr;
  std::vector<std::unique_ptr<RoomGridBodyItem>> gridSlots_;
  PageHistory history_;
  // Cleared when the panel goes: a video that pays out later finds no editor.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Registers the page editor with the panel controller, its layout components and the suit
// book's page-saving hook.
void WireRoomEditor();

}  // namespace atelier
