/*
 * Tint changes mark the scene dirty only when the colour really differs, and a hit test maps the
 * world point back into the node's local space before checking the rect.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace platform {

void Graphic::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  Scene::Get().MarkDirty();
}

void Graphic::SetAlpha(float alpha) {
  SetColor(color_.WithAlpha(alpha));
}

bool Graphic::HitTest(Vec2 world) const {
  const Node* n = node();
  if (!n) return false;
  const Affine m = n->localToWorld();
  if (m.a * m.d - m.b * m.c == 0) return false;  // Flattened: covers no area.
  return n->rect().Contains(m.Inverse().Apply(world));
}

}  // namespace platform
