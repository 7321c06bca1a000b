// The gift at the end of the tutorial's first level. The player takes a free set of clothes,
// then is offered a second set for watching a rewarded video, or skips to the level map. Either
// way the first part of the tutorial is over. Opened by the evaluation's continue button while
// the tutorial runs; it closes the evaluation when it leads on.
//
//   PanelController::Instance().Open(PanelId::GuideRewardPanel);
#pragma once

#include <vector>

#include "core/panel_base.h"

namespace platform {
class CanvasGroup;
}

namespace atelier {

class GuideRewardPanel : public PanelBase {
 public:
  static constexpr int kTitleTextId = 10220;
  static constexpr int kCollectTextId = 10066;
  static constexpr int kOfferTextId = 10233;
  static constexpr int kSkipTextId = 10204;
  static constexpr const char* kGiftContentPath = "Panel/bg/Grid/ScrollView/Viewport/Content";
  // The skip button waits before it fades in, so the offer is read first.
  static constexpr float kSkipDelaySeconds = 2.0f;
  static constexpr float kSkipFadeSeconds = 0.3f;

  std::vector<int> freeGift;   // "guideGift1"
  std::vector<int> videoGift;  // "guideGift2"

  void OnInit() override;
  void Inited() override;

  // "Panel/bg/NoButton": grants the free gift and shows the video offer. Once per window.
  void OnTakeFreeGift();
  // "SurprisePanel/YesButton": asks for a rewarded video; its payout grants the video gift.
  void OnWatchVideo();
  // "SurprisePanel/JumpBtn": on to the level map without the video gift.
  void OnSkip();
  // A paid-out video: grants the video gift and hands over to the celebration window. Only the
  // first payout counts, and none after the player has left the window.
  void GrantVideoGift();

  bool freeGiftGranted() const { return freeGiftGranted_; }
  bool videoGiftGranted() const { return videoGiftGranted_; }

 private:
  void ShowGiftIcons();
  void RevealSkipButton();

  platform::Node* Panel = nullptr;
  platform::Node* SurprisePanel = nullptr;
  platform::CanvasGroup* skipGroup_ = nullptr;
  bool freeGiftGranted_ = false;
  bool videoGiftGranted_ = false;
  bool left_ = false;  // Skipped or handed over: the window is closing.
};

}  // namespace atelier
