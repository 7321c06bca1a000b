// The keys the engine knows, by our own names rather than a backend's. A backend maps its key
// codes onto these (keys it has no name for are not delivered); scripts name them as the README's
// `key NAME` does ("Escape", "Return", "Backspace", "A", "F5"), without regard to case.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// clang-format off
enum class Key : std::uint8_t {
  Unknown,
  // Letters, digits and function keys are contiguous, in order, so backends can map them by offset.
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Return, KeypadEnter, Escape, Backspace, Tab, Space, Delete, Insert,
  Home, End, PageUp, PageDown, Left, Right, Up, Down,
};
// clang-format on

// The key's name ("Return", "Keypad Enter", "A", "7", "F5"); "" for Unknown.
std::string_view KeyName(Key key);
// The key named `name`, in any case; Unknown for a name no key has.
Key KeyFromName(std::string_view name);

}  // namespace platform
