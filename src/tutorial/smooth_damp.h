// Critically damped spring smoothing towards a target: the value eases in and settles without
// overshooting. `velocity` carries over from frame to frame.
#pragma once

namespace atelier {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace atelier
