// Starts and stops the platform's text input (the IME and its candidate window) for input
// fields. The work is the backend's: the engine installs its backend as the service when it
// starts. Without one (tests, tools) the host only remembers the state.
#pragma once

#include "platform/math/geometry.h"

namespace platform {

// What a backend does for text input.
class ITextInputService {
 public:
  virtual ~ITextInputService() = default;
  // Turns the IME on and places its candidate window near `area` (world space).
  virtual void StartTextInput(Rect area) = 0;
  virtual void StopTextInput() = 0;
};

class TextInputHost {
 public:
  // `area` is the field's rect in world space; the IME places its candidate window near it.
  static void Start(Rect area);
  static void Stop();
  static bool IsActive();

  // The service the host passes Start and Stop to; null for none.
  static void SetService(ITextInputService* service);
};

}  // namespace platform
