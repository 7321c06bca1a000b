/*
 * Checks which events the launch and a loss of focus send to the attribution, event-analytics and
 * analytics services. The fixture builds a GameLanuch object in the scene, each test connects the
 * services with WireServices, and running six frames then completes the launch. The services write
 * to one event log, which the tests read back to compare names, values and order. IsCountry on the
 * launch object decides who receives events, so tests change it before the step they examine.
 * Installing a different analytics client only works before the launch, because the first one
 * installed is kept.
 */
#include "services/sdk_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_lanuch.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/game_data.h"
#include "data/prefs_store.h"
#include "platform/scene/scene.h"
#include "services/ads_controller.h"
#include "services/analytics_controller.h"
#include "services/analytics_sdk_mgr.h"
#include "services/attribution_tracker.h"
#include "services/network_ads.h"
#include "services_fixture.h"

namespace atelier {
namespace {

using testsupport::RunFrames;

// The launch object with the services wired in, as the start scene builds it.
class SDKManagerTest : public testing::ServicesTest {
 protected:
  // The base SetUp comes first because it starts the game, including the preferences store that
  // the flag functions below read and write.
  void SetUp() override {
    ServicesTest::SetUp();
    CommonData::SetInstance(nullptr);
    platform::NodePtr tree = platform::Node::Create("GameLanuch");
    tree->AddChild(platform::Node::Create("CanvasTips"));
    // The scene takes ownership of the tree in the next step, so only a plain pointer is kept. It
    // must be read before the move.
    launchNode_ = tree.get();
    platform::Scene::Get().root()->AddChild(std::move(tree));
    launch_ = launchNode_->AddComponent<GameLanuch>();
    launch_->steps.flags.GetBool = [](const std::string& key, bool fallback) {
      return PrefsStore::Instance().GetBool(key, fallback);
    };
    launch_->steps.flags.SetBool = [](const std::string& key, bool value) {
      PrefsStore::Instance().SetBool(key, value);
    };
    launch_->steps.flags.HasKey = [](const std::string& key) { return PrefsStore::Instance().HasKey(key); };
    // No default saves in the test data folder.
    launch_->steps.CopyDiaryPages = {};
    launch_->steps.CopyDiaryCharacters = {};
    // Left empty here; every test calls WireServices on the launch object before it runs a frame
    // or sends anything.
    launch_->steps.SDKManagerInit = {};
  }
  void TearDown() override {
    CommonData::SetInstance(nullptr);
    ServicesTest::TearDown();
  }

  platform::Node* launchNode_ = nullptr;
  GameLanuch* launch_ = nullptr;
};

TEST_F(SDKManagerTest, TheLaunchBringsUpAdsTrackerAndAnalyticsAndReportsTheFirstGameOnce) {
  WireServices(*launch_, RewardedVideoMode::NoFill);
  // Wiring alone starts nothing: the analytics instance appears only while the launch runs its
  // frames.
  EXPECT_EQ(AnalyticsController::Instance().analyticsInstance, nullptr);
  RunFrames(6);
  ASSERT_TRUE(launch_->isLaunched);

  auto* ads = dynamic_cast<NetworkAds*>(AdsController::Instance().AdsInstance.get());
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->service().mode(), RewardedVideoMode::NoFill);
  EXPECT_EQ(ads->service().appKey(), NetworkAds::kAppKey);
  EXPECT_NE(dynamic_cast<AnalyticsSDKMgr*>(AnalyticsController::Instance().analyticsInstance.get()), nullptr);
  EXPECT_TRUE(AttributionTracker::Instance().isMinuteRoutineRunning());

  // Attribution first, then analytics start-up, then the first-game report.
  std::vector<std::string> order;
  // Each log line is reduced to "service name", so one comparison covers both the set of events
  // and their order across services.
  for (const auto& line : Events())
    order.push_back(line["service"].get<std::string>() + " " + line["name"].get<std::string>());
  EXPECT_EQ(order,
            (std::vector<std::string>{"attribution day_1_start", "event-analytics Corissa",
                                      "event-analytics RegistDate", "analytics Corissa",
                                      "event-analytics Corissa_FirstGame", "analytics Corissa_FirstGame"}));
  // The fallback is true, so only a false that was really stored passes. That stored flag is what
  // keeps the first-game report from being sent again.
  EXPECT_FALSE(PrefsStore::Instance().GetBool("Event_IsFirstGame", true));
}

TEST_F(SDKManagerTest, FocusLossSendsTheExitPropertiesToBothServicesWithIsCountry) {
  WireServices(*launch_, RewardedVideoMode::Fill);
  RunFrames(6);
  EventTempData::Instance().SetStimulateAdsNum(4);
  GameData& gameData = CommonData::Instance().GameData();
  // Level 2 is set twice but counts once, so the four calls give an UnLockLevel of 3.
  for (int level : {1, 2, 2, 3}) gameData.SetUnLockLevel(level);
  const std::size_t before = Events().size();

  launch_->OnApplicationFocus(false);
  std::vector<nlohmann::ordered_json> lines = Events();
  // Drops the lines written during the launch, leaving those caused by the loss of focus: five
  // properties for each of two services, 10 in all.
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
  ASSERT_EQ(lines.size(), 10u);
  const char* names[] = {"StimulateAdsNum", "IntsertAdsNum", "SingleUnlockNum", "ExitGameData",
                         "UnLockLevel"};
  // Event-analytics receives typed numbers and analytics receives the same values as text, hence
  // the two tables. The null entry marks ExitGameData, whose value is a time and can't be fixed in
  // advance.
  const nlohmann::ordered_json typed[] = {4, 0, 0, nullptr, 3};
  const char* texts[] = {"4", "0", "0", nullptr, "3"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(names[i]);
    const auto& eventAnalytics = lines[static_cast<std::size_t>(i)];
    // The five event-analytics lines come first as a block, so the analytics line for the same
    // property is five further on: index 0 pairs with 5, and 4 with 9.
    const auto& analytics = lines[static_cast<std::size_t>(i + 5)];
    EXPECT_EQ(eventAnalytics["service"], "event-analytics");
    EXPECT_EQ(eventAnalytics["call"], "set");
    EXPECT_EQ(eventAnalytics["name"], names[i]);
    EXPECT_EQ(analytics["service"], "analytics");
    EXPECT_EQ(analytics["call"], "set_user_property");
    EXPECT_EQ(analytics["name"], names[i]);
    if (texts[i] != nullptr) {
      EXPECT_EQ(eventAnalytics["parameters"]["value"], typed[i]);
      EXPECT_EQ(analytics["parameters"]["value"], texts[i]);
    } else {
      EXPECT_TRUE(ParseDateTimeText(analytics["parameters"]["value"].get<std::string>()).has_value());
    }
  }

  // The flag is read again at each loss of focus. Once it is false, neither service receives the
  // exit properties, unlike the launch, which still reports to analytics.
  launch_->IsCountry = false;
  const std::size_t afterFirst = Events().size();
  launch_->OnApplicationFocus(false);
  EXPECT_EQ(Events().size(), afterFirst);
}

// An analytics client whose user properties fail.
class RefusingAnalyticsService : public AnalyticsService {
 public:
  void SetUserProperty(const std::string&, const std::string&) override {
    // The text "offline" reappears at the end of the log line that the next test searches for.
    throw AnalyticsServiceError("offline");
  }
};

TEST_F(SDKManagerTest, AFailingAnalyticsServiceOnFocusLossIsLoggedOnce) {
  // Installed before the launch: the launch's own analytics is then ignored.
  AnalyticsController::Instance().Init(
      std::make_unique<AnalyticsSDKMgr>(LaunchIsCountry, std::make_shared<RefusingAnalyticsService>()));
  WireServices(*launch_, RewardedVideoMode::Fill);
  RunFrames(6);
  // The launch sets a user property as well, which this client also refuses. Clearing the log
  // leaves only messages from the loss of focus to be counted.
  log_.Clear();
  const std::size_t before = Events().size();
  launch_->OnApplicationFocus(false);
  EXPECT_EQ(Events().size(), before + 5) << "the event-analytics properties are sent";
  int failures = 0;
  for (const std::string& line : log_.lines()) {
    if (line.find("analytics: exit user properties failed: offline") != std::string::npos) ++failures;
  }
  // Five properties were due but one line is logged: the failure is reported for the batch, not
  // for each property.
  EXPECT_EQ(failures, 1);
}

TEST_F(SDKManagerTest, NoUnlockedLevelCountsAsOne) {
  WireServices(*launch_, RewardedVideoMode::Fill);
  RunFrames(6);
  launch_->OnApplicationFocus(false);
  // UnLockLevel is the last property sent, so back() finds it. With no level unlocked the value is
  // 1, not 0.
  EXPECT_EQ(Calls("analytics").back(), R"(set_user_property UnLockLevel {"value":"1"})");
}

TEST_F(SDKManagerTest, BeforeStartUpEventSendersSendNothing) {
  WireServices(*launch_, RewardedVideoMode::Fill);
  // No frame has run, so the services are wired but not started. Both senders must cope with that
  // and write nothing.
  launch_->steps.SendAnalyticsEvent("LimitBonus");
  SendExitUserProperties();
  EXPECT_TRUE(Events().empty());
}

TEST_F(SDKManagerTest, WithoutIsCountryTheLaunchSendsOnlyToTheAnalyticsService) {
  // Set before any frame runs, because the launch decides during its frames which services to
  // report to.
  launch_->IsCountry = false;
  WireServices(*launch_, RewardedVideoMode::Fill);
  RunFrames(6);
  EXPECT_TRUE(Calls("event-analytics").empty());
  EXPECT_EQ(Calls("analytics"), (std::vector<std::string>{R"(set_user_property Corissa {"value":"Google"})",
                                                          "log_event Corissa_FirstGame {}"}));
}

}  // namespace
}  // namespace atelier
