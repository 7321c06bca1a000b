// The gamepad buttons the engine knows, by our own names rather than a backend's: the usual
// controller layout (A at the bottom of the face buttons, B to its right). A backend maps its
// controller buttons (and a tilted left stick, as the d-pad) onto these. Each button stands for
// a key, so every screen that answers the keyboard answers a gamepad the same way: the d-pad is
// the arrows, A is Return, B and Back are Escape, the shoulders are Shift+Tab and Tab.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/input/input_event.h"

namespace platform {

// The key a pad button stands for; nullopt for a button with no key (X, Y).
std::optional<KeyDown> KeyForPadButton(PadButton button);

// The button's name ("A", "DpadUp", "Start"); scripts name buttons this way, in any case.
std::string_view PadButtonName(PadButton button);
// The button named `name`, in any case; nullopt for a name no button has.
std::optional<PadButton> PadButtonFromName(std::string_view name);

}  // namespace platform
