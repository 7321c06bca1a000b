// The next-login gift window: the "LoginReward" clothing items, claimable once per
// installation a day after the window was first opened. Until then it counts down and can be
// closed; once ready it can only be left by claiming.
//
//   PanelController::Instance().Open(PanelId::NextLoginPanel);
#pragma once

#include <string>

#include "core/panel_base.h"
#include "platform/time/routine.h"

namespace platform {
class Text;
}

namespace atelier {

class NextLoginPanel : public PanelBase {
 public:
  static constexpr int kCloseTextId = 10081;
  static constexpr int kCollectTextId = 10066;
  static constexpr int kCountdownTextId = 10333;
  // The title says what the window holds now: a gift still on its way, or one to collect.
  static constexpr int kWaitingTitleTextId = 10492;
  static constexpr int kReadyTitleTextId = 10493;
  static constexpr float kOpenSeconds = 0.3f;

  void OnInit() override;
  void Inited() override;
  void OpenAnimation() override;

  void OnClaim();
  void OnCloseButton();

  // What a claim grants: marks the gift claimed (broadcasts NextLogin) and adds the
  // "LoginReward" items to the owned items. Nothing, and false, when the gift was already
  // claimed or is not ready yet, so however often it is asked the gift is given once.
  static bool ClaimLoginGift();

  bool isReady() const { return ready_; }
  // The time text last written.
  const std::string& shownText() const { return shownText_; }

 private:
  platform::Routine Countdown();
  // One countdown step; false once the gift is ready.
  bool ShowRemaining();
  void ShowReady();

  platform::Text* time_ = nullptr;
  platform::Node* okButton_ = nullptr;
  platform::Node* closeButton_ = nullptr;
  std::string shownText_;
  bool ready_ = false;
};

}  // namespace atelier
