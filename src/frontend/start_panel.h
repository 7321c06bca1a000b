// The title screen with the start button, opened by the launch. The start button plays the
// opening the first time, then leads to the home screen, or while the tutorial runs to the first
// level's dialogue or the level map (see ChooseStartDestination).
#pragma once

#include "core/panel_base.h"
#include "frontend/start_destination.h"

namespace atelier {

class StartPanel : public PanelBase {
 public:
  static constexpr int kStartTextId = 10155;
  // The start button answers only after this short wait.
  static constexpr float kBindDelaySeconds = 0.1f;

  void OnInit() override;
  void Inited() override;

  // What the start button does.
  void OnStart();
  // Whether the start button has been bound yet.
  bool startBound() const { return startBound_; }

 private:
  platform::Routine BindStartLater();
  bool startBound_ = false;
};

}  // namespace atelier
