/*
 * Switches a widget group's visibility and input together through its canvas group, without
 * deactivating any node.
 */
#include "core/helper.h"

#include "platform/ui/canvas_group.h"

namespace atelier {

void Helper::SetActive(platform::CanvasGroup* group, bool on) {
  if (group == nullptr) return;
  group->SetBlocksRaycasts(on);
  group->SetInteractable(on);
  group->SetAlpha(on ? 1.0f : 0.0f);
}

}  // namespace atelier
