// Rewarded videos over our video service. Only the latest request can pay out, and it pays out
// at most once: its reward handler is unsubscribed when the next request comes and as soon as
// it has run.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/signal.h"
#include "services/i_ads.h"
#include "services/rewarded_video_service.h"

namespace atelier {

class NetworkAds : public IAds {
 public:
  // The video service's key for this app (eight hexadecimal digits).
  static constexpr const char* kAppKey = "1d4f7a2c";

  NetworkAds(std::string appKey, std::string rewardedInstance, std::shared_ptr<RewardedVideoService> service);
  ~NetworkAds() override;

  void InitAds() override;
  bool PlayStimulateAds(std::function<void()> action, const std::string& placement) override;

  RewardedVideoService& service() const { return *service_; }
  // Whether a request still waits for its reward.
  bool hasPendingReward() const { return pendingReward_ != 0; }

 private:
  void DropPendingReward();

  std::string appKey_;
  std::string rewardedInstance_;
  std::shared_ptr<RewardedVideoService> service_;
  platform::ListenerHandle pendingReward_ = 0;
  platform::ListenerHandle clicked_ = 0;
  platform::ListenerHandle closed_ = 0;
};

}  // namespace atelier
