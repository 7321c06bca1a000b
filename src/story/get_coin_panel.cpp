/*
 * Offers coins for a rewarded video and shows how long the offer still rests. A coroutine
 * refreshes the countdown and mask once a second until the cooldown is over, and the button asks
 * the ad service to play. The payout goes through a static method that writes the coins and
 * restarts the cooldown together, then updates the screen and analytics.
 */
#include "story/get_coin_panel.h"

#include <string>

#include "core/assets_path.h"
#include "core/common_object.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/prefs_transaction.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ads_controller.h"
#include "services/analytics_controller.h"
#include "story/login_clock.h"

namespace atelier {

namespace {

int AdsCoins() {
  return CommonData::Instance().GlobalInt("adsCoins");
}

}  // namespace

void GetCoinPanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::CanvasWindows;
  panelPath = AssetsPath::Panel_GetCoinPanel;
}

void GetCoinPanel::Inited() {
  Bind("bg/YesButton", [this] { OnYes(); });
  Bind("bg/CloseButton", [this] { Close(); });
  if (auto* amount = FindWidget<platform::Text>("bg/Coin/Text"))
    amount->SetText("+" + std::to_string(AdsCoins()));
  SetLabel("bg/Title/Text", kTitleTextId);
  SetLabel("bg/YesButton/Text", kCollectTextId);
  SetLabel("bg/TimeContent/Text", kCountdownTextId);
  time_ = FindWidget<platform::Text>("bg/TimeContent/Time");
  timeContent_ = FindNode("bg/TimeContent");
  mask_ = FindNode("bg/Mask");
  // Started after the lookups above, because the countdown writes through those pointers; a widget
  // that was not found is skipped.
  StartCoroutine(Countdown(), "GetCoinPanel countdown");
}

// The state is shown before each wait, so an available offer ends the loop without waiting. The
// last step is the one that hides the mask.
platform::Routine GetCoinPanel::Countdown() {
  while (ShowRemaining()) co_await platform::WaitSecondsRealtime{1.0f};
}

bool GetCoinPanel::ShowRemaining() {
  const std::chrono::seconds left = LoginClock::CoinCooldownLeft();
  shownTime_ = LoginClock::FormatCountdown(left);
  if (time_ != nullptr) time_->SetText(shownTime_);
  const bool cooling = left > std::chrono::seconds::zero();
  if (timeContent_ != nullptr) timeContent_->SetActive(cooling);
  if (mask_ != nullptr) mask_->SetActive(cooling);
  return cooling;
}

void GetCoinPanel::OnYes() {
  // The mask covers the button during the cooldown; this holds even if a tap gets through.
  if (LoginClock::CoinCooldownLeft() > std::chrono::seconds::zero()) return;
  IAds* ads = AdsController::Instance().AdsInstance.get();
  if (ads == nullptr) {
    platform::Log("GetCoinPanel: no rewarded-video service; no coins offered");
    return;
  }
  // The callback captures nothing and calls a static method, so a payout arriving after the window
  // is gone does not touch a dead panel.
  ads->PlayStimulateAds([] { GrantVideoCoins(); }, "");
}

bool GetCoinPanel::GrantVideoCoins() {
  // Checked again because time passes between the tap and the payout. The first payout starts the
  // cooldown, so a repeated report stops here.
  if (LoginClock::CoinCooldownLeft() > std::chrono::seconds::zero()) {
    platform::Log("GetCoinPanel: a video paid out while the coin offer rests; no coins given");
    return false;
  }
  const int coins = AdsCoins();
  GameData& data = CommonData::Instance().GameData();
  {
    // The inner block ends the transaction before the sound, the window change and the event, so
    // it covers just the coins and the cooldown.
    PrefsTransaction videoCoins("coins by video");
    data.SetCoinCount(data.CoinCount() + coins);
    LoginClock::StartCoinCooldown();
  }
  CommonObject::Sound(SoundEffect::Reward);
  PanelController& panels = PanelController::Instance();
  panels.Close(PanelId::GetCoinPanel);
  panels.Open<ToastTip>({ToastType::LangID, kCoinsReceivedTextId});
  if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
    analytics->EventTrack("Ads", {{"Ads_Coin", coins}});
  }
  return true;
}

}  // namespace atelier
