#include "tutorial/tutorial_wiring.h"

#include "core/panel_controller.h"
#include "tutorial/dress_panel_guide.h"
#include "tutorial/get_guide_reward_panel.h"
#include "tutorial/guide.h"
#include "tutorial/guide_reward_panel.h"

namespace atelier {

void WireTutorial() {
  RegisterGuideComponents();
  WireDressPanelGuide();
  // The evaluation opens the gift by name while the tutorial runs.
  PanelController::RegisterPanelType<GuideRewardPanel>();
  PanelController::RegisterPanelType<GetGuideRewardPanel>();
}

}  // namespace atelier
