/*
 * Takes the coin window from opening, through a tap and a video payout, to the cooldown that
 * follows, with the clock and the video service set by hand. A tap leaves a handler with
 * ScriptedAds, and Pay runs it, which adds the coins, starts the cooldown and closes the window.
 * MoveClock changes how much wait is left, while RunSeconds runs the frames in which the window
 * redraws it, so a countdown test needs both.
 */
#include "story/get_coin_panel.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/event_center.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/prefs_store.h"
#include "platform/time/scheduler.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "story/get_coin_fixture.h"
#include "support/sound_recorder.h"

namespace atelier {
namespace {

using std::chrono::seconds;
using testsupport::RunFrames;
using testsupport::RunSeconds;

class GetCoinPanelTest : public testing::CoinsTest {
 protected:
  // The pointer is fetched after the frames and belongs to this opening only; a test that closes
  // the window calls this again, as the reopening test does.
  GetCoinPanel* Open() {
    PanelController::Instance().Open<GetCoinPanel>();
    RunFrames(2);
    return PanelController::Instance().Get<GetCoinPanel>();
  }
  platform::Node* At(GetCoinPanel* panel, const char* path) { return panel->panelTransform->Find(path); }
  std::string TextAt(GetCoinPanel* panel, const char* path) {
    return At(panel, path)->GetComponent<platform::Text>()->text();
  }
  int Coins() { return CommonData::Instance().GameData().CoinCount(); }
  // rfind with position 0 can match only at the very start, so an event that merely contains "Ads"
  // further on is not counted.
  int AdsEvents() {
    int count = 0;
    for (const std::string& event : events_) count += event.rfind("Ads", 0) == 0 ? 1 : 0;
    return count;
  }
};

TEST_F(GetCoinPanelTest, OpensLabelledWithTheOfferAvailable) {
  GetCoinPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->panelTransform->parent()->name(), "CanvasWindows");
  EXPECT_EQ(panel->cacheType, CacheType::RealTime);
  EXPECT_EQ(TextAt(panel, "bg/Coin/Text"), "+50");
  EXPECT_EQ(TextAt(panel, "bg/Title/Text"), "Free Coins");
  EXPECT_EQ(TextAt(panel, "bg/YesButton/Text"), "Collect");
  EXPECT_EQ(TextAt(panel, "bg/TimeContent/Time"), "00:00:00");
  EXPECT_FALSE(At(panel, "bg/Mask")->activeSelf());
  EXPECT_FALSE(At(panel, "bg/TimeContent")->activeSelf());
}

TEST_F(GetCoinPanelTest, APaidVideoAddsTheCoinsOnceClosesTheWindowAndToasts) {
  testsupport::HeardSounds heard;
  std::vector<int> broadcast;
  EventCenter::AddListener<int>(
      EventType::Coin, [&](int coins) { broadcast.push_back(coins); }, this);
  const int before = Coins();
  GetCoinPanel* panel = Open();
  Press(At(panel, "bg/YesButton"));
  ASSERT_EQ(ads_->requests, 1);
  EXPECT_EQ(Coins(), before) << "nothing before the video pays out";

  // The handler runs a second time after the first run has paid. The total must be before + 50 and
  // not before + 100, with one sound, one broadcast and one event.
  ads_->PayTwice();  // a duplicated report of the one reward
  RunFrames(3);
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(heard.Count("effect sfx_reward.ogg"), 1);
  EXPECT_EQ(broadcast, std::vector<int>{before + 50});
  EXPECT_FALSE(IsOpen("GetCoinPanel"));
  auto* toast = PanelController::Instance().Get<ToastTip>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->message(), "Coins received!");
  EXPECT_EQ(AdsEvents(), 1);
  EXPECT_NE(std::find(events_.begin(), events_.end(), "Ads Ads_Coin=50"), events_.end());
  EXPECT_EQ(LoginClock::CoinCooldownLeft(), seconds(300));
}

TEST_F(GetCoinPanelTest, QuickTapsAskForOneVideoAndOneOfferPaysOnce) {
  const int before = Coins();
  GetCoinPanel* panel = Open();
  auto* yes = At(panel, "bg/YesButton")->GetComponent<platform::Button>();
  // Click is called directly with no frame in between, closer together than a player could tap.
  yes->Click();
  yes->Click();
  yes->Click();
  RunSeconds(0.25);
  EXPECT_EQ(ads_->requests, 1);
  ads_->Pay();
  // Another payout of the same offer (a second request that got through before the first paid).
  EXPECT_FALSE(GetCoinPanel::GrantVideoCoins());
  RunFrames(3);
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(AdsEvents(), 1);
}

TEST_F(GetCoinPanelTest, AnUnfilledOrCancelledVideoGivesNothingAndTheWindowStays) {
  // In the first pass the service refuses and keeps no handler; in the second it accepts the
  // request and Cancel drops it. Neither may store "AdsTime", or the player would sit out a
  // cooldown for coins that never came.
  for (const bool filled : {false, true}) {
    SCOPED_TRACE(filled ? "cancelled" : "no video");
    ads_->available = filled;
    const int before = Coins();
    GetCoinPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Press(At(panel, "bg/YesButton"));
    ads_->Cancel();
    RunFrames(3);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(IsOpen("GetCoinPanel"));
    EXPECT_FALSE(PrefsStore::Instance().HasKey("AdsTime"));
    EXPECT_EQ(AdsEvents(), 0);
    // Closed so that the second pass starts with a newly opened window.
    PanelController::Instance().Close("GetCoinPanel");
    RunFrames(3);
  }
}

TEST_F(GetCoinPanelTest, ReopenedDuringTheCooldownItCountsDownBehindTheMaskAndOffersAgainAtTheEnd) {
  GetCoinPanel* panel = Open();
  Press(At(panel, "bg/YesButton"));
  ads_->Pay();
  RunFrames(3);
  // Ten of the 300 seconds go by with the window closed, which leaves 290 s, shown as 00:04:50.
  MoveClock(seconds(10));

  panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(TextAt(panel, "bg/TimeContent/Time"), "00:04:50");
  EXPECT_TRUE(At(panel, "bg/Mask")->activeSelf());
  EXPECT_TRUE(At(panel, "bg/TimeContent")->activeSelf());
  // A tap that gets past the mask asks for nothing.
  At(panel, "bg/YesButton")->GetComponent<platform::Button>()->Click();
  RunSeconds(0.25);
  EXPECT_EQ(ads_->requests, 1);

  MoveClock(seconds(1));
  RunSeconds(1.0);
  EXPECT_EQ(TextAt(panel, "bg/TimeContent/Time"), "00:04:49");
  // 10 + 1 + 289 is exactly 300, so the offer must be back at the boundary itself and not one
  // second later.
  MoveClock(seconds(289));
  RunSeconds(1.0);
  EXPECT_EQ(TextAt(panel, "bg/TimeContent/Time"), "00:00:00");
  EXPECT_FALSE(At(panel, "bg/Mask")->activeSelf());
  EXPECT_FALSE(At(panel, "bg/TimeContent")->activeSelf());
  Press(At(panel, "bg/YesButton"));
  EXPECT_EQ(ads_->requests, 2);
}

TEST_F(GetCoinPanelTest, TheCountdownEndsWithTheWindow) {
  // Started before opening so that the window has a wait to show. The routine count is also taken
  // before opening, so a countdown that outlived its window would keep the count above idle.
  LoginClock::StartCoinCooldown();
  const std::size_t idle = platform::Scheduler::Get().routineCount();
  GetCoinPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_GT(platform::Scheduler::Get().routineCount(), idle);
  Press(At(panel, "bg/CloseButton"));
  RunSeconds(2.0);
  EXPECT_FALSE(IsOpen("GetCoinPanel"));
  EXPECT_EQ(platform::Scheduler::Get().routineCount(), idle);
}

}  // namespace
}  // namespace atelier
