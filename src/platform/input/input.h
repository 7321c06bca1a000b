// Polled input state for code that asks "is the pointer down this frame?" instead of handling
// events. The event system feeds every input event in; the app loop calls BeginFrame() before
// dispatching a frame's events, so the "down" and "up" flags, the wheel delta and the pinch
// factor cover exactly one frame. Positions are world (screen pixels, y up).
//
// Every pointer that is down is a touch (the mouse is pointer 0), in the order they went down;
// a touch that ended stays visible with phase Ended until the next frame.
#pragma once

#include "platform/input/input_event.h"
#include "platform/math/geometry.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // Movement during this frame.
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Button 0 is pointer 0 (the left mouse button or the first finger); others are never down.
  static bool GetMouseButtonDown(int button);  // Went down this frame.
  static bool GetMouseButton(int button);      // Is down.
  static bool GetMouseButtonUp(int button);    // Went up this frame.
  static Vec2 mousePosition();                 // Last known position of pointer 0.
  static Vec2 mouseScrollDelta();              // Sum of this frame's wheel deltas.
  static int touchCount();
  static Touch GetTouch(int index);  // A default touch if `index` is out of range.
  static float pinchFactor();        // Product of this frame's pinches (1: none).
  // Game controllers plugged in now, and whether a pad button went down this frame.
  static int gamepadCount();
  static bool GetPadButtonDown(PadButton button);

  // Frame step 2, before the frame's events.
  static void BeginFrame();
  // Called by the event system for every event it dispatches.
  static void Feed(const InputEvent& event);
  // Forgets everything (tests).
  static void Reset();
};

}  // namespace platform
