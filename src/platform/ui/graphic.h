// Base of every drawable widget: a colour tint, whether it catches pointer rays, and how it
// turns itself into quads. Images, texts and game-specific drawables derive from it.
#pragma once

#include "platform/math/geometry.h"
#include "platform/render/draw_context.h"
#include "platform/scene/component.h"

namespace platform {

class Graphic : public Component {
 public:
  using RoleType = Graphic;
  static constexpr ComponentRole kRole = ComponentRole::Drawn;
  ComponentRole role() const final { return kRole; }

  Color color() const { return color_; }
  void SetColor(Color color);
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha);

  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // Adds this graphic's quads to the draw list.
  void Populate(DrawContext& context) override = 0;
  // Whether a pointer at `world` hits this graphic (default: inside the node's rect).
  virtual bool HitTest(Vec2 world) const;

 protected:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace platform
