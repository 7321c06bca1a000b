// Critically damped spring smoothing towards a target: the value eases in and settles without
// overshooting. `velocity` carries over from frame to frame; a frame of no time changes nothing.
// Used by elastic scroll views and the tutorial mask's hole.
#pragma once

namespace platform {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace platform
