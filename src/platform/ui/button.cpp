#include "platform/ui/button.h"

namespace platform {

bool Button::Click() {
  if (!IsInteractable() || gateClosed_) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData& event) {
  // A release outside the button (the finger slid off) is no click.
  if (!Contains(event.position)) return;
  if (Click()) event.used = true;
}

std::unique_ptr<Component> Button::Clone() const {
  auto copy = std::make_unique<Button>();
  CopySelectableTo(*copy);
  return copy;
}

}  // namespace platform
