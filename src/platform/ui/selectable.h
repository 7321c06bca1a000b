// Base of the widgets the player operates (buttons, toggles, sliders, input fields): whether it
// responds at all, which takes its own flag, its enabled state, an active node and every
// canvas group above it into account, and whether a pointer is holding it down right now.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);

  // Interactable, active and enabled, and no canvas group above has interaction turned off.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

 protected:
  void OnDisable() override;
  void CopySelectableTo(Selectable& other) const;
  // Whether a world point lies inside this node's rect (rotation and scale included).
  bool Contains(Vec2 world) const;

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace platform
