// A push button: onClick runs when the pointer is pressed and released on it without dragging
// away, while the button is interactable (its own flag and every canvas group above it).
//
// Click gate: while the gate is closed clicks are ignored. Handlers that run their action later
// (after a press animation) close it for that time so that a quick double tap cannot start the
// action twice; see press_effect.h.
//
// Click feedback: one function the game installs runs for every click of every button, before its
// onClick (the game's tap sound).
#pragma once

#include <functional>

#include "platform/ui/selectable.h"
#include "platform/ui/signal.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Signal<> onClick;

  bool clickGateClosed() const { return gateClosed_; }
  void SetClickGate(bool closed) { gateClosed_ = closed; }

  // A click from code (scripts, shortcuts): the same checks as a pointer click.
  // Returns whether onClick ran.
  bool Click();

  // Runs for every click of any button from now on; an empty function removes it.
  static void SetClickFeedback(std::function<void()> feedback);

  void OnPointerClick(PointerEventData& event) override;
  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;

 private:
  bool gateClosed_ = false;
};

}  // namespace platform
