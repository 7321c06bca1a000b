// Holds the rewarded-video implementation in use and relays what the video service reports
// back to the host application. Installed once at start-up; later installs are ignored.
#pragma once

#include <memory>
#include <string>

#include "base/singleton.h"
#include "services/desktop_app_bridge.h"
#include "services/i_ads.h"

namespace atelier {

class AdsController : public SingleTon<AdsController> {
 public:
  // The implementation in use; null until start-up installs one.
  std::unique_ptr<IAds> AdsInstance;
  // The host application's bridge class, opened by Init.
  std::unique_ptr<DesktopAppBridge> bridge;

  // Keeps the first implementation: stores it, runs its InitAds and opens the bridge class.
  void Init(std::unique_ptr<IAds> ads);

  // Tells the host whether a video is playing.
  void PlayingAds(bool playing);
  // No video to show: toast 10033.
  void ShowLoading(const std::string& placement);
  void OnCloseRewardVideo();

  // Service notifications the game does not act on.
  void StartPlayStimulate(const std::string& placement);
  void PlaySucceed(const std::string& placement);
  void OnClickRewardVideo();
};

}  // namespace atelier
