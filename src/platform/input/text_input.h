// Starts and stops the platform's text input (the IME and its candidate window) for input
// fields. Without a window (headless runs, tests) it only remembers the state.
#pragma once

#include "platform/math/geometry.h"

namespace platform {

class TextInputHost {
 public:
  // `area` is the field's rect in world space; the IME places its candidate window near it.
  static void Start(Rect area);
  static void Stop();
  static bool IsActive();
};

}  // namespace platform
