/*
 * Tracks whether a widget may respond and whether it is held down. A press counts only while the
 * widget is interactable, but a release always clears it.
 */
#include "platform/ui/selectable.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"

namespace platform {

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  // Switching off ends a press under way, so the widget doesn't still count as held when switched
  // on again.
  if (!on) pressed_ = false;
  Scene::Get().MarkDirty();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && GroupsAllowInteraction(node());
}

void Selectable::OnPointerDown(PointerEventData& /*event*/) {
  if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& /*event*/) {
  pressed_ = false;
}

void Selectable::OnDisable() {
  pressed_ = false;
}

void Selectable::CopySelectableTo(Selectable& other) const {
  other.interactable_ = interactable_;
}

bool Selectable::Contains(Vec2 world) const {
  if (!node()) return false;
  return node()->rect().Contains(node()->WorldToLocal(world));
}

}  // namespace platform
