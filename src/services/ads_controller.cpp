/*
 * Keeps one ads implementation together with its host bridge, and turns video events into playing
 * flags for the host or a toast for the player. Init has to come first, because the bridge exists
 * only after it; until then a playing flag just goes to the log.
 */
#include "services/ads_controller.h"

#include <string>
#include <utility>

#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "platform/log.h"

namespace atelier {

namespace {
constexpr int kNoVideoTextId = 10033;
}

void AdsController::Init(std::unique_ptr<IAds> ads) {
  // A null argument leaves the slot open, so a later call can still install an implementation.
  if (AdsInstance != nullptr || ads == nullptr) return;
  AdsInstance = std::move(ads);
  AdsInstance->InitAds();
  bridge = std::make_unique<DesktopAppBridge>(std::string(DesktopAppBridge::kApplicationId) +
                                              DesktopAppBridge::kClassSuffix);
}

void AdsController::PlayingAds(bool playing) {
  if (bridge == nullptr) {
    platform::Log(std::string("ads: no host bridge for PlayintAds(") + (playing ? "true" : "false") + ")");
    return;
  }
  bridge->PlayintAds(playing);
}

void AdsController::ShowLoading(const std::string&) {
  // The toast needs the panel layers, so without them the log line is the only sign.
  if (!PanelController::HasInstance()) {
    platform::Log("ads: no video available (no panel layers for toast 10033)");
    return;
  }
  PanelController::Instance().Open<ToastTip>({ToastType::LangID, kNoVideoTextId});
}

void AdsController::OnCloseRewardVideo() {
  PlayingAds(false);
}

void AdsController::StartPlayStimulate(const std::string&) {}
void AdsController::PlaySucceed(const std::string&) {}
void AdsController::OnClickRewardVideo() {}

}  // namespace atelier
