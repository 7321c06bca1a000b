/*
 * Tests points against the mask node's rect and redraws the scene when the visibility of the
 * mask's own graphic changes.
 */
#include "platform/ui/rect_mask.h"

#include <typeinfo>

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace platform {

bool RectMask::Contains(Vec2 world) const {
  const Node* n = node();
  if (!n) return false;
  const Affine m = n->localToWorld();
  if (m.a * m.d - m.b * m.c == 0) return false;  // Flattened: covers no area.
  return n->rect().Contains(m.Inverse().Apply(world));
}

void RectMask::Awake() {
  // Only the exact type gives up per-frame updates; a derived class keeps them, since it may
  // override Update.
  if (typeid(*this) == typeid(RectMask)) SetWantsUpdate(false);
}

void RectMask::SetShowMaskGraphic(bool on) {
  if (on == showMaskGraphic_) return;
  showMaskGraphic_ = on;
  Scene::Get().MarkDirty();
}

std::unique_ptr<Component> RectMask::Clone() const {
  auto copy = std::make_unique<RectMask>();
  copy->showMaskGraphic_ = showMaskGraphic_;
  return copy;
}

}  // namespace platform
