// Pointer event data and the handler interfaces a component implements to receive pointer
// and keyboard events from the event system. Pointer events go to the topmost raycast target
// under the pointer, or to the nearest ancestor with a component that handles them.
#pragma once

#include "platform/input/input_event.h"
#include "platform/math/geometry.h"

namespace platform {

class Node;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;              // World position now.
  Vec2 pressPosition;         // World position at press.
  Vec2 delta;                 // Movement since the last event.
  Vec2 scrollDelta;           // Wheel delta (scroll events).
  Node* pressNode = nullptr;  // Node whose handler took the press.
  bool dragging = false;
  bool used = false;  // Set by a handler that consumed the event (for the code that sent it).
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};
// Press and release on the same handler without a drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& event) = 0;
};

// Can hold the event system's selection (keyboard focus). A press on anything that is not the
// selected node (or below it) clears the selection; a widget selects itself, usually in
// OnPointerDown, with EventSystem::Get().SetSelected(node()).
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

// Whether a key handler acted on a key. A key no handler of the selection used goes on to the
// focus navigator (Tab, arrows, Return, Escape: see focus_navigator.h), so a screen's own keys
// win over the generic ones only where the screen uses them.
enum class KeyUse { Ignored, Used };

// Keyboard input for the selected node (input fields, a screen's own keys).
class IKeyboardHandler {
 public:
  virtual ~IKeyboardHandler() = default;
  virtual KeyUse OnKeyDown(const KeyDown& /*event*/) { return KeyUse::Ignored; }
  virtual void OnTextInput(const TextInput& /*event*/) {}
  virtual void OnTextEditing(const TextEditing& /*event*/) {}
};

}  // namespace platform
