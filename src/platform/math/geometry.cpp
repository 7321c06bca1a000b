/*
 * Builds 2D affine transforms from translation, rotation and scale, and inverts them.
 */
#include "platform/math/geometry.h"

#include <numbers>

namespace platform {

Affine Affine::Inverse() const {
  const float det = a * d - b * c;
  // A singular matrix yields all zeros, which sends every point to the origin.
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  const float inv = 1.0f / det;
  Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // Uses the inverted linear part, so r.a to r.d must be set first.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine Affine::TRS(Vec2 translation, float rotationDegrees, Vec2 scale) {
  const float rad = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(rad);
  const float sn = std::sin(rad);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

}  // namespace platform
