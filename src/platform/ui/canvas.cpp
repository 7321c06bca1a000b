/*
 * Walks up the parent chain to find the outermost enabled canvas; the component holds no settings,
 * so a clone is simply a new one.
 */
#include "platform/ui/canvas.h"

#include <typeinfo>

#include "platform/scene/node.h"

namespace platform {

Canvas* Canvas::RootOf(const Node* node) {
  Canvas* found = nullptr;
  for (const Node* n = node; n; n = n->parent()) {
    // No early exit: a match found higher up replaces the lower one.
    if (auto* c = n->GetComponent<Canvas>(); c && c->enabled()) found = c;
  }
  return found;
}

void Canvas::Awake() {
  if (typeid(*this) == typeid(Canvas)) SetWantsUpdate(false);
}

std::unique_ptr<Component> Canvas::Clone() const {
  return std::make_unique<Canvas>();
}

}  // namespace platform
