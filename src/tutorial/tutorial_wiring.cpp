#include "tutorial/tutorial_wiring.h"

#include "tutorial/guide.h"

namespace atelier {

void WireTutorial() {
  RegisterGuideComponents();
}

}  // namespace atelier
