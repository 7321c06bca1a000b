// The game controllers SDL knows, as engine input: each controller plugged in (or there at start)
// is opened and announced as PadConnected, its buttons and d-pad arrive as PadButtonDown, and a
// tilted left stick as the d-pad direction it leans to (once per lean: it must come back towards
// the middle before the same direction counts again). A controller pulled out is closed and
// announced as PadDisconnected. The pad id is SDL's instance id for the controller.
#pragma once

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

  // Turns a controller event into input; false for any other event (left for the caller).
  bool Translate(const SDL_Event& event, BackendEvents& out);

  int connectedCount() const { return static_cast<int>(pads_.size()); }

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;
    int leanX = 0;  // -1 left, 0 middle, 1 right.
    int leanY = 0;  // -1 up, 0 middle, 1 down.
  };
  void Add(int deviceIndex, BackendEvents& out);
  void Remove(int instanceId, BackendEvents& out);
  void Lean(Pad& pad, int instanceId, bool horizontal, int value, BackendEvents& out);

  bool started_ = false;
  std::map<int, Pad> pads_;  // By instance id.
};

}  // namespace platform
