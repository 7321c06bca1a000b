/*
 * Each Update moves the node along its circle, then turns it by the same angle; without a live
 * centre only the turn happens.
 */
#include "effects/rotate_effect.h"

#include <cmath>
#include <numbers>

#include "platform/scene/node.h"

namespace atelier {

void RotateEffect::Update(float /*deltaTime*/) {
  platform::Node* self = node();
  if (self == nullptr) return;
  platform::NodePtr around = center.lock();
  if (around && around.get() != self) {
    const platform::Vec2 pivot = around->worldPosition();
    const platform::Vec2 offset = self->worldPosition() - pivot;
    // Plain rotation of the offset: with speed 90, (1, 0) becomes (0, 1), and the distance to the
    // pivot stays the same.
    const double radians = speed * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    self->SetWorldPosition(pivot + platform::Vec2{offset.x * c - offset.y * s, offset.x * s + offset.y * c});
  }
  self->SetLocalRotation(std::fmod(self->localRotation() + speed, 360.0f));
}

}  // namespace atelier
