// The press effect of the game's buttons: on each click the button shrinks to 0.9 of its scale
// in 0.1 s and grows back in 0.1 s, and only then the action runs. The button's click gate is
// closed for the whole effect, so taps during it are ignored and the action runs once.
#pragma once

#include <functional>

#include "platform/ui/button.h"

namespace platform {

inline constexpr float kPressEffectScale = 0.9f;
inline constexpr float kPressEffectHalfDuration = 0.1f;

// Adds the effect and `action` to the button's onClick. The resting scale is the button's
// horizontal scale now, at binding time.
ListenerHandle AddPressEffectListener(Button& button, std::function<void()> action);

}  // namespace platform
