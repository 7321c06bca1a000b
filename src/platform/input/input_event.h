// Raw input as the backends deliver it, already converted to world coordinates
// (screen pixels, origin bottom-left, y up). Pointer id 0 is the mouse or the first finger.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/input/key.h"
#include "platform/math/geometry.h"

namespace platform {

struct PointerDown {
  int pointerId = 0;
  Vec2 position;
};
struct PointerMove {
  int pointerId = 0;
  Vec2 position;
};
struct PointerUp {
  int pointerId = 0;
  Vec2 position;
};
// Mouse wheel: positive y scrolls content up (away from the user).
struct Wheel {
  Vec2 position;
  Vec2 delta;
  bool ctrl = false;  // Ctrl+wheel is the desktop's pinch.
};
// Two-finger pinch (or ctrl+wheel): `factor` > 1 spreads, < 1 pinches, about `center`.
struct Pinch {
  Vec2 center;
  float factor = 1.0f;
};
struct KeyDown {
  Key key = Key::Unknown;
  bool ctrl = false;
  bool shift = false;
};
struct TextInput {
  std::string utf8;  // Committed text from the keyboard or the IME.
};
struct TextEditing {
  std::string utf8;  // IME composition in progress.
  int cursor = 0;
};

// clang-format off
enum class PadButton : std::uint8_t {
  A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight,
};
// clang-format on
// A gamepad button went down on pad `pad` (the backend's id for that controller).
struct PadButtonDown {
  int pad = 0;
  PadButton button = PadButton::A;
};
// A controller was plugged in (or was there at start) / pulled out.
struct PadConnected {
  int pad = 0;
  std::string name;
};
struct PadDisconnected {
  int pad = 0;
};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, Wheel, Pinch, KeyDown, TextInput,
                                TextEditing, PadButtonDown, PadConnected, PadDisconnected>;

}  // namespace platform
