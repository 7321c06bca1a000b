/*
 * Moves the edges of a background's rect by rewriting its size and anchored position together.
 * Each helper works out where its corner is now, then shifts it by the difference while the
 * opposite corner stays put.
 */
#include "core/widen_background.h"

#include "platform/scene/node.h"

namespace atelier {

namespace {

// The corners of the node's rect relative to its anchors, as rect offsets.
void SetOffsetMin(platform::Node& node, platform::Vec2 offsetMin) {
  const platform::Vec2 pivot = node.pivot();
  const platform::Vec2 size = node.sizeDelta();
  const platform::Vec2 pos = node.anchoredPosition();
  const platform::Vec2 current{pos.x - size.x * pivot.x, pos.y - size.y * pivot.y};
  const platform::Vec2 change = offsetMin - current;
  // With pivot 0.5, size 0 and position 0, an offset of -100 gives size 100 and position -50: the
  // rect spans -100 to 0.
  node.SetSizeDelta(size - change);
  node.SetAnchoredPosition({pos.x + change.x * (1 - pivot.x), pos.y + change.y * (1 - pivot.y)});
}

void SetOffsetMax(platform::Node& node, platform::Vec2 offsetMax) {
  const platform::Vec2 pivot = node.pivot();
  const platform::Vec2 size = node.sizeDelta();
  const platform::Vec2 pos = node.anchoredPosition();
  const platform::Vec2 current{pos.x + size.x * (1 - pivot.x), pos.y + size.y * (1 - pivot.y)};
  const platform::Vec2 change = offsetMax - current;
  node.SetSizeDelta(size + change);
  node.SetAnchoredPosition({pos.x + change.x * pivot.x, pos.y + change.y * pivot.y});
}

}  // namespace

void WidenBackground(platform::Node& background, float widen, float screenHeight) {
  SetOffsetMin(background, {-widen, 0});
  // Read after the first call, because moving the lower edge can change the height.
  if (background.rect().height < screenHeight) SetOffsetMax(background, {widen, screenHeight});
}

}  // namespace atelier
