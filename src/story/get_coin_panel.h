// The free-coin window: a rewarded video gives "adsCoins" coins, then the offer rests for
// "adsCountdown" seconds behind a mask with a countdown. Opened from every "+" beside a coin
// counter.
//
//   PanelController::Instance().Open(PanelId::GetCoinPanel);
#pragma once

#include <string>

#include "core/panel_base.h"
#include "platform/time/routine.h"

namespace platform {
class Text;
}

namespace atelier {

class GetCoinPanel : public PanelBase {
 public:
  static constexpr int kTitleTextId = 10227;
  static constexpr int kCollectTextId = 10066;
  static constexpr int kCountdownTextId = 10228;
  static constexpr int kCoinsReceivedTextId = 10229;

  void OnInit() override;
  void Inited() override;

  // The offer button: asks for a rewarded video while the offer is available.
  void OnYes();

  // What a paid-out video grants: the coins, the cooldown, the toast and the "Ads" event, and
  // the window closes. A second payout within the cooldown (a stale or repeated report) grants
  // nothing, so one offer pays once. Does not need the window to exist.
  static bool GrantVideoCoins();

  // The countdown text last written ("HH:MM:SS").
  const std::string& shownTime() const { return shownTime_; }

 private:
  platform::Routine Countdown();
  // One countdown step; false once the offer is available.
  bool ShowRemaining();

  platform::Text* time_ = nullptr;
  platform::Node* timeContent_ = nullptr;
  platform::Node* mask_ = nullptr;
  std::string shownTime_;
};

}  // namespace atelier
