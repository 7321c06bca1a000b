#include "platform/ui/rect_mask.h"

#include <typeinfo>

#include "platform/scene/node.h"

namespace platform {

bool RectMask::Contains(Vec2 world) const {
  const Node* n = node();
  return n && n->rect().Contains(n->WorldToLocal(world));
}

void RectMask::Awake() {
  if (typeid(*this) == typeid(RectMask)) SetWantsUpdate(false);
}

std::unique_ptr<Component> RectMask::Clone() const {
  return std::make_unique<RectMask>();
}

}  // namespace platform
