/*
 * Works once at wake: collects the graphics, takes each out of hit-testing and counts it. Graphics
 * added later keep their own setting.
 */
#include "effects/change_all_particles_to_ui_particle.h"

#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/graphic.h"

namespace atelier {

void ChangeAllParticlesToUIParticle::Awake() {
  SetWantsUpdate(false);
  std::vector<platform::Graphic*> graphics;
  node()->GetComponentsInChildren<platform::Graphic>(graphics);
  for (platform::Graphic* graphic : graphics) {
    graphic->SetRaycastTarget(false);
    ++changed_;
  }
}

}  // namespace atelier
