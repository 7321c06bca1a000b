/*
 * Runs the gift window from the free set to the video offer and out again. Taking the free gift
 * swaps Panel for SurprisePanel and starts the delayed skip button; from there the window is left
 * by a paid-out video or by skipping. The two granted flags and `left_` are set before the work
 * they guard, so repeated taps and late payouts find the step already taken.
 */
#include "tutorial/guide_reward_panel.h"

#include <string>

#include "core/assets_path.h"
#include "core/helper.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "platform/log.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_tweens.h"
#include "services/ads_controller.h"
#include "tutorial/guide_entry.h"
#include "tutorial/guide_gift.h"

namespace atelier {

namespace {

// Leaving the gift for the map: the evaluation under it goes, the map comes, and the next dress
// panel runs the tutorial's second part.
void LeaveForTheLevelMap() {
  PanelController& panels = PanelController::Instance();
  panels.Close(PanelId::EvaluatePanel);
  panels.Open(PanelId::LevelSelectPanel);
  // The part-one flag is cleared here, on the skip path; GrantVideoGift does not call this
  // function.
  CommonData::Instance().GameData().SetIsGuidePart1(false);
}

}  // namespace

void GuideRewardPanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::Canvas;
  panelPath = AssetsPath::Panel_GuideRewardPanel;
}

void GuideRewardPanel::Inited() {
  // Read before ShowGiftIcons below, which makes one entry for each ID in freeGift.
  freeGift = GuideGift::Items(GuideGift::kFreeGiftKey);
  videoGift = GuideGift::Items(GuideGift::kVideoGiftKey);
  Panel = FindNode("Panel");
  SurprisePanel = FindNode("SurprisePanel");
  skipGroup_ = FindWidget<platform::CanvasGroup>("SurprisePanel/JumpBtn");

  GuideGift::ShowBanner(FindNode("Panel/GX/gx"));
  SetLabel("Panel/Title/Text", kTitleTextId);
  SetLabel("Panel/bg/NoButton/Text", kCollectTextId);
  SetLabel("SurprisePanel/YesButton/Text", kCollectTextId);
  SetLabel("SurprisePanel/surprise/Text", kOfferTextId);
  SetLabel("SurprisePanel/JumpBtn/Text", kSkipTextId);
  ShowGiftIcons();

  Bind("SurprisePanel/JumpBtn", [this] { OnSkip(); });
  Bind("SurprisePanel/YesButton", [this] { OnWatchVideo(); });
  Bind("Panel/bg/NoButton", [this] { OnTakeFreeGift(); });
}

void GuideRewardPanel::ShowGiftIcons() {
  platform::Node* content = FindNode(kGiftContentPath);
  if (content == nullptr) return;
  for (int id : freeGift) {
    platform::NodePtr entry = LoaderManager::Instance().Instantiate(AssetsPath::Items_RewardTipItem);
    if (!entry) return;  // The loader has said why.
    platform::Node* picture = entry->Find("item");
    auto* image = picture != nullptr ? picture->GetComponent<platform::Image>() : nullptr;
    // An entry without the image is logged but still added, so the row keeps one entry per item.
    if (image != nullptr) {
      image->SetSprite(GuideGift::ItemPicture(id));
    } else {
      platform::Log("GuideRewardPanel: the gift entry has no \"item\" image");
    }
    content->AddChild(std::move(entry));
  }
}

void GuideRewardPanel::OnTakeFreeGift() {
  // The button hides with its panel, but a tap queued behind the first must not pay again.
  if (freeGiftGranted_ || left_) return;
  freeGiftGranted_ = true;
  GuideGift::Grant(freeGift);
  GuideEntry::Report("Step11_Gift");
  if (Panel != nullptr) Panel->SetActive(false);
  if (SurprisePanel != nullptr) SurprisePanel->SetActive(true);
  RevealSkipButton();
}

void GuideRewardPanel::RevealSkipButton() {
  if (skipGroup_ == nullptr) return;
  platform::CanvasGroup* group = skipGroup_;
  // The fade waits 2 seconds and lasts 0.3, so the completion call that activates the group comes
  // about 2.3 seconds after the offer appears.
  platform::DOFade(group, 1, kSkipFadeSeconds)->SetDelay(kSkipDelaySeconds)->OnComplete([group] {
    Helper::SetActive(group, true);
  });
}

void GuideRewardPanel::OnWatchVideo() {
  // videoGiftGranted_ is set at the payout and not here, so a video that pays nothing can be asked
  // for again.
  if (videoGiftGranted_ || left_) return;
  IAds* ads = AdsController::Instance().AdsInstance.get();
  if (ads == nullptr) {
    platform::Log("GuideRewardPanel: no rewarded-video service; the video gift is not offered");
    return;
  }
  // The payout may come after the window has gone (the player skipped meanwhile).
  platform::NodeWeak alive =
      panelTransform != nullptr ? panelTransform->weak_from_this() : platform::NodeWeak();
  // `this` is used only once the weak node proves alive. Without a panelTransform the weak pointer
  // is empty and a payout grants nothing.
  ads->PlayStimulateAds(
      [this, alive] {
        platform::NodePtr node = alive.lock();
        if (!node || node->isDestroyed()) {
          platform::Log("GuideRewardPanel: a video paid out after the gift window closed; nothing granted");
          return;
        }
        GrantVideoGift();
      },
      "");
}

void GuideRewardPanel::GrantVideoGift() {
  // Checked again because the player may have skipped, or another payout arrived, between the
  // request and this call.
  if (videoGiftGranted_ || left_) return;
  videoGiftGranted_ = true;
  left_ = true;
  GuideGift::Grant(videoGift);
  GuideEntry::Report("Step11_AdsGift");
  Close();
  // The evaluation panel is not closed on this path; only the celebration window is opened.
  PanelController::Instance().Open(PanelId::GetGuideRewardPanel);
}

void GuideRewardPanel::OnSkip() {
  if (left_) return;
  // Set first, so that a payout arriving while the window closes is turned away by GrantVideoGift.
  left_ = true;
  LeaveForTheLevelMap();
  GuideEntry::Report("Step11_AdsGiftSkip");
  // Closed too, or it would stay registered over the map and block the next gift.
  Close();
}

}  // namespace atelier
