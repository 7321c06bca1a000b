// Put on the root of a particle effect: its particles draw inside the UI canvas and never take
// touches. Our particles are UI images already (moved and faded by tweens), so when the node
// wakes this switches off hit-testing of every graphic in its node and active descendants.
#pragma once

#include "platform/scene/component.h"

namespace atelier {

class ChangeAllParticlesToUIParticle : public platform::Component {
 public:
  // Graphics whose hit-testing was switched off when the node woke.
  int changedCount() const { return changed_; }

 protected:
  void Awake() override;

 private:
  int changed_ = 0;
};

}  // namespace atelier
