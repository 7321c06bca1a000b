/*
 * Counts down to the login gift and pays it out once. A coroutine asks LoginClock for the time
 * left, and at zero the close button gives way to the claim button. Claiming checks the claimed
 * flag and the clock again, so it does not rely on what the window shows, and then records the
 * claim and the items. The window closes before the reward window opens.
 */
#include "story/next_login_panel.h"

#include <algorithm>
#include <vector>

#include "core/assets_path.h"
#include "core/panel_controller.h"
#include "core/system_language.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/language_manager.h"
#include "data/prefs_transaction.h"
#include "platform/log.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/analytics_controller.h"
#include "story/home_panel.h"
#include "story/login_clock.h"

namespace atelier {

namespace {

// Hands on the row's text unparsed for the reward window, while the claim reads the same entry as
// a list of IDs. Without the row the text is empty and the reward window still opens.
std::string LoginRewardText() {
  const GlobalJsonObject* row = CommonData::Instance().GlobalTable.TryFind("LoginReward");
  if (row == nullptr) {
    platform::Log("global: no \"LoginReward\" entry; the login gift has no items");
    return "";
  }
  return row->param1;
}

}  // namespace

void NextLoginPanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::CanvasWindows;
  panelPath = AssetsPath::Panel_NextLoginPanel;
}

void NextLoginPanel::Inited() {
  const bool chinese = IsChineseSystemLanguage();
  if (platform::Node* cn = FindNode("BG/CN")) cn->SetActive(chinese);
  if (platform::Node* en = FindNode("BG/EN")) en->SetActive(!chinese);
  SetLabel("BG/CloseBtn/Text", kCloseTextId);
  SetLabel("BG/OkBtn/Text", kCollectTextId);
  SetLabel("BG/Title", kWaitingTitleTextId);
  // These pointers must be set before ShowRemaining below, which may find the gift ready and call
  // ShowReady at once.
  time_ = FindWidget<platform::Text>("BG/Time");
  okButton_ = FindNode("BG/OkBtn");
  closeButton_ = FindNode("BG/CloseBtn");
  Bind("BG/OkBtn", [this] { OnClaim(); });
  Bind("BG/CloseBtn", [this] { OnCloseButton(); });
  // The countdown belongs to the window: it stops when the window goes.
  if (ShowRemaining()) StartCoroutine(Countdown(), "NextLoginPanel countdown");
}

void NextLoginPanel::OpenAnimation() {
  PanelBase::OpenAnimation();
  if (platform::Node* bg = FindNode("BG")) {
    // Starts flatter than wide, at 0.3 by 0.1; OutBack then runs slightly past full size before
    // settling at 1.
    bg->SetLocalScale(platform::Vec2{0.3f, 0.1f});
    platform::DOScale(bg, 1.0f, kOpenSeconds)->SetEase(platform::Ease::OutBack);
  }
}

// Waits before it reads, because Inited has already shown the first value, and ends after the step
// that switched the window to ready.
platform::Routine NextLoginPanel::Countdown() {
  do {
    co_await platform::WaitSecondsRealtime{1.0f};
  } while (ShowRemaining());
}

bool NextLoginPanel::ShowRemaining() {
  // This reading is also what starts the day when no end has been stored yet.
  const std::chrono::seconds left = LoginClock::LoginBonusLeft();
  // With 3661 seconds left the inserted time is "01:01:01". It is written before the test for
  // zero, so shownText_ ends on "00:00:00" although ShowReady hides the label.
  shownText_ = LanguageManager::Instance().Format(kCountdownTextId, LoginClock::FormatCountdown(left));
  if (time_ != nullptr) time_->SetText(shownText_);
  if (left > std::chrono::seconds::zero()) return true;
  ShowReady();
  return false;
}

void NextLoginPanel::ShowReady() {
  // From here on OnCloseButton does nothing, which matches hiding its button below.
  ready_ = true;
  SetLabel("BG/Title", kReadyTitleTextId);
  if (time_ != nullptr) time_->node()->SetActive(false);
  if (closeButton_ != nullptr) closeButton_->SetActive(false);
  if (okButton_ != nullptr) okButton_->SetActive(true);
}

void NextLoginPanel::OnClaim() {
  // A refusal has two causes: an earlier claim closes the window, while a gift that is not ready
  // yet leaves it open and counting.
  if (!ClaimLoginGift()) {
    // Already claimed: the window must not trap the player with a button that does nothing.
    if (CommonData::Instance().GameData().TheNextLogin()) Close();
    return;
  }
  Close();
  PanelController::Instance().Open(PanelId::RewardPanel, {LoginRewardText()});
  if (auto& analytics = AnalyticsController::Instance().analyticsInstance)
    analytics->EventTrack("LimitBonus");
}

void NextLoginPanel::OnCloseButton() {
  if (ready_) return;
  Close();
  if (HomePanel::Instance != nullptr) HomePanel::Instance->ReStartHuDie();
}

bool NextLoginPanel::ClaimLoginGift() {
  GameData& data = CommonData::Instance().GameData();
  // Asked before the clock: the stored end stays in the past after a claim, so the time left alone
  // would call the gift ready again.
  if (data.TheNextLogin()) {
    platform::Log("NextLoginPanel: the login gift was already claimed");
    return false;
  }
  if (LoginClock::LoginBonusLeft() > std::chrono::seconds::zero()) {
    platform::Log("NextLoginPanel: the login gift is not ready yet");
    return false;
  }
  // Claimed and paid together: a claim without its items could never be made again.
  PrefsTransaction loginBonus("login bonus");
  data.SetTheNextLogin(true);
  const std::vector<int> owned = data.GetDressItem();
  for (int id : CommonData::Instance().GlobalIntList("LoginReward")) {
    // Owning an item twice would list it twice in the wardrobe.
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) data.SetDressItem(id);
  }
  return true;
}

}  // namespace atelier
