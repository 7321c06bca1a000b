/*
 * Registers the component at once, but only stores how to open the start screen, which happens
 * when the step is called.
 */
#include "frontend/frontend_wiring.h"

#include "core/launch_steps.h"
#include "core/panel_controller.h"
#include "frontend/opening_animator.h"
#include "frontend/start_panel.h"

namespace atelier {

void WireFrontend(LaunchSteps& steps) {
  RegisterOpeningAnimatorComponent();
  steps.OpenStartPanel = [] { PanelController::Instance().Open<StartPanel>(); };
}

}  // namespace atelier
