// Brings the platform services up at start-up, in this order: rewarded videos (AdsController
// with NetworkAds over our video service), the attribution tracker, analytics
// (AnalyticsController with AnalyticsSDKMgr).
#pragma once

#include "services/rewarded_video_service.h"

namespace atelier {

class GameLanuch;

class SDKManager {
 public:
  // How our video service behaves (atelier --ads); set before the launch reaches Init.
  static inline RewardedVideoMode adsMode = RewardedVideoMode::Fill;

  static void Init();
};

// Connects the services to the launch object: the service step of the launch, the first-game
// event, and the exit user properties sent on focus loss. Also gives playthrough scripts the
// command "rewarded-video", which requests a video as a screen would.
void WireServices(GameLanuch& launch, RewardedVideoMode adsMode);

// The exit user properties of a focus loss: the ad counters, the exit time and the number of
// unlocked levels, to both analytics services. Nothing while no analytics is installed.
void SendExitUserProperties();

}  // namespace atelier
