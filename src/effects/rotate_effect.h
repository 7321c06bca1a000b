// Circles its node around a centre node by a fixed angle every frame (so the angular speed
// follows the frame rate), turning the node with it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace atelier {

class RotateEffect : public platform::Component {
 public:
  platform::NodeWeak center;  // Circled around; the node only turns in place without one.
  float speed = 2.5f;         // Degrees per frame, counter-clockwise.

 protected:
  void Update(float deltaTime) override;
};

}  // namespace atelier
