// Pointer event data and the handler interfaces a component implements to receive pointer
// events from the event system. Events go to the topmost raycast target under the pointer and
// bubble up to the nearest ancestor component that handles them.
#pragma once

#include "platform/math/geometry.h"

namespace platform {

class Node;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // World position now.
  Vec2 pressPosition;  // World position at press.
  Vec2 delta;          // Movement since the last event.
  Vec2 scrollDelta;    // Wheel delta (scroll events).
  Node* pressNode = nullptr;  // Node whose handler took the press.
  bool dragging = false;
  bool used = false;  // A handler may set it to stop bubbling.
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

}  // namespace platform
