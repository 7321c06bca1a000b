/*
 * Turns wheel and key events into calls of whichever callbacks are set; an event counts as used
 * only when its callback is there to run.
 */
#include "story/backlog_input.h"

#include "platform/ui/event_system.h"

namespace atelier {

void BacklogInput::Focus() {
  platform::EventSystem::Get().SetSelected(node());
}

void BacklogInput::OnScroll(platform::PointerEventData& event) {
  if (event.scrollDelta.y <= 0 || !onWheelBack) return;
  event.used = true;
  onWheelBack();
}

platform::KeyUse BacklogInput::OnKeyDown(const platform::KeyDown& event) {
  // Tested before either key, so Ctrl+L or Shift+Escape triggers nothing here.
  if (event.ctrl || event.shift) return platform::KeyUse::Ignored;
  if (event.key == platform::Key::L && onToggle) {
    onToggle();
    return platform::KeyUse::Used;
  }
  if (event.key == platform::Key::Escape && onEscape) {
    onEscape();
    return platform::KeyUse::Used;
  }
  return platform::KeyUse::Ignored;
}

}  // namespace atelier
