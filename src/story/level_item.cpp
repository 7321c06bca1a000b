/*
 * Binds a map entry to its level. Both constructors end in Build, which sets the art and name,
 * settles whether the level is unlocked, and then shows either the stars of a finished level or
 * the start button of an unfinished one. Taps lead to the static ChooseLevel, which needs nothing
 * but the level ID. The unlocked state is settled once, while the entry is built.
 */
#include "story/level_item.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/const_class.h"
#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/language_manager.h"
#include "data/prefs_store.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/level_details_panel.h"

namespace atelier {

namespace {

constexpr const char* kStarSprite = "starLevel";
constexpr int kStarImages = 3;

platform::SpritePtr Sprite(const char* atlas, const std::string& name) {
  ILoader* loader = LoaderManager::Instance().loader.get();
  return loader ? loader->GetSpriteFromAB(atlas, name) : nullptr;
}

// A null root, a missing path and a missing component all come out as null, so callers need a
// single test.
template <class W>
W* WidgetAt(platform::Node* root, const char* path) {
  platform::Node* node = root ? root->Find(path) : nullptr;
  return node ? node->GetComponent<W>() : nullptr;
}

}  // namespace

LevelItem::LevelItem(platform::Node* node, const PlotLevelData& level) : node_(node), level_(level) {
  std::vector<int> unlockedLevels = CommonData::Instance().GameData().GetUnLockLevel();
  Build(unlockedLevels);
}

LevelItem::LevelItem(platform::Node* node, const PlotLevelData& level, std::vector<int>& unlockedLevels)
    : node_(node), level_(level) {
  Build(unlockedLevels);
}

void LevelItem::Build(std::vector<int>& unlockedLevels) {
  if (node_ == nullptr) return;
  if (auto* art = node_->GetComponent<platform::Image>())
    art->SetSprite(Sprite(AssetsPath::atlas_colorscene, level_.colorSene));
  if (auto* icon = WidgetAt<platform::Image>(node_, "Icon"))
    icon->SetSprite(Sprite(AssetsPath::atlas_choosescene, level_.coverSene));
  if (auto* name = WidgetAt<platform::Text>(node_, "LevelName/Text"))
    name->SetText(LanguageManager::Instance().Text(level_.passName));

  const int levelId = level_.ID;
  // The listener holds the ID and not this entry: entries are kept by value in a vector, and a
  // pointer to one would dangle once it moved. It is bound before the lock is looked at, so the
  // icon of a locked level opens the details too.
  if (auto* icon = WidgetAt<platform::Button>(node_, "Icon"))
    icon->onClick.AddListener([levelId] { ChooseLevel(levelId); });

  GameData& data = CommonData::Instance().GameData();
  auto listed = [&] {
    return std::find(unlockedLevels.begin(), unlockedLevels.end(), levelId) != unlockedLevels.end();
  };
  // The store and the caller's list are updated together, so later entries built with the same
  // list see the addition. With list {1, 2} and an open level 3, the list becomes {1, 2, 3} and
  // the second listed() call finds it.
  if (level_.isUnlock && !listed()) {
    data.SetUnLockLevel(levelId);
    unlockedLevels.push_back(levelId);
  }
  unlocked_ = listed();
  // A locked entry keeps its lock, stars and start button as the layout has them.
  if (!unlocked_) return;

  if (platform::Node* lock = Lock()) lock->SetActive(false);
  platform::Node* star = Star();
  platform::Node* start = StartBtn();
  // The parent is what gets shown or hidden; without a button inside it, it is found by its own
  // path.
  platform::Node* startParent = start ? start->parent() : node_->Find("StartBtnP");
  if (PrefsStore::Instance().HasKey(ConstClass::SuccessedLevel + std::to_string(levelId))) {
    if (star != nullptr) star->SetActive(true);
    if (startParent != nullptr) startParent->SetActive(false);
    // A stored 5 lights three stars and a negative result none; the loop also stops at the number
    // of star nodes present.
    const int stars = std::clamp(data.GetSuccessedLevel(levelId), 0, kStarImages);
    for (int i = 0; star != nullptr && i < stars && i < static_cast<int>(star->childCount()); ++i) {
      if (auto* image = star->child(static_cast<std::size_t>(i))->GetComponent<platform::Image>())
        image->SetSprite(Sprite(AssetsPath::atlas_common, kStarSprite));
    }
    return;
  }
  if (star != nullptr) star->SetActive(false);
  if (startParent != nullptr) startParent->SetActive(true);
  if (auto* label = WidgetAt<platform::Text>(start, "Text"))
    label->SetText(LanguageManager::Instance().Text(kStartTextId));
  if (auto* button = start ? start->GetComponent<platform::Button>() : nullptr) {
    // Bound only on this path, so locked and finished levels get no start listener.
    button->onClick.AddListener([levelId] { ChooseLevel(levelId); });
  }
}

void LevelItem::ChooseLevel(int levelId) {
  CommonData& common = CommonData::Instance();
  // Both fields are set before Open, because the details panel reads currentSaveID for its title.
  common.dressType = DressType::Level;
  common.currentSaveID = levelId;
  PanelController::Instance().Open<LevelDetailsPanel>({levelId});
}

platform::Node* LevelItem::Lock() {
  // A failed search is not remembered, so the next call looks again.
  if (lock_ == nullptr && node_ != nullptr) lock_ = node_->Find("Lock");
  return lock_;
}

platform::Node* LevelItem::Star() {
  if (star_ == nullptr && node_ != nullptr) star_ = node_->Find("Star");
  return star_;
}

platform::Node* LevelItem::StartBtn() {
  if (startBtn_ == nullptr && node_ != nullptr) startBtn_ = node_->Find("StartBtnP/StartBtn");
  return startBtn_;
}

}  // namespace atelier
