/*
 * Drives a rewarded video from the request, through AdsController and NetworkAds to a
 * RewardedVideoService, and back through the service's reward event. Each fixture test calls
 * Install first, since Request dereferences AdsInstance, and then runs frames, because the video
 * counts down and pays as game time passes. Outcomes are read from the caller's counter, the two
 * stored counts, the calls recorded by the bridge and the toast. A request that shows a video is
 * counted at once as stored, while the paid count moves only with the reward.
 */
#include "services/network_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "data/event_temp_data.h"
#include "data/prefs_store.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ads_controller.h"
#include "services_fixture.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunFrames;
using testsupport::RunSeconds;

class NetworkAdsTest : public testing::ServicesTest {
 protected:
  // Installs NetworkAds over a video service in `mode`, as start-up does.
  NetworkAds& Install(RewardedVideoMode mode) {
    service_ = std::make_shared<RewardedVideoService>(mode);
    // Init keeps the first implementation it was given. With one already installed, the returned
    // reference would be that older object, while service_ would point at a new service nobody
    // uses.
    AdsController::Instance().Init(std::make_unique<NetworkAds>(NetworkAds::kAppKey, "", service_));
    return static_cast<NetworkAds&>(*AdsController::Instance().AdsInstance);
  }
  bool Request(int* rewards) {
    // The counter is captured by pointer because the action runs in a later frame, so the caller's
    // int must outlive the video. The returned bool says whether a video started, not whether it
    // paid.
    return AdsController::Instance().AdsInstance->PlayStimulateAds([rewards] { ++*rewards; }, "");
  }
  static std::vector<bool> BridgeCalls() { return AdsController::Instance().bridge->playingCalls(); }
  static int StoredVideos() { return EventTempData::Instance().StimulateAdsNum(); }
  static int PaidVideos() { return PrefsStore::Instance().GetInt("rewardAdsCount", 0); }
  static const ToastTip* Toast() { return PanelController::Instance().Get<ToastTip>(); }

  std::shared_ptr<RewardedVideoService> service_;
};

struct ModeCase {
  RewardedVideoMode mode;
  bool shows;       // PlayStimulateAds returns true.
  int rewards;      // Times the action ran once everything settled.
  int framesToEnd;  // Upper bound of frames until the overlay is gone.
};

// The frame bounds assume 60 frames per second: Fill needs its 5-second countdown, 5 * 60 + 2 =
// 302 frames, and Cancel about one second, 62 frames.
TEST_F(NetworkAdsTest, EveryModeRunsTheRewardExactlyOnceOrNotAtAll) {
  const ModeCase cases[] = {
      {RewardedVideoMode::Fill, true, 1, 5 * 60 + 2},
      {RewardedVideoMode::Instant, true, 1, 2},
      {RewardedVideoMode::Cancel, true, 0, 60 + 2},
      {RewardedVideoMode::NoFill, false, 0, 0},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // A new controller is needed for each mode, as Init would otherwise ignore the second and
    // later cases. It also starts an empty list of bridge calls, which the last check of the loop
    // relies on.
    AdsController::SetInstance(nullptr);
    // The counts live in the preferences store and survive the controller, so each case has to
    // start them from zero.
    PrefsStore::Instance().DeleteKey("StimulateAdsNum");
    PrefsStore::Instance().DeleteKey("rewardAdsCount");
    Install(c.mode);
    int rewards = 0;
    EXPECT_EQ(Request(&rewards), c.shows);
    EXPECT_EQ(Toast() != nullptr, !c.shows) << "toast 10033 exactly when no video is available";
    EXPECT_EQ(rewards, 0) << "nothing is paid before the video has played";
    RunFrames(c.framesToEnd);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_FALSE(service_->isShowing());
    RunFrames(10 * 60);  // Nothing arrives later either.
    EXPECT_EQ(rewards, c.rewards);
    // A cancelled video counts here too: Cancel leaves StoredVideos at 1 and PaidVideos at 0.
    EXPECT_EQ(StoredVideos(), c.shows ? 1 : 0);
    EXPECT_EQ(PaidVideos(), c.rewards);
    // A shown video reports true when it starts and false when it ends, paid or not. A refused
    // request reports nothing.
    EXPECT_EQ(BridgeCalls(), (c.shows ? std::vector<bool>{true, false} : std::vector<bool>{}));
  }
}

TEST_F(NetworkAdsTest, FillPlaysTheFullCountdownOnTopOfEverything) {
  Install(RewardedVideoMode::Fill);
  int rewards = 0;
  ASSERT_TRUE(Request(&rewards));
  platform::Node* overlay = service_->overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(platform::Scene::Get().root()->children().back().get(), overlay) << "drawn after CanvasRoot";
  auto* countdown = overlay->Find("Countdown/Text")->GetComponent<platform::Text>();
  EXPECT_EQ(countdown->text(), "5");
  // The label shows the remaining seconds rounded up: after 1.5 s, 3.5 s remain and it reads 4;
  // after 4.5 s, 0.5 s remains and it reads 1.
  RunSeconds(1.5);
  EXPECT_EQ(countdown->text(), "4");
  RunSeconds(3.0);
  EXPECT_EQ(countdown->text(), "1");
  EXPECT_EQ(rewards, 0);
  RunSeconds(0.6);
  EXPECT_EQ(rewards, 1);
  // The reward is already paid at 5.1 s; the overlay gets one more frame to disappear.
  RunFrame();
  EXPECT_EQ(service_->overlay(), nullptr);
}

TEST_F(NetworkAdsTest, ClosingEarlyPaysNothingAndTheNextRequestStillPays) {
  Install(RewardedVideoMode::Fill);
  int first = 0;
  ASSERT_TRUE(Request(&first));
  RunSeconds(2);
  auto* close = service_->overlay()->Find("Close")->GetComponent<platform::Button>();
  ASSERT_TRUE(close->Click());
  // Two seconds before the click and six after it pass the 5-second mark, so a countdown that kept
  // running after the close would have paid by now.
  RunSeconds(6);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(BridgeCalls(), (std::vector<bool>{true, false}));

  int second = 0;
  ASSERT_TRUE(Request(&second));
  RunSeconds(5.1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // Both videos were shown, so both are stored, although only the second one paid.
  EXPECT_EQ(StoredVideos(), 2);
  EXPECT_EQ(BridgeCalls(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(NetworkAdsTest, TwoRequestsInARowOnlyTheSecondPays) {
  NetworkAds& ads = Install(RewardedVideoMode::Fill);
  int first = 0;
  int second = 0;
  ASSERT_TRUE(Request(&first));
  // The first video is still on screen: the service has none to offer, but the first
  // request's handler is dropped all the same.
  EXPECT_FALSE(Request(&second));
  EXPECT_FALSE(ads.hasPendingReward());
  // Lets the first video play to its end. Its reward event finds no handler, so neither request is
  // paid.
  RunSeconds(5.1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);

  // Two requests, the second while the service is ready again: its reward event reaches only
  // the latest handler.
  int third = 0;
  ASSERT_TRUE(Request(&third));
  // Closing ends the third request's video without a reward and makes the service ready for the
  // fourth.
  service_->CloseVideo();
  int fourth = 0;
  ASSERT_TRUE(Request(&fourth));
  // Raises the event by hand while the fourth video is still on screen, so no countdown is needed
  // to see which handler receives it.
  service_->onRewarded.Invoke("DefaultRewardedVideo");
  EXPECT_EQ(third, 0);
  EXPECT_EQ(fourth, 1);
}

TEST_F(NetworkAdsTest, ARepeatedOrLateRewardEventDoesNotPayAgain) {
  NetworkAds& ads = Install(RewardedVideoMode::Fill);
  int rewards = 0;
  ASSERT_TRUE(Request(&rewards));
  RunSeconds(5.1);
  ASSERT_EQ(rewards, 1);
  // The handler is dropped once it has run, which is what makes the two events below harmless to
  // the counter.
  EXPECT_FALSE(ads.hasPendingReward());
  service_->onRewarded.Invoke("DefaultRewardedVideo");  // Repeated.
  RunSeconds(30);
  service_->onRewarded.Invoke("DefaultRewardedVideo");  // Late.
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(PaidVideos(), 1) << "the attribution tracker counts the video once";
}

TEST_F(NetworkAdsTest, NoVideoShowsToast10033AndCountsNothing) {
  Install(RewardedVideoMode::NoFill);
  int rewards = 0;
  EXPECT_FALSE(Request(&rewards));
  ASSERT_NE(Toast(), nullptr);
  EXPECT_EQ(Toast()->message(), "No video is available right now.");
  EXPECT_EQ(StoredVideos(), 0);
  EXPECT_TRUE(BridgeCalls().empty());
  // A refused request must leave no handler behind, or this stray event would pay for a video that
  // was never shown.
  service_->onRewarded.Invoke("DefaultRewardedVideo");
  EXPECT_EQ(rewards, 0);
}

TEST_F(NetworkAdsTest, AControllerKeepsItsFirstImplementation) {
  NetworkAds& first = Install(RewardedVideoMode::Fill);
  auto otherService = std::make_shared<RewardedVideoService>(RewardedVideoMode::NoFill);
  AdsController::Instance().Init(std::make_unique<NetworkAds>("ffffffff", "", otherService));
  // Compares addresses, since both objects have the same type and only identity shows which one
  // stayed.
  EXPECT_EQ(AdsController::Instance().AdsInstance.get(), &first);
  EXPECT_EQ(service_->appKey(), NetworkAds::kAppKey);
  EXPECT_EQ(otherService->appKey(), "") << "the second one was never initialised";
  EXPECT_EQ(AdsController::Instance().bridge->className(), "com.dollatelier.game.HostBridge");
}

TEST_F(NetworkAdsTest, TheOverlayLeavingWithTheSceneCountsAsClosedEarly) {
  Install(RewardedVideoMode::Fill);
  int rewards = 0;
  ASSERT_TRUE(Request(&rewards));
  // Removes the overlay without going through its close button, so the service has to notice the
  // loss itself and still send the closing false to the bridge.
  service_->overlay()->Destroy();
  RunSeconds(6);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(service_->isShowing());
  EXPECT_EQ(BridgeCalls(), (std::vector<bool>{true, false}));
}

// Matching is case-sensitive, and an unknown or empty word gives nullopt rather than a default
// mode.
TEST(RewardedVideoModeTest, ParsesTheCommandLineWords) {
  EXPECT_EQ(ParseRewardedVideoMode("fill"), RewardedVideoMode::Fill);
  EXPECT_EQ(ParseRewardedVideoMode("nofill"), RewardedVideoMode::NoFill);
  EXPECT_EQ(ParseRewardedVideoMode("instant"), RewardedVideoMode::Instant);
  EXPECT_EQ(ParseRewardedVideoMode("cancel"), RewardedVideoMode::Cancel);
  EXPECT_EQ(ParseRewardedVideoMode("Fill"), std::nullopt);
  EXPECT_EQ(ParseRewardedVideoMode(""), std::nullopt);
}

}  // namespace
}  // namespace atelier
