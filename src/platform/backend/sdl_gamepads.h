// The game controllers SDL knows, as engine input: each controller plugged in (or there at start)
// is opened and announced as PadConnected, its buttons and d-pad arrive as PadButtonDown, and a
// tilted left stick as the d-pad direction it leans to (once per lean: it must come back towards
// the middle before the same direction counts again). A controller pulled out is closed and
// announced as PadDisconnected. The pad id is SDL's instance id for the controller.
//
// A d-pad direction held down (button or stick) repeats, as a held arrow key does: after
// kRepeatDelayMs, every kRepeatEveryMs, for as long as it is held.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/backend/backend.h"

union SDL_Event;
struct _SDL_GameController;

namespace platform {

class SdlGamepads {
 public:
  // Starts SDL's game controller subsystem (false, with `error` set, when it will not start).
  bool Start(std::string* error);
  ~SdlGamepads();

  static constexpr std::uint32_t kRepeatDelayMs = 400;
  static constexpr std::uint32_t kRepeatEveryMs = 100;

  // Turns a controller event into input; false for any other event (left for the caller).
  bool Translate(const SDL_Event& event, BackendEvents& out);
  // The repeats of held directions that are due now; called once per poll, after the events.
  void Repeat(BackendEvents& out);
  // The clock of the repeats, in milliseconds (SDL's ticks unless a test sets its own).
  void SetClock(std::function<std::uint32_t()> clock) { clock_ = std::move(clock); }

  int connectedCount() const { return static_cast<int>(pads_.size()); }

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;
    int leanX = 0;                            // -1 left, 0 middle, 1 right.
    int leanY = 0;                            // -1 up, 0 middle, 1 down.
    std::map<PadButton, std::uint32_t> held;  // Held directions and when each repeats next.
  };
  void Add(int deviceIndex, BackendEvents& out);
  void Remove(int instanceId, BackendEvents& out);
  void Lean(Pad& pad, int instanceId, bool horizontal, int value, BackendEvents& out);

  void Hold(Pad& pad, PadButton button, bool down);

  std::function<std::uint32_t()> clock_;
  bool started_ = false;
  std::map<int, Pad> pads_;  // By instance id.
};

}  // namespace platform
