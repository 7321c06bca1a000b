/*
 * Draws the dimming layer as translucent triangles around a hole and decides which pointer rays it
 * stops. Populate works from `material`, the hole as it looks now, while HitTest works from
 * `rule_`, so changing one leaves the other as it was. Both turn canvas units into world units
 * through the same canvas. To learn what lies under a point, HitTest sends a second raycast,
 * during which the mask counts itself out.
 */
#include "tutorial/guide_mask_graphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"

namespace atelier {
namespace {

constexpr int kCircleSegments = 64;  // A multiple of 4: the square's corners are samples.
constexpr float kPi = 3.14159265358979f;

platform::DrawVertex MakeVertex(platform::Vec2 p, platform::Color color) {
  // Clamped, then rounded by adding 0.5 before the cast: the default alpha 0.6 gives 153.5, stored
  // as 153.
  auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {p.x, p.y, channel(color.r), channel(color.g), channel(color.b), channel(color.a), 0, 0};
}

// Quads and triangles in world units, flipped to device pixels as they are added.
class DimEmitter {
 public:
  DimEmitter(platform::DrawContext& context, platform::Color color) : context_(context), color_(color) {}

  void Rect(float x0, float y0, float x1, float y1) {
    // Empty or inverted spans are dropped, so callers can pass strips that have shrunk to nothing.
    if (x1 <= x0 || y1 <= y0) return;
    Quad({x0, y1}, {x1, y1}, {x1, y0}, {x0, y0});
  }
  void Quad(platform::Vec2 a, platform::Vec2 b, platform::Vec2 c, platform::Vec2 d) {
    const int base = static_cast<int>(vertices_.size());
    for (platform::Vec2 p : {a, b, c, d}) vertices_.push_back(MakeVertex(context_.ToDevice(p), color_));
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  }
  void Flush() {
    if (!vertices_.empty()) {
      context_.list.AddTriangles(nullptr, vertices_.data(), vertices_.size(), indices_.data(),
                                 indices_.size());
    }
  }

 private:
  platform::DrawContext& context_;
  platform::Color color_;
  std::vector<platform::DrawVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace

GuideMaskGraphic::GuideMaskGraphic() {
  color_ = platform::Color{0, 0, 0, 0.6f};
}

float GuideMaskGraphic::CanvasScale() const {
  if (platform::NodePtr canvas = canvas_.lock()) return canvas->lossyScale().x;
  return 1.0f;
}

platform::Vec2 GuideMaskGraphic::CanvasToWorld(platform::Vec2 local) const {
  if (platform::NodePtr canvas = canvas_.lock()) return canvas->LocalToWorld(local);
  return local;
}

platform::Vec2 GuideMaskGraphic::HoleCenterWorld() const {
  return CanvasToWorld({material._Center[0], material._Center[1]});
}

void GuideMaskGraphic::Populate(platform::DrawContext& context) {
  platform::Color tint = color_;
  tint.a *= context.alpha;
  if (tint.a <= 0) return;
  const platform::Rect area = node()->worldRect();
  DimEmitter emit(context, tint);
  const float scale = CanvasScale();
  const platform::Vec2 c = HoleCenterWorld();
  const float x0 = area.xMin(), y0 = area.yMin(), x1 = area.xMax(), y1 = area.yMax();

  if (material._MaskType == 0) {
    // _Silder is a diameter, hence the half: 200 at canvas scale 0.5 gives a world radius of 50.
    const float r = std::max(0.0f, material._Silder * 0.5f * scale);
    if (r <= 0) {
      emit.Rect(x0, y0, x1, y1);
      emit.Flush();
      return;
    }
    // Everything outside the hole's bounding square, clamped to the mask...
    const float sx0 = std::max(x0, c.x - r), sx1 = std::min(x1, c.x + r);
    const float sy0 = std::max(y0, c.y - r), sy1 = std::min(y1, c.y + r);
    // The hole lies wholly outside the mask, so there is nothing to cut out.
    if (sx0 >= sx1 || sy0 >= sy1) {
      emit.Rect(x0, y0, x1, y1);
      emit.Flush();
      return;
    }
    // The upper and lower strips take the full width and the side strips only the height between
    // them. Overlapping strips would blend twice and show as darker bands.
    emit.Rect(x0, sy1, x1, y1);
    emit.Rect(x0, y0, x1, sy0);
    emit.Rect(x0, sy0, sx0, sy1);
    emit.Rect(sx1, sy0, x1, sy1);
    // ...and inside it the corners between the square and the circle, as quads from each arc
    // sample to the square's edge (the square's corners fall on samples, so each edge piece is
    // straight).
    auto onSquare = [&](float angle) {
      const float cx = std::cos(angle), cy = std::sin(angle);
      // Dividing by the larger component pushes the direction out to the square: at 45 degrees
      // 0.707 / 0.707 gives the corner (r, r), at 0 degrees the edge point (r, 0).
      const float m = std::max(std::fabs(cx), std::fabs(cy));
      return platform::Vec2{c.x + r * cx / m, c.y + r * cy / m};
    };
    // A hole that overhangs the mask's edge would otherwise get corner quads outside the mask.
    auto clampToMask = [&](platform::Vec2 p) {
      return platform::Vec2{std::clamp(p.x, x0, x1), std::clamp(p.y, y0, y1)};
    };
    for (int i = 0; i < kCircleSegments; ++i) {
      // Starting at 45 degrees with steps of 5.625 puts samples 0, 16, 32 and 48 on the four
      // corners.
      const float a0 = kPi / 4 + 2 * kPi * static_cast<float>(i) / kCircleSegments;
      const float a1 = kPi / 4 + 2 * kPi * static_cast<float>(i + 1) / kCircleSegments;
      const platform::Vec2 arc0{c.x + r * std::cos(a0), c.y + r * std::sin(a0)};
      const platform::Vec2 arc1{c.x + r * std::cos(a1), c.y + r * std::sin(a1)};
      emit.Quad(clampToMask(arc0), clampToMask(onSquare(a0)), clampToMask(onSquare(a1)), clampToMask(arc1));
    }
    emit.Flush();
    return;
  }

  // Half extents already, so they are not halved as the circle's diameter is.
  const float hw = std::max(0.0f, material._SliderX * scale);
  const float hh = std::max(0.0f, material._SliderY * scale);
  // Both edges are clamped, so a hole beyond the mask shrinks to zero width or height and the four
  // strips still cover everything.
  const float hx0 = std::clamp(c.x - hw, x0, x1), hx1 = std::clamp(c.x + hw, x0, x1);
  const float hy0 = std::clamp(c.y - hh, y0, y1), hy1 = std::clamp(c.y + hh, y0, y1);
  emit.Rect(x0, hy1, x1, y1);
  emit.Rect(x0, y0, x1, hy0);
  emit.Rect(x0, hy0, hx0, hy1);
  emit.Rect(hx1, hy0, x1, hy1);
  emit.Flush();
}

bool GuideMaskGraphic::InsidePassHole(platform::Vec2 world) const {
  const float scale = CanvasScale();
  const platform::Vec2 c = CanvasToWorld(rule_.center);
  const platform::Vec2 d = world - c;
  if (rule_.maskType == 0) {
    const float r = rule_.radius * scale;
    return d.x * d.x + d.y * d.y <= r * r;
  }
  return std::fabs(d.x) <= rule_.halfExtents.x * scale && std::fabs(d.y) <= rule_.halfExtents.y * scale;
}

bool GuideMaskGraphic::TargetIsTopmostBelow(platform::Vec2 world, platform::Node* target) const {
  // Set only around the raycast: if that ray asks this mask again, HitTest answers false at once
  // instead of starting another raycast.
  probing_ = true;
  std::vector<platform::Node*> hits;
  platform::EventSystem::Get().RaycastAll(world, hits);
  probing_ = false;
  for (platform::Node* hit : hits) {
    if (hit->IsChildOf(node())) continue;  // The speech box or the frame of the mask itself.
    // The first hit outside the mask's own subtree decides, so a widget covering the target keeps
    // the tap from passing.
    return hit->IsChildOf(target);
  }
  return false;
}

bool GuideMaskGraphic::HitTest(platform::Vec2 world) const {
  if (probing_) return false;
  if (!Graphic::HitTest(world)) return false;
  if (rule_.passAll) return false;
  platform::NodePtr target = rule_.target.lock();
  // passAll was tested before this, so here a missing or destroyed target means that the mask
  // stops the ray.
  if (!target || target->isDestroyed()) return true;
  // Outside the hole a ray goes on only with passOnTarget set and the point within the target's
  // rect; it must still pass the topmost test below.
  if (!InsidePassHole(world) && !(rule_.passOnTarget && target->worldRect().Contains(world))) return true;
  return !TargetIsTopmostBelow(world, target.get());
}

}  // namespace atelier
