// Quads for render tests: an axis-aligned rectangle in device pixels showing a whole texture.
#pragma once

#include "platform/math/geometry.h"
#include "platform/render/draw_list.h"

namespace testsupport {

inline void AddRect(platform::DrawList& list, platform::Texture* texture, float x, float y, float w, float h,
                    platform::Color color = {1, 1, 1, 1}) {
  const platform::Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  const platform::Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  list.AddQuad(texture, corners, uvs, color);
}

}  // namespace testsupport
