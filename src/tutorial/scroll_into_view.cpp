#include "tutorial/scroll_into_view.h"

#include "platform/scene/node.h"
#include "platform/ui/scroll_rect.h"

namespace atelier {
namespace {

// The shift along one axis that puts [low, high] inside [viewLow, viewHigh]; a span larger than
// the view is aligned to its start.
float ShiftInto(float low, float high, float viewLow, float viewHigh) {
  if (high - low > viewHigh - viewLow || low < viewLow) return viewLow - low;
  if (high > viewHigh) return viewHigh - high;
  return 0;
}

void ScrollOneIntoView(platform::ScrollRect& scroll, platform::Node& node) {
  platform::Node* content = scroll.content();
  platform::Node* viewport = scroll.viewport();
  if (content == nullptr || viewport == nullptr || content->parent() == nullptr) return;
  if (!node.IsChildOf(content)) return;
  const platform::Rect target = node.worldRect();
  const platform::Rect view = viewport->worldRect();
  platform::Vec2 shift{0, 0};
  if (scroll.horizontal()) shift.x = ShiftInto(target.xMin(), target.xMax(), view.xMin(), view.xMax());
  if (scroll.vertical()) shift.y = ShiftInto(target.yMin(), target.yMax(), view.yMin(), view.yMax());
  if (shift.x == 0 && shift.y == 0) return;
  // The content moves in its parent's units.
  const platform::Node& parent = *content->parent();
  const platform::Vec2 from = parent.WorldToLocal(target.center());
  const platform::Vec2 to = parent.WorldToLocal(target.center() + shift);
  scroll.StopMovement();
  content->SetAnchoredPosition(content->anchoredPosition() + (to - from));
}

}  // namespace

void ScrollIntoView(platform::Node* node) {
  if (node == nullptr) return;
  for (platform::Node* above = node->parent(); above != nullptr; above = above->parent()) {
    if (auto* scroll = above->GetComponent<platform::ScrollRect>()) ScrollOneIntoView(*scroll, *node);
  }
}

}  // namespace atelier
