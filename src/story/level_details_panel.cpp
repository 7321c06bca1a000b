/*
 * Fills the window of one level from the tables and the player's data, and starts that level from
 * it. Inited binds the buttons, the fixed labels and the coin listener; OnShow stores the level ID
 * in level_ before anything that depends on it runs, as ShowCoinReward and OnStart both read it
 * from there. The coin total arrives by two ways, read in OnShow and pushed by the Coin event, and
 * both end in SetCoinText.
 */
#include "story/level_details_panel.h"

#include <algorithm>
#include <string>

#include "base/const_class.h"
#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/prefs_store.h"
#include "dress/item_thumbnail.h"
#include "platform/tween/node_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/analytics_controller.h"
#include "story/level_label_tag.h"
#include "story/level_rewards.h"
#include "story/level_select_panel.h"
#include "story/plot_guide_panel.h"
#include "tutorial/guide.h"
#include "tutorial/guide_entry.h"

namespace atelier {

LevelDetailsPanel::LevelDetailsPanel() = default;

LevelDetailsPanel::~LevelDetailsPanel() {
  // The listener captures this panel, so it has to go before the panel does. Without a run of
  // Inited the handle is still a default one and there is nothing to remove.
  if (listening_) EventCenter::RemoveListener(EventType::Coin, coinListener_);
}

void LevelDetailsPanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::Canvas;
  panelPath = AssetsPath::LevelDetailsPanel;
}

void LevelDetailsPanel::Inited() {
  Bind("bg/CloseButton", [this] { Close(); });
  Bind("Top/Coin/Addbtn", [this] { OnAddCoin(); });
  Bind("bg/YesButton", [this] { OnStart(); });
  CommonData& common = CommonData::Instance();
  // The title comes from currentSaveID, not from the parameter that OnShow reads.
  // LevelItem::ChooseLevel stores the ID there before it opens this window, so that order has to
  // stay.
  if (const PlotLevelData* level = common.Dic_PlotLevelData.Find(common.currentSaveID)) {
    SetLabel("bg/TitleText", level->passName);
  }
  SetLabel("bg/BestText", 10157);
  SetLabel("bg/YesButton/Text", 10316);
  SetLabel("bg/RewardText", 10154);
  SetLabel("bg/PowerText", 10156);
  coinText_ = FindWidget<platform::Text>("Top/Coin/Text");
  powerText_ = FindWidget<platform::Text>("Top/Power/Text");
  coinListener_ = EventCenter::AddListener<int>(
      EventType::Coin, [this](int coins) { SetCoinText(coins); }, this);
  listening_ = true;
}

void LevelDetailsPanel::OnShow(const PanelParams& para) {
  CommonData& common = CommonData::Instance();
  // Without a level ID it shows the level being played.
  level_ = PanelParamReader(typeName(), para).Get<int>(0).value_or(common.currentSaveID);
  const PlotLevelData* level = common.Dic_PlotLevelData.Find(level_);
  const Condition* condition = common.Dic_condition.Find(level_);

  labels_.clear();
  // A panel shown again must not stack new chips on the old ones. The loop rereads childCount, so
  // the removal has to be immediate: a postponed one would leave the count unchanged and the loop
  // would not end.
  if (platform::Node* content = FindNode(kLabelContentPath)) {
    while (content->childCount() > 0) content->child(0)->DestroyImmediate();
    // The null test sits in the loop condition, so a level without a condition record simply gets
    // no chips.
    for (std::size_t j = 0; condition != nullptr && j < condition->passLabel.size(); ++j) {
      platform::NodePtr chip = LoaderManager::Instance().Instantiate(MLabelTag::kTemplate);
      if (!chip) break;
      // The plain pointer is taken before the move, because chip can no longer be relied on once
      // the content node has been given it.
      platform::Node* node = chip.get();
      content->AddChild(std::move(chip));
      labels_.emplace_back(node, *condition, static_cast<int>(j));
    }
  }

  GameData& data = common.GameData();
  // For an ID that the level table does not hold, the reward cells stay as the layout has them;
  // power and coins below are still filled in.
  if (level != nullptr) {
    const std::vector<int> owned = data.GetDressItem();
    ShowItemReward("bg/RewardTipItem", FirstRewardId(level->pass), owned);
    ShowItemReward("bg/RewardSpecialItem", FirstRewardId(level->special), owned);
    SetLabel("bg/RewardSpecialItem/Specia/Text", 10208);
    ShowCoinReward(level->coinReward);
  }
  if (powerText_ != nullptr) powerText_->SetText(std::to_string(data.PowerCount()));
  SetCoinText(data.CoinCount());

  if (GuideEntry::IsRunning() && GuideEntry::Existing() != nullptr) {
    Guide* guide = GuideEntry::ShowOrCreate();
    if (guide != nullptr) {
      guide->guideConfig.index = kGuideStep;
      GuideEntry::TargetAndStep(FindWidget<platform::Image>("bg/YesButton"));
    }
  }

  if (platform::Node* bg = FindNode("bg")) {
    // The window starts squashed, at 0.3 of its width and 0.1 of its height, and grows to full
    // size. OutBack carries it slightly past full size before it settles.
    bg->SetLocalScale(platform::Vec2{0.3f, 0.1f});
    platform::DOScale(bg, 1.0f, kOpenSeconds)->SetEase(platform::Ease::OutBack);
  }
}

void LevelDetailsPanel::ShowItemReward(const char* cellPath, int itemId, const std::vector<int>& owned) {
  platform::Node* cell = FindNode(cellPath);
  if (cell == nullptr) return;
  platform::Node* picture = cell->Find("item");
  platform::Node* had = cell->Find("Haved");
  // An empty reward list reads as item 0: the cell shows no item and no mark.
  if (itemId == 0) {
    if (picture != nullptr) picture->SetActive(false);
    if (had != nullptr) had->SetActive(false);
    return;
  }
  if (auto* image = picture ? picture->GetComponent<platform::Image>() : nullptr)
    image->SetSprite(ItemThumbnail(itemId));
  if (had != nullptr && std::find(owned.begin(), owned.end(), itemId) != owned.end()) {
    had->SetActive(true);
    if (platform::Node* text = had->Find("Text")) SetLabel(text->GetComponent<platform::Text>(), kHadTextId);
  }
}

void LevelDetailsPanel::ShowCoinReward(int coins) {
  if (platform::Node* text = FindNode("bg/RewardCoinItem/item/Text")) {
    if (auto* label = text->GetComponent<platform::Text>()) label->SetText("x" + std::to_string(coins));
  }
  const std::string key = ConstClass::SuccessedLevel + std::to_string(level_);
  // Both tests must hold for the coins to count as had. LevelItem takes the key alone as finished,
  // so a level stored with a result of 0 shows as finished on the map but gets no mark here.
  if (PrefsStore::Instance().HasKey(key) && CommonData::Instance().GameData().GetSuccessedLevel(level_) > 0) {
    if (platform::Node* had = FindNode("bg/RewardCoinItem/Haved")) {
      had->SetActive(true);
      if (platform::Node* text = had->Find("Text"))
        SetLabel(text->GetComponent<platform::Text>(), kHadTextId);
    }
  }
}

void LevelDetailsPanel::OnStart() {
  // Nothing sets started_ back to false, so a second tap on the same panel object opens no second
  // dialogue and sends no second event.
  if (started_) return;
  started_ = true;
  // The ID is copied first so that nothing after Close reads a member, in case closing ends the
  // panel.
  const int level = level_;
  PanelController::Instance().Open<PlotGuidePanel>();
  PanelController::Instance().Close<LevelSelectPanel>();
  Close();
  if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
    analytics->EventTrack("StartLevel", {{"StartLevel", level}});
  }
}

void LevelDetailsPanel::OnAddCoin() {
  // The result is not needed: this window stays open whether or not the coin screen is registered.
  OpenStoryScreen(PanelId::GetCoinPanel);
}

void LevelDetailsPanel::SetCoinText(int coins) {
  if (coinText_ != nullptr) coinText_->SetText(std::to_string(coins));
}

}  // namespace atelier
