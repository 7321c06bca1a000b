// Where the character stands: a story level dresses in its own scene (the level table's
// dressSene), free dressing in the room background the player last picked, and the picker
// (free dressing's scene button, photo mode's) offers the room backgrounds. In a level a picked
// background lasts for the photo only; leaving photo mode brings the level's scene back.
#include <string>
#include <utility>

#include "core/assets_path.h"
#include "core/helper.h"
#include "core/level_scene.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/prefs_store.h"
#include "dress/dress_panel.h"
#include "dress/dress_scene_choice.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace atelier {

// The buttons are bound before the early returns, so they respond even when no cells could be
// built. Every call appends a new set of cells, so calling it twice would double them.
void DressPanel::BuildScenePicker() {
  scenePicker_ = FindWidget<platform::CanvasGroup>("ScreenPanel/ScenePicker");
  Bind("UI/MenuPanel/SceneButton", [this] { OpenScenePicker(); });
  Bind("ScreenPanel/Panel/Scene", [this] { OpenScenePicker(); });
  Bind("ScreenPanel/ScenePicker/Close", [this] { CloseScenePicker(); });
  platform::Node* cells = FindNode("ScreenPanel/ScenePicker/Cells");
  ILoader* loader = LoaderManager::Instance().loader.get();
  if (cells == nullptr || loader == nullptr) return;
  const auto cellTemplate = loader->LoadTemplate(AssetsPath::SceneCell);
  if (!cellTemplate) {
    platform::Log(std::string("DressPanel: ") + AssetsPath::SceneCell + " is missing; no background picker");
    return;
  }
  const CommonData& common = CommonData::Instance();
  const PathJsonObject* thumbs = common.RoomPath.Find(static_cast<int>(RoomMoveType::Bg));
  for (int id : DressSceneChoice::OfferedBackgrounds(common)) {
    platform::NodePtr cell = LoaderManager::Instance().Instantiate(AssetsPath::SceneCell);
    if (!cell) break;
    cell->SetName("Scene" + std::to_string(id));
    if (thumbs != nullptr) {
      if (platform::Node* picture = cell->Find("showImage")) {
        if (auto* image = picture->GetComponent<platform::Image>())
          image->SetSprite(loader->GetSpriteFromAB(thumbs->picName, std::to_string(id)));
      }
    }
    if (auto* button = cell->GetComponent<platform::Button>())
      button->onClick.AddListener([this, id] { PickScene(id); });
    // The weak reference has to be taken before the next line moves the cell into the node tree,
    // because the local pointer is null after that.
    sceneCells_.emplace_back(id, cell->weak_from_this());
    cells->AddChild(std::move(cell));
  }
}

// A pickedScene_ of 0 means that no room background has been picked. It is reset first because
// ShowRoomBackground sets it again only on success. In diary mode the background is left alone and
// just the marks are refreshed.
void DressPanel::ShowModeScene() {
  CommonData& common = CommonData::Instance();
  const DressType mode = common.dressType;
  SetShown("UI/MenuPanel/SceneButton", mode == DressType::FreeDom);
  pickedScene_ = 0;
  if (mode == DressType::Level) {
    ShowLevelDressingScene();
  } else if (mode == DressType::FreeDom) {
    if (auto id = DressSceneChoice::ReadFreeDressBackground(PrefsStore::Instance(), common))
      ShowRoomBackground(*id);
  }
  MarkPickedScene();
}

// In level mode currentSaveID doubles as the key into the level table. Without a table row or a BG
// node the current picture stays.
void DressPanel::ShowLevelDressingScene() {
  platform::Node* background = FindNode("BG");
  const int level = CommonData::Instance().currentSaveID;
  const PlotLevelData* row = CommonData::Instance().Dic_PlotLevelData.Find(level);
  if (background == nullptr || row == nullptr) return;
  ShowLevelScene(*background, row->dressSene, "level " + std::to_string(level) + " dressing");
}

void DressPanel::ShowRoomBackground(int roomId) {
  platform::Node* background = FindNode("BG");
  ILoader* loader = LoaderManager::Instance().loader.get();
  if (background == nullptr || loader == nullptr) return;
  auto* image = background->GetComponent<platform::Image>();
  platform::SpritePtr sprite = loader->GetRequiredABSprite(std::to_string(roomId));
  if (image == nullptr || !sprite) return;
  image->SetSprite(std::move(sprite));
  // Recorded only once the sprite is on the image, so a missing node, loader or sprite leaves the
  // earlier choice in place. PickScene relies on this to tell whether the picture was shown.
  pickedScene_ = roomId;
}

void DressPanel::OpenScenePicker() {
  if (scenePicker_ == nullptr) return;
  // Marks are refreshed while the picker is still hidden, so it opens with the current choice
  // marked.
  MarkPickedScene();
  Helper::SetActive(scenePicker_, true);
  SendButtonClick("SceneButton");
}

void DressPanel::CloseScenePicker() {
  Helper::SetActive(scenePicker_, false);
}

bool DressPanel::isScenePickerOpen() const {
  return scenePicker_ != nullptr && scenePicker_->alpha() > 0;
}

void DressPanel::PickScene(int roomId) {
  CommonData& common = CommonData::Instance();
  if (!DressSceneChoice::IsOfferedBackground(common, roomId)) return;
  ShowRoomBackground(roomId);
  // The choice is stored only in free dressing and only if it is the one now shown. If 12 is shown
  // and the sprite of 15 is missing, pickedScene_ stays 12 and 15 is not written. A pick made in a
  // level changes the picture but not the stored choice.
  if (pickedScene_ == roomId && common.dressType == DressType::FreeDom)
    DressSceneChoice::WriteFreeDressBackground(PrefsStore::Instance(), common, roomId);
  MarkPickedScene();
}

// The picker is closed in every mode. The scene is reloaded only when a room background replaced
// it; with pickedScene_ at 0 the level's own scene was not covered by a pick, and loading it again
// would be wasted work.
void DressPanel::RestoreLevelScene() {
  CloseScenePicker();
  if (CommonData::Instance().dressType != DressType::Level || pickedScene_ == 0) return;
  pickedScene_ = 0;
  ShowLevelDressingScene();
  MarkPickedScene();
}

// Cells are held weakly, so those already destroyed are skipped. Each remaining mark is switched
// on or off, which also clears the mark of the previous choice.
void DressPanel::MarkPickedScene() {
  for (const auto& [id, weak] : sceneCells_) {
    if (platform::NodePtr cell = weak.lock()) {
      if (platform::Node* mark = cell->Find("select")) mark->SetActive(id == pickedScene_);
    }
  }
}

}  // namespace atelier
