/*
 * Connects a game request for a video with the video service, the host and the reward counters.
 * InitAds subscribes to the close event, which is what later tells the host that playing has
 * stopped, so it must run before the first request. PlayStimulateAds then subscribes the reward
 * handler, shows the video, counts it and reports it as playing.
 */
#include "services/network_ads.h"

#include <utility>

#include "data/event_temp_data.h"
#include "services/ads_controller.h"
#include "services/attribution_tracker.h"

namespace atelier {

NetworkAds::NetworkAds(std::string appKey, std::string rewardedInstance,
                       std::shared_ptr<RewardedVideoService> service)
    : appKey_(std::move(appKey)),
      rewardedInstance_(std::move(rewardedInstance)),
      service_(service ? std::move(service) : std::make_shared<RewardedVideoService>()) {}

// The service is shared and may outlive this object, while the reward handler captures this. A
// handle of 0 means not subscribed.
NetworkAds::~NetworkAds() {
  DropPendingReward();
  if (clicked_ != 0) service_->onClicked.RemoveListener(clicked_);
  if (closed_ != 0) service_->onClosed.RemoveListener(closed_);
}

void NetworkAds::InitAds() {
  service_->Init(appKey_);
  // The handle checks keep a second InitAds from subscribing twice.
  if (clicked_ == 0) clicked_ = service_->onClicked.AddListener([] {});
  if (closed_ == 0) {
    closed_ = service_->onClosed.AddListener([] { AdsController::Instance().OnCloseRewardVideo(); });
  }
}

void NetworkAds::DropPendingReward() {
  if (pendingReward_ == 0) return;
  service_->onRewarded.RemoveListener(pendingReward_);
  pendingReward_ = 0;
}

bool NetworkAds::PlayStimulateAds(std::function<void()> action, const std::string& placement) {
  // Runs before the availability check, so even a refused request cancels the reward of an earlier
  // one.
  DropPendingReward();
  if (!service_->IsRewardedVideoAvailable()) {
    AdsController::Instance().ShowLoading(placement);
    return false;
  }
  pendingReward_ = service_->onRewarded.AddListener([this, action = std::move(action)](const std::string&) {
    // A reward event repeated by the service, or arriving late, must not pay out again.
    DropPendingReward();
    AttributionTracker::Instance().WatchRewardAdsFinish();
    if (action) action();
  });
  service_->ShowRewardedVideo(placement);
  if (!rewardedInstance_.empty()) service_->LoadDemandOnlyRewardedVideo(rewardedInstance_);
  // Counts videos shown, whereas the tracker's count covers only those that paid out.
  EventTempData::Instance().SetStimulateAdsNum(EventTempData::Instance().StimulateAdsNum() + 1);
  // In RewardedVideoService even an instant video waits a frame before it ends, so this true
  // reaches the bridge before the close event's false.
  AdsController::Instance().PlayingAds(true);
  return true;
}

}  // namespace atelier
