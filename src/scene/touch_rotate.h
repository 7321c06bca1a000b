// Two-finger pinch scaling of the touched page element (`target`). Every frame with two touches
// down, the change of their distance / 500 (pixels) is added to the target's scale when the
// resulting x scale lies in [0.5, 1.5]; a touch that has just begun only starts the measure. A
// mirrored element (negative x scale) is never changed. Pinching never rotates.
//
// The desktop's pinches (ctrl+wheel, the touch pad's gesture) arrive as pinch events with a
// factor; over the target's page they multiply its scale under the same limits.
#pragma once

#include <cstddef>

#include "core/mono_singleton.h"
#include "platform/input/input.h"
#include "platform/math/geometry.h"

namespace atelier {

class TouchRotate : public MonoSingleton<TouchRotate> {
 public:
  static constexpr float kPixelsPerUnit = 500.0f;
  static constexpr float kMinScale = 0.5f;
  static constexpr float kMaxScale = 1.5f;

  platform::Node* target = nullptr;

  // The scale after a pinch of `delta` units (or the same scale when refused).
  static platform::Vec2 PinchStep(platform::Vec2 scale, float delta);
  // A pinch event's factor applied under the same limits.
  void ApplyPinchFactor(platform::Vec2 centre, float factor);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update(float deltaTime) override;

 private:
  platform::Touch lastTouches_[2];
  std::size_t pinchListener_ = 0;
  bool changed_ = false;  // The target's scale changed since the last page note.
  bool pinchedThisFrame_ = false;
};

}  // namespace atelier
