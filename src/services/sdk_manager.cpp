/*
 * Registers the game's outside services with the launch and feeds them. WireServices must run
 * first and only stores the ad mode, adds a script command and hands the launch object its
 * callbacks, so no service is built until the launch calls its service step. From then on the
 * script command and the analytics callbacks look up the controllers' current instances on each
 * call; when one is not installed, the command fails with a message and the analytics callbacks do
 * nothing.
 */
#include "services/sdk_manager.h"

#include <chrono>
#include <exception>
#include <memory>
#include <string>

#include "core/game_lanuch.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/game_data.h"
#include "platform/log.h"
#include "platform/script/script_runner.h"
#include "services/ads_controller.h"
#include "services/analytics_controller.h"
#include "services/analytics_sdk_mgr.h"
#include "services/attribution_tracker.h"
#include "services/network_ads.h"

namespace atelier {

void SDKManager::Init() {
  // The video service receives adsMode by value here, so changing adsMode after this line does not
  // alter the service already made.
  AdsController::Instance().Init(
      std::make_unique<NetworkAds>(NetworkAds::kAppKey, "", std::make_shared<RewardedVideoService>(adsMode)));
  AttributionTracker::Instance().Init();
  AnalyticsController::Instance().Init(std::make_unique<AnalyticsSDKMgr>());
}

namespace {

// "rewarded-video": a playthrough asks for a video the way a screen does; the reward is logged.
platform::ScriptStep RequestVideoFromScript(const platform::ScriptArgs&) {
  IAds* ads = AdsController::Instance().AdsInstance.get();
  if (ads == nullptr) return platform::ScriptStep::Fail("rewarded-video: the video service is not up yet");
  const bool showing = ads->PlayStimulateAds([] { platform::Log("script: rewarded video paid out"); }, "");
  platform::Log(std::string("script: rewarded video ") + (showing ? "showing" : "not available"));
  return platform::ScriptStep::Done();
}

}  // namespace

void WireServices(GameLanuch& launch, RewardedVideoMode adsMode) {
  SDKManager::adsMode = adsMode;
  platform::ScriptRunner::RegisterCommand("rewarded-video", RequestVideoFromScript);
  launch.steps.SDKManagerInit = [] { SDKManager::Init(); };
  launch.steps.SendAnalyticsEvent = [](const std::string& eventName) {
    if (auto& analytics = AnalyticsController::Instance().analyticsInstance) analytics->EventTrack(eventName);
  };
  launch.steps.SendExitUserProperties = SendExitUserProperties;
}

void SendExitUserProperties() {
  // The cast gives null both when no analytics is installed and when the installed one is of
  // another type, so only AnalyticsSDKMgr gets these properties.
  auto* analytics = dynamic_cast<AnalyticsSDKMgr*>(AnalyticsController::Instance().analyticsInstance.get());
  if (analytics == nullptr) return;

  // Each value is read once before anything is sent, so both services receive the same counts and
  // the same exit time.
  EventTempData& counters = EventTempData::Instance();
  const int stimulateAds = counters.StimulateAdsNum();
  const int insertAds = counters.IntsertAdsNum();
  const int singleUnlock = counters.SingleUnlockNum();
  const auto exitTime = std::chrono::system_clock::now();
  const int unlockedLevels = DistinctUnlockedLevelCount(CommonData::Instance().GameData().GetUnLockLevel());

  if (EventAnalyticsService* eventAnalytics = analytics->eventAnalytics()) {
    eventAnalytics->Set("StimulateAdsNum", stimulateAds);
    eventAnalytics->Set("IntsertAdsNum", insertAds);
    eventAnalytics->Set("SingleUnlockNum", singleUnlock);
    eventAnalytics->Set("ExitGameData", exitTime);
    eventAnalytics->Set("UnLockLevel", unlockedLevels);
  }
  // An exception here skips the remaining user properties but is logged instead of reaching the
  // caller; the values set on the event service above have already been handed over.
  try {
    AnalyticsService& service = analytics->analytics();
    service.SetUserProperty("StimulateAdsNum", std::to_string(stimulateAds));
    service.SetUserProperty("IntsertAdsNum", std::to_string(insertAds));
    service.SetUserProperty("SingleUnlockNum", std::to_string(singleUnlock));
    service.SetUserProperty("ExitGameData", FormatDateTimeText(exitTime));
    service.SetUserProperty("UnLockLevel", std::to_string(unlockedLevels));
  } catch (const std::exception& error) {
    platform::Log(std::string("analytics: exit user properties failed: ") + error.what());
  }
}

}  // namespace atelier
