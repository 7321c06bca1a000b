/*
 * Registers the guide's components first, then wires the dress panel's guide.
 */
#include "tutorial/tutorial_wiring.h"

#include "tutorial/dress_panel_guide.h"
#include "tutorial/guide.h"

namespace atelier {

void WireTutorial() {
  RegisterGuideComponents();
  WireDressPanelGuide();
}

}  // namespace atelier
