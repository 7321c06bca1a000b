/*
 * Stores the settings of the text effects and marks the scene dirty whenever a setter runs;
 * cloning goes through one shared copy helper.
 */
#include "platform/ui/outline.h"

#include "platform/scene/scene.h"

namespace platform {

void Shadow::SetEffectColor(Color color) {
  effectColor_ = color;
  Scene::Get().MarkDirty();
}

void Shadow::SetEffectDistance(Vec2 distance) {
  effectDistance_ = distance;
  Scene::Get().MarkDirty();
}

void Shadow::SetUseGraphicAlpha(bool on) {
  useGraphicAlpha_ = on;
  Scene::Get().MarkDirty();
}

void Shadow::CopyTo(Shadow& other) const {
  other.effectColor_ = effectColor_;
  other.effectDistance_ = effectDistance_;
  other.useGraphicAlpha_ = useGraphicAlpha_;
}

std::unique_ptr<Component> Shadow::Clone() const {
  auto copy = std::make_unique<Shadow>();
  CopyTo(*copy);
  return copy;
}

// Mirrors the distance over both axes, which gives four diagonal corners: the default (1, -1)
// yields (1, -1), (1, 1), (-1, -1) and (-1, 1). Any index above 2 gets the last one.
Vec2 Outline::copyOffset(int index) const {
  const Vec2 d = effectDistance_;
  switch (index) {
    case 0:
      return {d.x, d.y};
    case 1:
      return {d.x, -d.y};
    case 2:
      return {-d.x, d.y};
    default:
      return {-d.x, -d.y};
  }
}

std::unique_ptr<Component> Outline::Clone() const {
  auto copy = std::make_unique<Outline>();
  CopyTo(*copy);
  return copy;
}

}  // namespace platform
