// The desktop's ways into and out of the dialogue's backlog, on a panel's root: it holds the
// keyboard focus (presses inside the panel keep it). The L key runs onToggle; Escape runs
// onEscape; a wheel step away from the user (towards earlier lines) runs onWheelBack. An unset
// action leaves its key or wheel alone.
#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace atelier {

class BacklogInput : public platform::Component,
                     public platform::IScrollHandler,
                     public platform::IKeyboardHandler,
                     public platform::ISelectHandler {
 public:
  std::function<void()> onToggle;
  std::function<void()> onEscape;
  std::function<void()> onWheelBack;

  // Takes the keyboard focus.
  void Focus();

  void OnScroll(platform::PointerEventData& event) override;
  platform::KeyUse OnKeyDown(const platform::KeyDown& event) override;
};

}  // namespace atelier
