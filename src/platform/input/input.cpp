/*
 * Folds input events into one shared snapshot that the getters read. BeginFrame clears what lasts
 * a single frame and drops finished touches, then Feed adds the effect of each event as it
 * arrives. The held button, the pointer position, live touches and connected pads carry over from
 * frame to frame. Nothing here locks, so all calls belong on one thread.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace platform {
namespace {

struct InputState {
  bool buttonDown = false;
  bool buttonHeld = false;
  bool buttonUp = false;
  Vec2 mousePosition;
  Vec2 scrollDelta;
  float pinch = 1.0f;
  std::vector<Touch> touches;
  std::vector<int> pads;                  // Connected, by the backend's id.
  std::vector<PadButton> padButtonsDown;  // This frame.
};

// Created on first use and never deleted, so it stays usable while other statics are destroyed at
// exit.
InputState& SharedInputState() {
  static auto* state = new InputState();
  return *state;
}

// The pointer is only good until `touches` next grows or erases.
Touch* FindTouch(int id) {
  for (Touch& t : SharedInputState().touches) {
    if (t.fingerId == id) return &t;
  }
  return nullptr;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
  return button == 0 && SharedInputState().buttonDown;
}
bool Input::GetMouseButton(int button) {
  return button == 0 && SharedInputState().buttonHeld;
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && SharedInputState().buttonUp;
}
Vec2 Input::mousePosition() {
  return SharedInputState().mousePosition;
}
Vec2 Input::mouseScrollDelta() {
  return SharedInputState().scrollDelta;
}
int Input::touchCount() {
  return static_cast<int>(SharedInputState().touches.size());
}
float Input::pinchFactor() {
  return SharedInputState().pinch;
}
int Input::gamepadCount() {
  return static_cast<int>(SharedInputState().pads.size());
}
bool Input::GetPadButtonDown(PadButton button) {
  const auto& down = SharedInputState().padButtonsDown;
  return std::find(down.begin(), down.end(), button) != down.end();
}

Touch Input::GetTouch(int index) {
  const auto& touches = SharedInputState().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) return {};
  return touches[static_cast<std::size_t>(index)];
}

void Input::BeginFrame() {
  InputState& s = SharedInputState();
  s.buttonDown = false;
  s.buttonUp = false;
  s.scrollDelta = {};
  s.pinch = 1.0f;
  s.padButtonsDown.clear();
  // Finished touches must go before the loop below, which would otherwise turn them back into
  // Stationary ones.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void Input::Feed(const InputEvent& event) {
  InputState& s = SharedInputState();
  std::visit(
      [&s](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, PointerDown>) {
          if (e.pointerId == 0) {
            s.buttonDown = true;
            s.buttonHeld = true;
            s.mousePosition = e.position;
          }
          // An id still in the list, such as a finger lifted and pressed again within one frame,
          // reuses its entry and keeps its index.
          Touch* t = FindTouch(e.pointerId);
          if (!t) {
            s.touches.push_back({});
            t = &s.touches.back();
          }
          *t = {e.pointerId, e.position, {}, TouchPhase::Began};
        } else if constexpr (std::is_same_v<E, PointerMove>) {
          if (e.pointerId == 0) s.mousePosition = e.position;
          if (Touch* t = FindTouch(e.pointerId); t && t->phase != TouchPhase::Ended) {
            // Moves add up within a frame: x going from 10 to 14 and then to 19 gives 4 + 5 = 9.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // Began survives moves in the same frame, so polling code still sees the touch start.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
          }
        } else if constexpr (std::is_same_v<E, PointerUp>) {
          if (e.pointerId == 0) {
            // A release without a press reports nothing. A press and release in one frame leave
            // down and up both true and held false.
            s.buttonUp = s.buttonHeld || s.buttonDown;
            s.buttonHeld = false;
            s.mousePosition = e.position;
          }
          if (Touch* t = FindTouch(e.pointerId)) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = TouchPhase::Ended;
          }
        } else if constexpr (std::is_same_v<E, Wheel>) {
          if (!e.ctrl) s.scrollDelta += e.delta;
        } else if constexpr (std::is_same_v<E, Pinch>) {
          // Factors multiply, so 1.5 and then 2 give 3; a zero or negative one would spoil the
          // product and is skipped.
          if (e.factor > 0) s.pinch *= e.factor;
        } else if constexpr (std::is_same_v<E, PadButtonDown>) {
          s.padButtonsDown.push_back(e.button);
        } else if constexpr (std::is_same_v<E, PadConnected>) {
          // A repeated connect for the same id must not count the pad twice.
          if (std::find(s.pads.begin(), s.pads.end(), e.pad) == s.pads.end()) s.pads.push_back(e.pad);
        } else if constexpr (std::is_same_v<E, PadDisconnected>) {
          std::erase(s.pads, e.pad);
        }
      },
      event);
}

void Input::Reset() {
  // Connected pads are forgotten as well, so the count stays 0 until PadConnected is fed again.
  SharedInputState() = InputState{};
}

}  // namespace platform
