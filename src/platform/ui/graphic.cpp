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
  return n->rect().Contains(n->WorldToLocal(world));
}

}  // namespace platform
