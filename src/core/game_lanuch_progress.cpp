/*
 * Ties the launch progress to the overlay's bar: FindSlider looks the widget up once and
 * SetProgress passes values on to it.
 */
#include "core/game_lanuch.h"

#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/ui/slider.h"

namespace atelier {

void GameLanuch::FindSlider() {
  // Cleared first, so no earlier slider pointer survives the early return.
  loadingSlider = nullptr;
  if (startLoadingNode == nullptr) return;
  platform::Node* sliderNode = startLoadingNode->Find("Slider");
  loadingSlider = sliderNode ? sliderNode->GetComponent<platform::Slider>() : nullptr;
  if (loadingSlider == nullptr) platform::Log("launch: the start overlay has no \"Slider\" slider");
}

void GameLanuch::SetProgress(float value) {
  progress_ = value;
  // Without a slider the value is still kept for progress().
  if (loadingSlider != nullptr) loadingSlider->SetValue(value);
}

}  // namespace atelier
