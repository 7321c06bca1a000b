// The tutorial's dimming layer: it darkens its whole rect except one hole, a circle or a
// rectangle, and catches every pointer ray except those inside the hole that land on the
// highlighted widget (or something inside it). The hole is described by the mask parameters
// below, in the local units of the full-screen canvas.
#pragma once

#include <functional>

#include "platform/math/geometry.h"
#include "platform/scene/node.h"
#include "platform/ui/graphic.h"

namespace atelier {

// The parameters the mask is drawn with (names as the tutorial writes them).
struct GuideMaskMaterial {
  float _MaskType = 0;              // 0 circle, 1 rectangle, 2 rectangle (centre only).
  float _Center[4] = {0, 0, 0, 0};  // Hole centre x, y in canvas units, then 0, 0.
  float _Silder = 0;                // Circle size: the hole's diameter.
  float _SliderX = 0;               // Rectangle half extents.
  float _SliderY = 0;
};

class GuideMaskGraphic : public platform::Graphic {
 public:
  GuideMaskGraphic();

  // A private copy of the parameters: nothing else draws with them.
  GuideMaskMaterial material;

  // The full-screen canvas the parameters are measured in (the scene root when null).
  void SetCanvas(platform::NodeWeak canvas) { canvas_ = std::move(canvas); }
  // Where clicks may pass: the hole's final shape (so a tap during the opening is not lost) and
  // the widget that may receive them. `passAll` lets every ray through (a step without target).
  struct PassRule {
    float maskType = 0;
    platform::Vec2 center;       // Canvas units.
    float radius = 0;            // Circle.
    platform::Vec2 halfExtents;  // Rectangle.
    platform::NodeWeak target;   // Empty: nothing passes.
    bool passAll = false;
    bool passOnTarget = false;  // Taps on the target pass outside the hole too.
  };
  void SetPassRule(PassRule rule) { rule_ = std::move(rule); }
  const PassRule& passRule() const { return rule_; }

  // The hole as drawn now, in world units: centre and (circle) radius or (rect) half extents.
  platform::Vec2 HoleCenterWorld() const;
  float CanvasScale() const;

  void Populate(platform::DrawContext& context) override;
  // True (the ray stops here) unless the point is inside the hole and the topmost hit below the
  // mask is the target or one of its children.
  bool HitTest(platform::Vec2 world) const override;

 private:
  platform::Vec2 CanvasToWorld(platform::Vec2 local) const;
  bool InsidePassHole(platform::Vec2 world) const;
  bool TargetIsTopmostBelow(platform::Vec2 world, platform::Node* target) const;

  platform::NodeWeak canvas_;
  PassRule rule_;
  mutable bool probing_ = false;  // Our own ray below the mask is running.
};

}  // namespace atelier
