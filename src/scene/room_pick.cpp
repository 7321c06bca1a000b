/*
 * Finds the page element under a point by looking at picture pixels, not just rectangles.
 * PickElementAt goes through the raycast hits in order and returns the first enabled element that
 * ElementOpaqueAt accepts. That test reads the element's own image or, if it has no sprite,
 * searches its child layers. Both ways end in ImageOpaqueAt, which maps the world point to one
 * texel and compares its alpha with the threshold.
 */
#include "scene/room_pick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "scene/room_move_item.h"

namespace atelier {
namespace {

bool ImageOpaqueAt(const platform::Image& image, platform::Vec2 world) {
  if (!image.isActiveAndEnabled() || !image.sprite()) return false;
  const platform::Node& node = *image.node();
  const platform::Vec2 local = node.WorldToLocal(world);
  const platform::Rect drawn = image.DrawnRect(node.rect());
  if (drawn.width <= 0 || drawn.height <= 0 || !drawn.Contains(local)) return false;
  const platform::Sprite& sprite = *image.sprite();
  const auto& pixels = sprite.texture ? sprite.texture->pixels() : std::vector<std::uint8_t>{};
  // Also covers a sprite without a texture, so the texture can be used freely below.
  if (pixels.empty()) return true;
  const float u = (local.x - drawn.x) / drawn.width;
  const float v = (local.y - drawn.y) / drawn.height;  // From the bottom.
  const int w = sprite.texture->width();
  const int h = sprite.texture->height();
  const int px = std::clamp(int(std::floor(sprite.textureRect.x + u * sprite.textureRect.width)), 0, w - 1);
  // Rows count from the top while v counts from the bottom, hence the flip: for a 64-pixel sprite
  // at y 0, v = 0.75 gives row 16. At v = 0 the result is 64, which the clamp brings back to 63.
  const int py =
      std::clamp(int(std::floor(sprite.textureRect.y + (1 - v) * sprite.textureRect.height)), 0, h - 1);
  // Four bytes a pixel, alpha last: column 32 of row 16 at width 64 is byte 4227.
  const std::size_t at = (std::size_t(py) * std::size_t(w) + std::size_t(px)) * 4 + 3;
  return at < pixels.size() && pixels[at] > kPickAlphaThreshold;
}

// A character's layers and their overlays; the frame and handles are not part of the picture.
bool LayersOpaqueAt(const platform::Node& node, platform::Vec2 world) {
  for (const platform::NodePtr& child : node.children()) {
    if (!child->activeSelf() || child->name() == "Line" || child->name() == "Btn") continue;
    if (auto* image = child->GetComponent<platform::Image>(); image && ImageOpaqueAt(*image, world))
      return true;
    if (LayersOpaqueAt(*child, world)) return true;
  }
  return false;
}

}  // namespace

bool ElementOpaqueAt(const platform::Node& element, platform::Vec2 world) {
  // An element with its own sprite is judged by that alone; its children are not tried.
  if (auto* image = element.GetComponent<platform::Image>(); image && image->sprite()) {
    return ImageOpaqueAt(*image, world);
  }
  return LayersOpaqueAt(element, world);
}

RoomMoveItem* PickElementAt(platform::Vec2 world) {
  std::vector<platform::Node*> hits;
  platform::EventSystem::Get().RaycastAll(world, hits);
  for (platform::Node* hit : hits) {
    RoomMoveItem* item = hit->GetComponent<RoomMoveItem>();
    if (item == nullptr || !item->enabled()) continue;
    if (ElementOpaqueAt(*hit, world)) return item;
  }
  return nullptr;
}

}  // namespace atelier
