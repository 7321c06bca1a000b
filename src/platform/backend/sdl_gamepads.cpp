/*
 * Turns SDL's controller events into engine input and makes held directions repeat. Translate
 * looks pads up by SDL's instance id and drops button and stick events from ids it has not opened.
 * D-pad buttons and the left stick both go through Hold, which records when a direction is next
 * due. Repeat reads those times, so it belongs after the poll's events: a direction released in
 * that poll then no longer repeats.
 */
#include "platform/backend/sdl_gamepads.h"

#include <SDL.h>

#include <optional>

#include "platform/log.h"

namespace platform {
namespace {

// How far the stick must lean to count as a d-pad press, and how far back to count again.
constexpr int kLeanPress = 16000;
// The gap between the two limits keeps a stick trembling near one of them from pressing again and
// again.
constexpr int kLeanRelease = 8000;

std::optional<PadButton> PadButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

bool IsDirection(PadButton button) {
  return button == PadButton::DpadUp || button == PadButton::DpadDown || button == PadButton::DpadLeft ||
         button == PadButton::DpadRight;
}

}  // namespace

// Only directions enter the map, so other buttons never repeat. Pressing a held direction again
// restarts its full delay.
void SdlGamepads::Hold(Pad& pad, PadButton button, bool down) {
  if (!IsDirection(button)) return;
  if (!down) {
    pad.held.erase(button);
    return;
  }
  const std::uint32_t now = clock_ ? clock_() : SDL_GetTicks();
  pad.held[button] = now + kRepeatDelayMs;
}

void SdlGamepads::Repeat(BackendEvents& out) {
  // The signed difference taken below stays right when the 32-bit millisecond count wraps: with
  // next at 0xFFFFFFFB and now at 5 it is 10, so the repeat is due.
  const std::uint32_t now = clock_ ? clock_() : SDL_GetTicks();
  for (auto& [id, pad] : pads_) {
    for (auto& [button, next] : pad.held) {
      // One repeat per poll at most: a stalled frame does not let a burst of them through.
      if (static_cast<std::int32_t>(now - next) < 0) continue;
      out.input.push_back(PadButtonDown{id, button});
      // Counted from now, not from the missed due time: due at 1400 but polled at 1450, the next
      // repeat comes at 1550.
      next = now + kRepeatEveryMs;
    }
  }
}

bool SdlGamepads::Start(std::string* error) {
  // A second call must not start the subsystem again, since the destructor quits it only once.
  if (started_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    if (error) *error = std::string("gamepad: cannot start SDL's game controllers: ") + SDL_GetError();
    return false;
  }
  // Controllers already plugged in arrive as "added" events on the first poll.
  started_ = true;
  return true;
}

// Controllers are closed while the subsystem that owns them is still up.
SdlGamepads::~SdlGamepads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
  pads_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Add(int deviceIndex, BackendEvents& out) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    Log(std::string("gamepad: cannot open controller ") + std::to_string(deviceIndex) + ": " +
        SDL_GetError());
    return;
  }
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (pads_.count(id) != 0) {
    // SDL announces a controller present at start both at start and as added: one is enough.
    SDL_GameControllerClose(controller);
    return;
  }
  pads_[id].controller = controller;
  const char* name = SDL_GameControllerName(controller);
  out.input.push_back(PadConnected{id, name ? name : "controller"});
}

void SdlGamepads::Remove(int instanceId, BackendEvents& out) {
  auto found = pads_.find(instanceId);
  if (found == pads_.end()) return;
  SDL_GameControllerClose(found->second.controller);
  // The held directions go with the pad, so an unplugged controller stops repeating.
  pads_.erase(found);
  out.input.push_back(PadDisconnected{instanceId});
}

// Between the two limits the last lean stands: 17000 presses right, 12000 changes nothing, 7999
// releases, and only 16000 or more presses right again.
void SdlGamepads::Lean(Pad& pad, int instanceId, bool horizontal, int value, BackendEvents& out) {
  int& lean = horizontal ? pad.leanX : pad.leanY;
  auto button = [horizontal](int direction) {
    return horizontal ? (direction > 0 ? PadButton::DpadRight : PadButton::DpadLeft)
                      : (direction > 0 ? PadButton::DpadDown : PadButton::DpadUp);
  };
  if (lean != 0 && value > -kLeanRelease && value < kLeanRelease) {
    Hold(pad, button(lean), false);
    lean = 0;
    return;
  }
  const int direction = value >= kLeanPress ? 1 : value <= -kLeanPress ? -1 : 0;
  if (direction == 0 || direction == lean) return;
  // A stick thrown from one side to the other between two events skips the middle, so the old
  // direction is released here or it would go on repeating.
  if (lean != 0) Hold(pad, button(lean), false);
  lean = direction;
  Hold(pad, button(direction), true);
  out.input.push_back(PadButtonDown{instanceId, button(direction)});
}

bool SdlGamepads::Translate(const SDL_Event& event, BackendEvents& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added controller SDL puts a device index in this field, for a removed one the
      // instance id.
      Add(event.cdevice.which, out);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Remove(event.cdevice.which, out);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto found = pads_.find(event.cbutton.which);
      auto button = PadButtonFromSdl(event.cbutton.button);
      // Still reported as handled, so the caller does not look at a controller event that has no
      // use here.
      if (found == pads_.end() || !button) return true;
      const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
      Hold(found->second, *button, down);
      if (down) out.input.push_back(PadButtonDown{event.cbutton.which, *button});
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto found = pads_.find(event.caxis.which);
      if (found == pads_.end()) return true;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        Lean(found->second, found->first, true, event.caxis.value, out);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        Lean(found->second, found->first, false, event.caxis.value, out);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace platform
