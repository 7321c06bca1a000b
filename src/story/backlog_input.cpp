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

void BacklogInput::OnKeyDown(const platform::KeyDown& event) {
  if (event.ctrl || event.shift) return;
  if (event.key == platform::Key::L && onToggle) {
    onToggle();
  } else if (event.key == platform::Key::Escape && onEscape) {
    onEscape();
  }
}

}  // namespace atelier
