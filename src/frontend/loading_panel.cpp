/*
 * Dresses the screen in Inited, then starts a coroutine on each OnShow that moves the bar. Climb
 * takes its values from LoadingProgress and waits a frame between them, so the bar follows the
 * frame count and not the work being loaded. A missing slider, background or sprite leaves that
 * part out without stopping the rest.
 */
#include "frontend/loading_panel.h"

#include <string>
#include <vector>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "frontend/loading_progress.h"
#include "platform/log.h"
#include "platform/time/random.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace atelier {

void LoadingPanel::OnInit() {
  panelPath = AssetsPath::LoadingPanel;
  panelOrder = PanelOrder::CanvasTips;
  cacheType = CacheType::RealTime;
}

void LoadingPanel::Inited() {
  slider_ = FindWidget<platform::Slider>("Slider");
  PickBackground();
}

void LoadingPanel::PickBackground() {
  const CommonData& common = CommonData::Instance();
  int smallest = common.GlobalInt("BGsmallID");
  int largest = common.GlobalInt("BGbigId");
  if (largest < smallest) {
    platform::Log("LoadingPanel: BGbigId " + std::to_string(largest) + " is below BGsmallID " +
                  std::to_string(smallest) + "; using BGsmallID");
    // The draw below needs at least one value, so a reversed pair shrinks to the smallest ID.
    largest = smallest;
  }
  // The upper bound is exclusive, hence the + 1: IDs 3 to 5 are drawn with Range(3, 6).
  backgroundId_ = platform::Random::Range(smallest, largest + 1);
  platform::Node* background = FindNode("BG");
  if (background == nullptr) return;
  if (auto* image = background->GetComponent<platform::Image>()) {
    ILoader* loader = LoaderManager::Instance().loader.get();
    platform::SpritePtr sprite = loader ? loader->GetABSprite(std::to_string(backgroundId_)) : nullptr;
    if (sprite) {
      image->SetSprite(sprite);
    } else {
      platform::Log("LoadingPanel: no background sprite " + std::to_string(backgroundId_));
    }
  }
  if (background->childCount() > 0) {
    // Only the picked child is switched on here; its siblings keep the state they had.
    const int shown = platform::Random::Range(0, static_cast<int>(background->childCount()));
    background->child(static_cast<std::size_t>(shown))->SetActive(true);
  }
}

void LoadingPanel::OnShow(const PanelParams& para) {
  // Without a target the bar runs up to 1.
  const float target = PanelParamReader(typeName(), para).Get<float>(0).value_or(1.0f);
  // The climb belongs to this screen: it ends with it and never touches a destroyed bar.
  if (climb_) climb_.Stop();
  climb_ = StartCoroutine(Climb(target), "LoadingPanel::Climb");
}

platform::Routine LoadingPanel::Climb(float target) {
  // The climb starts from the bar's present value, so a bar already at 1 with target 1 takes no
  // step.
  LoadingProgress progress(slider_ ? slider_->value() : 0.0f, target);
  co_await platform::WaitNextFrame{};
  while (!progress.reached()) {
    const float value = progress.Step();
    if (slider_ != nullptr) slider_->SetValue(value);
    co_await platform::WaitNextFrame{};
  }
}

}  // namespace atelier
