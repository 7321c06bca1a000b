// What a drawn component needs to emit its geometry during the scene's draw walk.
#pragma once

#include "platform/math/geometry.h"
#include "platform/render/draw_list.h"

namespace platform {

struct DrawContext {
  DrawList& list;
  float alpha = 1.0f;    // Product of the alpha groups above the node.
  int deviceHeight = 0;  // To flip world y (up) into device y (down).
  // World point to device pixel.
  Vec2 ToDevice(Vec2 world) const { return {world.x, static_cast<float>(deviceHeight) - world.y}; }
};

}  // namespace platform
