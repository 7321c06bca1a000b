#include "frontend/frontend_wiring.h"

#include "core/launch_steps.h"
#include "core/panel_controller.h"
#include "frontend/loading_panel.h"
#include "frontend/open_ani_panel.h"
#include "frontend/opening_animator.h"
#include "frontend/start_panel.h"

namespace atelier {

void WireFrontend(LaunchSteps& steps) {
  PanelController::RegisterPanelType<StartPanel>();
  PanelController::RegisterPanelType<LoadingPanel>();
  PanelController::RegisterPanelType<OpenAniPanel>();
  RegisterOpeningAnimatorComponent();
  steps.OpenStartPanel = [] { PanelController::Instance().Open<StartPanel>(); };
}

}  // namespace atelier
