// The screen on which the player dresses a character, in the three dress modes (FreeDom: the
// home screen's main character, Level: a story level's character, Diary: a diary character).
// It builds the three-level clothing menu from the menu tables, the item cells and the
// character, loads the starting outfit for its mode and open kind, and offers save, clear,
// restore, the whole-body view, photo mode, music and coin controls.
//
//   CommonData::Instance().dressType = DressType::FreeDom;
//   PanelController::Instance().Open<DressPanel>({DressOpenType::Edit, 10000});
//
// Open parameters: [DressOpenType, int]: the save ID for Edit, unused for Create, a suit book
// entry for Suit. The parts of the game the panel reaches without depending on them (tutorial,
// photo capture, analytics) are the hooks of DressPanelServices.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/event_center.h"
#include "core/panel_base.h"
#include "data/game_enums.h"
#include "dress/menu_panel_mgr.h"
#include "dress/outfit_history.h"
#include "platform/math/geometry.h"
#include "platform/tween/ease.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class LayoutTemplate;
class Text;
}  // namespace platform

namespace atelier {

class DressMenuItem;
class DressMenuVerticleItem;
class DressHorizontalItem;
class DressVerticalItem;
class DressRole;

// What the dress panel asks of the photo routines and analytics (the tutorial's part is
// DressGuideHooks). Each is filled in by the part that provides it; an empty hook does nothing.
struct DressPanelServices {
  // Photo mode: save the screen as a photo / save and share it. The routine runs on the panel.
  std::function<platform::Routine(class DressPanel& panel)> capturePhoto;
  std::function<platform::Routine(class DressPanel& panel)> sharePhoto;
  // The seed of the next random outfit; empty: a fresh one from the system each roll. Tests and
  // playthroughs inject their own to get the same outfit every run.
  std::function<std::uint32_t()> nextDiceSeed;
  // Analytics: "ButtonClick" {"Click": click}.
  std::function<void(const std::string& click)> sendButtonClick;

  static DressPanelServices& Installed();
};

// Places of the panel's moving parts (anchored x, or y for the photo panel) and their timings.
struct DressPanelPlaces {
  static constexpr float kRoleOffset = -100;
  static constexpr float kRoleOffsetHair = -180;
  static constexpr float kRoleWholeBody = 0;
  static constexpr float kScrollWholeBody = 410;
  static constexpr float kScrollNormal = -540;
  static constexpr float kMenuPanelWholeBody = -290;
  static constexpr float kMenuPanelNormal = 0;
  static constexpr float kFlexPhoto = -290;
  static constexpr float kFlexNormal = 0;
  static constexpr float kPhotoPanelShown = 0;
  static constexpr float kPhotoPanelHidden = -500;
  static constexpr float kBarOpenX = 140;
};

// Where each part lives:
//   dress_panel.cpp        building the screen, its texts and small controls (music, coins, tips)
//   dress_panel_open.cpp   the open modes: which outfit a mode and open kind start from (suits too)
//   dress_panel_menus.cpp  the three-level clothing menu: building it and its taps
//   dress_panel_photo.cpp  the whole-body view and photo mode
//   dress_panel_save.cpp   leaving: back, save (and where each mode goes next), clear and restore
//   dress_panel_scene.cpp  the background: a level's scene, the picker of room backgrounds
//   dress_panel_dice.cpp   the dice: a random outfit (RandomOutfit)
//   dress_panel_history.cpp undo and redo of the changes of the character (OutfitHistory)
//   dress_script_command   the playthrough command that opens the panel
// The tutorial's targets on this screen live in tutorial/ behind DressGuideHooks.
class DressPanel : public PanelBase {
 public:
  // The open dress panel, or null.
  static inline DressPanel* Instance = nullptr;

  // Shown when the character could not be written; the panel stays open.
  static constexpr int kSaveFailedTextId = 10260;
  static constexpr int kBareCharacterTextId = 10215;

  DressPanel();
  ~DressPanel() override;

  MenuPanelMgr menuPanelMgr;
  platform::Node* Horizontal = nullptr;     // "UI/Scroll/Horizontal"
  platform::Node* RoleTransform = nullptr;  // "Player"
  float offsetX = DressPanelPlaces::kRoleOffset;
  bool recoverAllowed = true;
  bool wholeBodyView = false;
  // Kept for the photo capture: the screen rectangle in pixels.
  platform::Rect screenRect{};
  std::string lastPhotoPath;

  // Lifecycle (dress_panel.cpp; OnShow in dress_panel_open.cpp).
  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelParams& para) override;
  void OnShowed() override;
  void Destroy(PanelBase* panel, const std::string& typeName) override;

  // The whole-body view and photo mode (dress_panel_photo.cpp).
  // Switches the whole-body view.
  void Flex();
  // Switches photo mode (entering and leaving share it).
  void OpenScreenPanel();
  void EnterPhotoMode();
  void LeavePhotoMode();
  // Where the character goes when the whole-body view is switched off.
  void SetPlayerPosAni(float x) { offsetX = x; }

  // Leaving and resetting the outfit (dress_panel_save.cpp).
  // Back: free dressing saves and goes home, a level goes back to the map, the diary stays.
  void OnBack();
  // Save: a level hands the outfit in for evaluation, the diary goes back to the page editor.
  void OnSave();
  // Writes the character and closes the panel. False (toast shown, panel still open) when the
  // character could not be written.
  bool SaveAndClose();
  void ShowDeleteTip(bool on);
  void ShowRecoverTip(bool on);
  void ClearAll();
  void Recover();

  // The dice (dress_panel_dice.cpp): everything but the body comes off and a random outfit of the
  // cells this mode shows goes on one frame later. Ignored while an outfit is still reloading.
  void PutOnRandomOutfit();

  // Undo and redo (dress_panel_history.cpp). Every change of the character (an item on or off, a
  // colour, clear, restore, the dice) is a step once it has settled; the history lives while the
  // panel is open. Ignored while an outfit is still reloading.
  void Undo();
  void Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // Called each frame by the panel's OutfitHistoryKeys: records a change that has settled and
  // greys the undo and redo buttons that have nothing to do (not pressable, faded).
  void WatchOutfit(float deltaTime);

  // Backgrounds (dress_panel_scene.cpp): a level dresses in its own scene; free dressing and
  // photo mode offer the room backgrounds in a picker.
  void OpenScenePicker();
  void CloseScenePicker();
  bool isScenePickerOpen() const;
  // Shows room background `roomId` (free dressing remembers it); other IDs are ignored.
  void PickScene(int roomId);
  // The room background shown, or 0 for the mode's own scene.
  int pickedScene() const { return pickedScene_; }

  // Small controls (dress_panel.cpp).
  void OnBackgroundTap();
  void SwitchMusic();

  // Taps on the menus (dress_panel_menus.cpp).
  void OnMenuItemClick(int entryId);
  void OnSlotClick(BigEquipType slot);

  // The character of this panel (null until built).
  DressRole* role() const;
  // Running or finished outfit reloads (clear, restore) since the panel opened.
  bool isReloading() const { return reloading_; }

 private:
  static constexpr int kBareCharacterSaveID = 0;

  // Building (dress_panel.cpp).
  void FindNodes();
  void BindButtons();
  void StretchBackground();
  void BuildRole();
  void FitRoleToHeight();
  void SetTexts();
  void SetShown(const char* path, bool on);
  void ShowColorPanel(bool on);
  void SetCoinText(int total);
  void RefreshMusicIcon();
  void SendButtonClick(const std::string& click);
  // Moves `node` to anchored x in `seconds`, replacing a running move.
  static void SlideX(platform::Node* node, float x, float seconds, platform::Ease ease);

  // Menus (dress_panel_menus.cpp).
  void BuildMenus();
  void BuildItemColumns();
  void BuildCells();
  // Nodes for the cells in sight of every item column, before the first frame.
  void BindCellsInSight();
  void WireMenuPanelMgr();
  void HideColumnsAndOpen(int entryId, bool secondLevel);

  // Photo mode (dress_panel_photo.cpp).
  enum class PhotoPanel { Shown, Hidden };
  void BindPhotoButtons();
  // Enters or leaves photo mode with its panel slid in or out.
  void SwitchPhotoMode(PhotoPanel panel);

  // Backgrounds (dress_panel_scene.cpp).
  void BuildScenePicker();
  // The mode's own background: a level's dressing scene, free dressing's stored choice.
  void ShowModeScene();
  void ShowLevelDressingScene();
  void ShowRoomBackground(int roomId);
  // Leaving photo mode in a level: the picker closes and the level's scene comes back.
  void RestoreLevelScene();
  void MarkPickedScene();

  // Open modes (dress_panel_open.cpp).
  void LoadOutfit(int saveID);
  // Takes the next diary character ID for a character the player creates.
  void StartNewDiaryCharacter();
  platform::Routine LoadThenWearSuit(DressRole& dressRole, int bookId);

  // The dice (dress_panel_dice.cpp).
  platform::Routine RandomOutfitRoutine(std::uint32_t seed);

  // Undo and redo (dress_panel_history.cpp).
  bool IsChangingOutfit() const { return reloading_ || diceRolling_ || puttingOnStep_; }
  OutfitState CurrentOutfit() const;
  // Records a change not yet settled, so that an undo right after it undoes it.
  void RecordUnsettledChange();
  void PutOnStep(const OutfitState& step);
  platform::Routine PutOnStepRoutine(OutfitState step);
  void ShowHistoryButtons();

  // Save flow (dress_panel_save.cpp).
  platform::Routine ReloadRoutine(int saveID);

  std::shared_ptr<const platform::LayoutTemplate> secondColumnTemplate_, itemColumnTemplate_,
      menuButtonTemplate_, cellTemplate_;
  std::vector<std::unique_ptr<DressMenuItem>> menuItems_;
  std::vector<std::unique_ptr<DressMenuVerticleItem>> secondColumns_;
  std::vector<std::unique_ptr<DressHorizontalItem>> slotButtons_;
  std::vector<std::unique_ptr<DressVerticalItem>> itemColumns_;
  platform::NodeWeak role_;
  platform::CanvasGroup* deleteTip_ = nullptr;
  platform::CanvasGroup* recoverTip_ = nullptr;
  platform::Node* mask_ = nullptr;
  platform::Node* scroll_ = nullptr;
  platform::Node* menuPanel_ = nullptr;
  platform::Node* flex_ = nullptr;
  platform::Node* screenPanel_ = nullptr;
  platform::Text* coinText_ = nullptr;
  platform::Button* undoButton_ = nullptr;
  platform::Button* redoButton_ = nullptr;
  ListenerHandle<int> coinListener_{};
  ListenerHandle<bool> musicListener_{};
  bool reloading_ = false;
  bool diceRolling_ = false;
  OutfitHistory history_;
  // Set once OnShow has put the opening outfit on: before that the panel shows an empty doll
  // (for the half second it is built behind the loading screen), which is no step to undo to.
  bool watchingOutfit_ = false;
  OutfitState watched_;
  float watchedFor_ = 0;
  bool puttingOnStep_ = false;
  platform::CanvasGroup* scenePicker_ = nullptr;
  std::vector<std::pair<int, platform::NodeWeak>> sceneCells_;
  int pickedScene_ = 0;
};

struct LaunchSteps;

// Makes the dress panel's parts known to the game: the character and colour components of its
// layout, the registry reset of a scene load, and the script command
//   open-dress MODE KIND ID     (FreeDom|Level|Diary, Create|Edit|Suit, the int parameter)
// that opens it for playthroughs (in Level mode ID is also the level being played).
void WireDressPanel(LaunchSteps& steps);

}  // namespace atelier
