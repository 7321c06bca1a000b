// How game code asks for a rewarded video. The one implementation in use is held by
// AdsController:
//   AdsController::Instance().AdsInstance->PlayStimulateAds([] { GrantCoins(); }, "");
// True: a video is showing, and the action runs at most once, when that video pays out, and
// only if no later request replaced it. False: no video was available, the "no video" toast has
// been shown, and the caller grants nothing.
#pragma once

#include <functional>
#include <string>

namespace atelier {

class IAds {
 public:
  virtual ~IAds() = default;

  virtual void InitAds() = 0;
  virtual bool PlayStimulateAds(std::function<void()> action, const std::string& placement) = 0;
  // Kept for the store builds' consent screens; nothing to show on this platform.
  virtual void JumpToPrivacyPolicyView() {}
  virtual void JumpToUserAgreementView() {}
};

}  // namespace atelier
