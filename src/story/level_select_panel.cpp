/*
 * Runs the level map: Inited builds one entry per level and lays the paging over the same content
 * node, and OnShow then either points the tutorial at the second level or turns to the chapter to
 * play next. The entries share one unlocked list while they are built. OpenStoryScreen also serves
 * the level details window.
 */
#include "story/level_select_panel.h"
#include "core/common_object.h"

#include <string>
#include <vector>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "story/level_details_panel.h"
#include "story/level_tip_panel.h"
#include "story/plot_guide_panel.h"
#include "tutorial/guide.h"
#include "tutorial/guide_entry.h"

namespace atelier {

// Open is called either way; the result only tells whether a panel was registered for the ID, so
// that a caller can decide whether to close itself.
bool OpenStoryScreen(PanelId id, PanelParams para) {
  const bool built = PanelController::IsRegistered(id);
  PanelController::Instance().Open(id, std::move(para));
  return built;
}

LevelSelectPanel::LevelSelectPanel() = default;

LevelSelectPanel::~LevelSelectPanel() {
  if (listening_) EventCenter::RemoveListener(EventType::Coin, coinListener_);
  // Cleared only while it still points here, since a newer map may have taken the place in OnInit.
  if (Instance == this) Instance = nullptr;
  // HasInstance is asked first so that tearing down the map does not reach for a loader manager
  // that is not there.
  if (LoaderManager::HasInstance() && LoaderManager::Instance().loader) {
    LoaderManager::Instance().loader->UnloadUnUsedAtlas(false);
  }
}

void LevelSelectPanel::OnInit() {
  Instance = this;
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::Canvas;
  panelPath = AssetsPath::Panel_LevelSelectPanel;
}

void LevelSelectPanel::Inited() {
  Bind("Top/BackButton", [this] { OnBack(); });
  Bind("Top/Coin/Addbtn", [this] { OnAddCoin(); });
  SetLabel("Top/BackButton/Text", 10209);
  SetLabel("LevelMenu/bg/Text", 10153);
  coinText_ = FindWidget<platform::Text>("Top/Coin/Text");
  powerText_ = FindWidget<platform::Text>("Top/Power/Text");

  BuildEntries();
  auto* scroll = FindWidget<platform::ScrollRect>(kScrollPath);
  // Made before the bindings below, whose callbacks use paging_ without a null test. Nodes missing
  // from the layout are passed on as null, which the paging allows for.
  paging_ = std::make_unique<LevelMapPaging>(scroll, FindNode(kContentPath), FindNode(kBackArrowPath),
                                             FindNode(kForwardArrowPath));
  Bind(kBackArrowPath, [this] { paging_->Turn(PageDirection::Back); });
  Bind(kForwardArrowPath, [this] { paging_->Turn(PageDirection::Forward); });
  if (scroll != nullptr)
    scroll->onValueChanged.AddListener([this](platform::Vec2) { paging_->UpdateArrows(); });
  coinListener_ = EventCenter::AddListener<int>(
      EventType::Coin, [this](int coins) { SetCoinText(coins); }, this);
  listening_ = true;
}

void LevelSelectPanel::BuildEntries() {
  platform::Node* content = FindNode(kContentPath);
  if (content == nullptr) return;
  const auto& levels = CommonData::Instance().Dic_PlotLevelData;
  items_.reserve(levels.size());
  // Read once and handed to each entry by reference, so a level that one entry unlocks is already
  // listed for the next.
  std::vector<int> unlockedLevels = CommonData::Instance().GameData().GetUnLockLevel();
  for (const auto& [id, level] : levels) {
    platform::NodePtr entry = LoaderManager::Instance().Instantiate(AssetsPath::Item_LevelItem);
    if (!entry) return;  // The layout loader has said why.
    // Named by level so that scripts and logs can tell the entries apart.
    entry->SetName("LevelItem" + std::to_string(id));
    platform::Node* node = entry.get();
    content->AddChild(std::move(entry));
    items_.emplace_back(node, level, unlockedLevels);
  }
}

void LevelSelectPanel::PointTutorialAtSecondLevel() {
  // This has to be asked before ShowOrCreate, after which an existing guide could not be told from
  // one just made.
  const bool existed = GuideEntry::Existing() != nullptr;
  Guide* guide = GuideEntry::ShowOrCreate();
  if (guide == nullptr) return;
  guide->guideConfig.index = kGuideStep;
  platform::Node* content = FindNode(kContentPath);
  // Children stand in the order of the level table, so child 1 is the second level. With fewer
  // than two entries, or no start button, the target is null and the step still goes on.
  platform::Node* second = content && content->childCount() > 1 ? content->child(1) : nullptr;
  platform::Node* start = second ? second->Find("StartBtnP/StartBtn") : nullptr;
  if (start == nullptr) platform::Log("LevelSelectPanel: no second level start button for the tutorial");
  guide->guideConfig.target = start ? start->GetComponent<platform::Image>() : nullptr;
  // A mask made just now starts its own first step.
  if (existed) guide->guideConfig.Step();
}

void LevelSelectPanel::OnShow(const PanelParams&) {
  CommonObject::ShowTrack(MusicTrack::Story);
  // The tutorial finds the map through the panel registry, which holds it from the first showing.
  if (!tutorialPointed_ && GuideEntry::IsRunning()) {
    // Set before the call, so the tutorial is pointed at most once per panel object. That showing
    // leaves the row where it is; later ones turn to the next chapter even if the tutorial is
    // still running.
    tutorialPointed_ = true;
    PointTutorialAtSecondLevel();
  } else if (!items_.empty()) {
    // With entries 0 to 2 unlocked and 0 and 1 finished, NextChapter gives 2, and Show turns to
    // the page holding it.
    paging_->Show(LevelMapPaging::NextChapter(items_));
  }
  GameData& data = CommonData::Instance().GameData();
  if (powerText_ != nullptr) powerText_->SetText(std::to_string(data.PowerCount()));
  SetCoinText(data.CoinCount());
}

void LevelSelectPanel::OnBack() {
  // The map closes only if the home screen is registered; otherwise the player would be left
  // without either.
  if (OpenStoryScreen(PanelId::HomePanel)) Close();
}

void LevelSelectPanel::OnAddCoin() {
  OpenStoryScreen(PanelId::GetCoinPanel);
}

void LevelSelectPanel::SetCoinText(int coins) {
  if (coinText_ != nullptr) coinText_->SetText(std::to_string(coins));
}

}  // namespace atelier
