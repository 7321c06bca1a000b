#include "platform/ui/button.h"

#include <typeinfo>
#include <utility>

namespace platform {
namespace {

std::function<void()>& ClickFeedback() {
  static std::function<void()> feedback;
  return feedback;
}

}  // namespace

void Button::SetClickFeedback(std::function<void()> feedback) {
  ClickFeedback() = std::move(feedback);
}

void Button::Awake() {
  // A plain button only answers the pointer: an idle frame need not visit the hundreds of them
  // a screen of item cells has. A subclass with an Update of its own keeps it.
  if (typeid(*this) == typeid(Button)) SetWantsUpdate(false);
}

bool Button::Click() {
  if (!IsInteractable() || gateClosed_) return false;
  if (const std::function<void()>& feedback = ClickFeedback()) feedback();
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
