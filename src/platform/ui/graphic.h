// Base of every drawable widget: a colour tint, whether it catches pointer rays, and how it
// turns itself into quads. Images, texts and game-specific drawables derive from it.
#pragma once

#include "platform/math/geometry.h"
#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

namespace platform {

// What a graphic needs to emit its geometry.
struct DrawContext {
  DrawList& list;
  float alpha = 1.0f;    // Product of the canvas-group alphas above the node.
  int deviceHeight = 0;  // To flip world y (up) into device y (down).
  // World point to device pixel.
  Vec2 ToDevice(Vec2 world) const { return {world.x, static_cast<float>(deviceHeight) - world.y}; }
};

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color);
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha);

  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // Adds this graphic's quads to the draw list.
  virtual void Populate(DrawContext& context) = 0;
  // Whether a pointer at `world` hits this graphic (default: inside the node's rect).
  virtual bool HitTest(Vec2 world) const;

 protected:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace platform
