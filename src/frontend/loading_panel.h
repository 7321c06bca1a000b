// The loading screen the panel framework shows while a heavy panel is built behind it: one of
// the room backgrounds at random, one of its decorations, and a bar climbing to the target it is
// opened with (the framework passes 1.0).
//
//   PanelController::Instance().Open(PanelId::LoadingPanel, {1.0f});
#pragma once

#include "core/panel_base.h"

namespace platform {
class Slider;
}

namespace atelier {

class LoadingPanel : public PanelBase {
 public:
  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelParams& para) override;

  platform::Slider* slider() const { return slider_; }
  // The background sprite number picked, 0 before Inited.
  int backgroundId() const { return backgroundId_; }

 private:
  platform::Routine Climb(float target);
  void PickBackground();

  platform::Slider* slider_ = nullptr;
  int backgroundId_ = 0;
  platform::RoutineHandle climb_;
};

}  // namespace atelier
