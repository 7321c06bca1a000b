// Routes input events to widgets. A pointer press goes to the topmost raycast target under it:
// the last-drawn active graphic with raycastTarget set whose HitTest passes, whose canvas groups
// all block raycasts and whose rect masks contain the point. Each event then goes to the nearest
// node, from the hit upwards, with an enabled component implementing the handler interface.
// A click is a press and a release on the same click handler with no drag in between; a drag
// starts once the pointer moved dragThreshold pixels from the press. Wheel events go to the
// nearest IScrollHandler, pinches (and ctrl+wheel) to the pinch listeners, keys and text to the
// selected node's IKeyboardHandler components; a key none of them used goes to the focus
// navigator, and a gamepad button arrives as the key it stands for (gamepad.h). Every event also
// updates the polled Input state.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/scene/node.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class EventSystem {
 public:
  static EventSystem& Get();

  void Dispatch(const InputEvent& event);

  // The topmost raycast target at a world point (null: nothing there).
  Node* Raycast(Vec2 world);
  // Every raycast target at a world point, the topmost first.
  void RaycastAll(Vec2 world, std::vector<Node*>& hits) const;

  // The first enabled component of `node` (if active) implementing `Handler`.
  template <class Handler>
  static Handler* GetHandler(Node* node) {
    if (!node || node->isDestroyed() || !node->activeInHierarchy()) return nullptr;
    for (const auto& c : node->components()) {
      if (!c->enabled()) continue;
      if (auto* h = dynamic_cast<Handler*>(c.get())) return h;
    }
    return nullptr;
  }
  // The nearest node from `node` upwards with a `Handler`.
  template <class Handler>
  static Node* FindHandlerNode(Node* node) {
    for (Node* n = node; n; n = n->parent()) {
      if (GetHandler<Handler>(n)) return n;
    }
    return nullptr;
  }

  // Keyboard focus: the node whose IKeyboardHandler components get keys and text.
  Node* selected() const;
  void SetSelected(Node* node);  // Null clears. Calls OnDeselect / OnSelect.

  // Called with every pinch of a frame (also ctrl+wheel: factor 1.1 per wheel step).
  std::size_t AddPinchListener(std::function<void(const Pinch&)> listener);
  void RemovePinchListener(std::size_t handle);

  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // Whether a pointer is currently pressed, and the node that took its press (null if none).
  bool IsPointerDown(int pointerId) const;
  Node* pressedNode(int pointerId) const;

  // Forgets presses, drags, the selection and the listeners (tests).
  void Reset();

 private:
  EventSystem();
  struct PointerState {
    int id = 0;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vec2 pressPosition;
    Vec2 lastPosition;
    NodeWeak pressNode;  // Took the press: nearest down handler, else nearest click handler.
    NodeWeak clickNode;  // Nearest click handler at the press.
    NodeWeak dragNode;   // Nearest drag handler at the press.
  };
  PointerState& StateFor(int pointerId);
  PointerEventData MakeEvent(const PointerState& state, Vec2 position) const;
  void OnPointerDown(const PointerDown& e);
  void OnPointerMove(const PointerMove& e);
  void OnPointerUp(const PointerUp& e);
  void OnWheel(const Wheel& e);
  void OnPinch(const Pinch& e);
  void OnKey(const KeyDown& e);
  void BroadcastPinch(const Pinch& e);
  void DeselectUnless(Node* hit);

  std::vector<PointerState> pointers_;
  mutable std::vector<Node*> hits_;
  NodeWeak selected_;
  struct PinchListener {
    std::size_t handle;
    std::function<void(const Pinch&)> fn;
    bool removed = false;
  };
  std::vector<PinchListener> pinchListeners_;
  std::size_t nextPinchHandle_ = 1;
  int broadcastingPinch_ = 0;
  float dragThreshold_ = 10;
};

}  // namespace platform
