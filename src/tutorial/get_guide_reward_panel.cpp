/*
 * Fills the reward window and leaves it on confirm. Inited reads the gift ids before ShowGiftIcons
 * loops over them, hides the background for its fade, binds the button and clears the part-one
 * flag. OnConfirm then swaps the panels, with left_ making it work a single time.
 */
#include "tutorial/get_guide_reward_panel.h"

#include <string>

#include "core/assets_path.h"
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
#include "tutorial/guide_entry.h"
#include "tutorial/guide_gift.h"

namespace atelier {

namespace {}  // namespace

void GetGuideRewardPanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::Canvas;
  panelPath = AssetsPath::Panel_GetGuideRewardPanel;
}

void GetGuideRewardPanel::Inited() {
  videoGift = GuideGift::Items(GuideGift::kVideoGiftKey);
  GuideGift::ShowBanner(FindNode("GX/gx"));
  if (auto* group = FindWidget<platform::CanvasGroup>("bg")) {
    // The fade waits 0.6 s before it starts, so the group has to be transparent already; otherwise
    // it would stand fully visible and then jump to 0. It is opaque after 0.6 + 0.8 = 1.4 s.
    group->SetAlpha(0);
    platform::DOFade(group, 1, kFadeSeconds)->SetDelay(kFadeDelaySeconds);
  }
  SetLabel("Title/Text", kTitleTextId);
  SetLabel("bg/YesButton/Text", kConfirmTextId);
  ShowGiftIcons();
  Bind("bg/YesButton", [this] { OnConfirm(); });
  SetBackButtons({"bg/YesButton"});
  // The video gift is in the store by now: the tutorial's first part is done even if the
  // player quits here.
  CommonData::Instance().GameData().SetIsGuidePart1(false);
}

void GetGuideRewardPanel::ShowGiftIcons() {
  platform::Node* content = FindNode(kGiftContentPath);
  if (content == nullptr) return;
  for (int id : videoGift) {
    platform::NodePtr entry = LoaderManager::Instance().Instantiate(AssetsPath::Item_RewardItem);
    if (!entry) return;  // The loader has said why.
    platform::Node* icon = entry->Find("Icon");
    auto* image = icon != nullptr ? icon->GetComponent<platform::Image>() : nullptr;
    if (image != nullptr) {
      platform::SpritePtr picture = GuideGift::ItemPicture(id);
      image->SetSprite(picture);
      // With no picture there is no native size to take, so the layout's own size stays.
      if (picture != nullptr) image->SetNativeSize();
      icon->SetLocalScale(kIconScale);
    } else {
      platform::Log("GetGuideRewardPanel: the gift entry has no \"Icon\" image");
    }
    // Ownership of the entry passes to the content node here, so this comes after the last use of
    // entry.
    content->AddChild(std::move(entry));
  }
}

void GetGuideRewardPanel::OnConfirm() {
  // A second press would close and open the panels again and send the end report twice.
  if (left_) return;
  left_ = true;
  PanelController& panels = PanelController::Instance();
  // Nothing after this call touches a member of this panel.
  Close();
  panels.Close(PanelId::EvaluatePanel);
  panels.Open(PanelId::LevelSelectPanel);
  GuideEntry::Report("Step11_End");
}

}  // namespace atelier
