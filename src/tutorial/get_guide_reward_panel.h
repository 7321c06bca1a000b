// The celebration after the tutorial's video gift: the items the video added fade in with a
// confirm button that leads to the level map. Being shown ends the first part of the tutorial.
// Opened by the gift window once the video has paid out; it closes the evaluation on leaving.
//
//   PanelController::Instance().Open(PanelId::GetGuideRewardPanel);
#pragma once

#include <vector>

#include "core/panel_base.h"

namespace atelier {

class GetGuideRewardPanel : public PanelBase {
 public:
  static constexpr int kTitleTextId = 10054;
  static constexpr int kConfirmTextId = 10061;
  static constexpr const char* kGiftContentPath = "bg/ScrollView2/Viewport/Content";
  static constexpr float kFadeDelaySeconds = 0.6f;
  static constexpr float kFadeSeconds = 0.8f;
  static constexpr float kIconScale = 1.3f;

  std::vector<int> videoGift;  // "guideGift2"

  void OnInit() override;
  void Inited() override;

  // "bg/YesButton": closes this window and the evaluation and opens the level map. Once.
  void OnConfirm();

 private:
  void ShowGiftIcons();

  bool left_ = false;
};

}  // namespace atelier
