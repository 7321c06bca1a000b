/*
 * Moves a content node by its anchored position in answer to drags, wheel steps and code, and
 * measures the result in the viewport's local space. Drag and wheel handlers propose a position,
 * CalculateOffset says how far it would leave a gap at an edge, and SetContentPosition applies it
 * and notifies listeners. Step runs once per frame: during a drag it measures the velocity, and
 * afterwards it uses that velocity to glide, spring back or stop. The velocity is shared by all of
 * these paths, so a new drag or a wheel step clears it first.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/math/smooth_damp.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

// Gaps up to this size count as none, so rounding errors don't keep the spring working.
constexpr float kOffsetTolerance = 0.001f;
// Decay and spring only approach zero speed; below this many units per second the motion is cut
// off.
constexpr float kStopSpeed = 1.0f;

// Returns a reference, so loops over both axes can assign through it; 0 is x, anything else y.
float& Axis(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// Resistance past the ends while dragging: the further out, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
  // The result keeps the sign of the input and stays below the view size however far the pointer
  // goes. With a view of 400, a stretch of 100 gives (1 - 1 / 1.1375) * 400, about 48.
  if (viewSize <= 0) return 0;
  const float magnitude = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
  return overStretching < 0 ? -magnitude : magnitude;
}

}  // namespace

void ScrollRect::SetContentPath(std::string path) {
  contentRef_.SetPath(std::move(path));
}
void ScrollRect::SetViewportPath(std::string path) {
  viewportRef_.SetPath(std::move(path));
}
void ScrollRect::SetContent(Node* node) {
  contentRef_.SetNode(node);
}
void ScrollRect::SetViewport(Node* node) {
  viewportRef_.SetNode(node);
}
Node* ScrollRect::content() {
  return contentRef_.Get(node());
}

Node* ScrollRect::viewport() {
  Node* view = viewportRef_.Get(node());
  return view ? view : node();
}

Vec2 ScrollRect::ViewportLocal(Vec2 world) {
  return viewport()->WorldToLocal(world);
}

// Takes the content's four world corners into viewport space and boxes them, so a rotated or
// scaled content is measured by its extent there. Returns false, leaving the bounds unusable, when
// there is no content.
bool ScrollRect::ComputeBounds(Bounds& view, Bounds& contentBounds) {
  Node* c = content();
  Node* v = viewport();
  if (!c || !v) return false;
  const Rect viewRect = v->rect();
  view = {{viewRect.x, viewRect.y}, {viewRect.xMax(), viewRect.yMax()}};
  Vec2 corners[4];
  c->GetWorldCorners(corners);
  Vec2 low = v->WorldToLocal(corners[0]);
  Vec2 high = low;
  for (int i = 1; i < 4; ++i) {
    const Vec2 p = v->WorldToLocal(corners[i]);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  contentBounds = {low, high};
  // Content smaller than the view behaves as if it were as large, placed by its pivot.
  const Vec2 pivot = c->pivot();
  // A content 300 wide in a view of 400 has an excess of 100: with pivot 0.5 it grows by 50 on
  // both sides, with pivot 1 by 100 on the low side. Afterwards the content is never smaller than
  // the view, so hidden sizes don't turn negative beyond rounding.
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = Axis(view.size(), axis) - Axis(contentBounds.size(), axis);
    if (excess > 0) {
      Axis(contentBounds.min, axis) -= excess * Axis(pivot, axis);
      Axis(contentBounds.max, axis) += excess * (1 - Axis(pivot, axis));
    }
  }
  return true;
}

// The result is the correction to add, not the overshoot itself. With a view of 0..400 and content
// of 0..1000, a delta of 50 opens a gap at the low end and returns -50; a delta of -650 puts the
// high end at 350 and returns 50. Axes that are switched off stay zero.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) {
  Vec2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Bounds view;
  Bounds bounds;
  if (!ComputeBounds(view, bounds)) return offset;
  Vec2 min = bounds.min;
  Vec2 max = bounds.max;
  if (horizontal_) {
    min.x += delta.x;
    max.x += delta.x;
    const float maxOffset = view.max.x - max.x;
    const float minOffset = view.min.x - min.x;
    if (minOffset < -kOffsetTolerance) {
      offset.x = minOffset;
    } else if (maxOffset > kOffsetTolerance) {
      offset.x = maxOffset;
    }
  }
  if (vertical_) {
    min.y += delta.y;
    max.y += delta.y;
    const float maxOffset = view.max.y - max.y;
    const float minOffset = view.min.y - min.y;
    if (maxOffset > kOffsetTolerance) {
      offset.y = maxOffset;
    } else if (minOffset < -kOffsetTolerance) {
      offset.y = minOffset;
    }
  }
  return offset;
}

// Puts a switched-off axis back to its current value, and returns before the event when nothing
// moves, so listeners hear only of real changes.
void ScrollRect::SetContentPosition(Vec2 position) {
  Node* c = content();
  if (!c) return;
  const Vec2 current = c->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position == current) return;
  c->SetAnchoredPosition(position);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
  Node* c = content();
  if (!c || !isActiveAndEnabled()) return;
  event.used = true;
  velocity_ = {};
  dragging_ = true;
  // OnDrag works from these two start points instead of adding up small movements, so the content
  // can't drift away from the pointer.
  pointerStartLocal_ = ViewportLocal(event.position);
  contentStartPosition_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
  Node* c = content();
  if (!dragging_ || !c || !isActiveAndEnabled()) return;
  event.used = true;
  const Vec2 pointerDelta = ViewportLocal(event.position) - pointerStartLocal_;
  Vec2 position = contentStartPosition_ + pointerDelta;
  const Vec2 offset = CalculateOffset(position - c->anchoredPosition());
  // This first puts the content exactly at the edge; elastic mode then lets it out again by the
  // damped amount. Dragged 100 past the low end of a 400 view, the offset is -100 and the content
  // ends about 48 past the edge.
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    Bounds view;
    Bounds bounds;
    if (ComputeBounds(view, bounds)) {
      if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
      if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
  if (dragging_) event.used = true;
  // The velocity is left as it is: Step glides on with it from the next frame.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
  Node* c = content();
  if (!c || !isActiveAndEnabled()) return;
  event.used = true;
  Vec2 delta = event.scrollDelta;
  // A list that moves one way takes either wheel axis.
  if (vertical_ && !horizontal_) {
    // The sign flips so that a wheel turned right (x = 3) becomes y = -3, which shows what lies
    // below.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = -delta.x;
    delta.x = 0;
  } else if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = -delta.y;
    delta.y = 0;
  }
  // Wheel away (y > 0) shows what lies above: the content moves down. x > 0 shows the right.
  Vec2 position = c->anchoredPosition();
  position.x -= delta.x * scrollSensitivity_;
  position.y -= delta.y * scrollSensitivity_;
  // Wheel steps never run past the ends, not even in elastic mode: there is no finger to let go.
  if (movementType_ != MovementType::Unrestricted)
    position += CalculateOffset(position - c->anchoredPosition());
  velocity_ = {};
  SetContentPosition(position);
}

void ScrollRect::Step(float deltaTime) {
  Node* c = content();
  if (!c || deltaTime <= 0) return;
  // A zero delta asks how far the content is out of place right now.
  const Vec2 offset = CalculateOffset({0, 0});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType_ == MovementType::Elastic && Axis(offset, axis) != 0) {
        float speed = Axis(velocity_, axis);
        const float start = Axis(position, axis);
        // The target is the edge itself. The speed is handed in and stored again below, so the
        // spring continues smoothly from frame to frame and from a glide.
        Axis(position, axis) = SmoothDamp(start, start + Axis(offset, axis), speed, elasticity_, deltaTime);
        if (std::fabs(speed) < kStopSpeed) speed = 0;
        Axis(velocity_, axis) = speed;
      } else if (inertia_) {
        float& speed = Axis(velocity_, axis);
        // Raising the rate to the elapsed time makes the decay independent of the frame rate: at
        // 0.135, a speed of 1000 falls to 135 after one second, in however many steps.
        speed *= std::pow(decelerationRate_, deltaTime);
        if (std::fabs(speed) < kStopSpeed) speed = 0;
        Axis(position, axis) += speed * deltaTime;
      } else {
        Axis(velocity_, axis) = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) {
      // Clamped mode cuts the glide at the edge and drops the speed on that axis only, so the
      // other axis keeps moving.
      const Vec2 clamp = CalculateOffset(position - c->anchoredPosition());
      position += clamp;
      if (clamp.x != 0) velocity_.x = 0;
      if (clamp.y != 0) velocity_.y = 0;
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia_) {
    const Vec2 current = c->anchoredPosition();
    const Vec2 measured = havePrevious_ ? (current - previousPosition_) / deltaTime : Vec2{};
    // Smooths out uneven pointer movement: a frame of 0.02 s takes over a fifth of the measured
    // speed, one of 0.1 s or longer all of it.
    const float blend = std::min(1.0f, deltaTime * 10);
    velocity_ = velocity_ + (measured - velocity_) * blend;
  }
  // Recorded outside drags too, so the first frame of a drag isn't measured against an old
  // position.
  previousPosition_ = c->anchoredPosition();
  havePrevious_ = true;
}

// Divides the part hidden before the view's low edge by all that is hidden: content 1000, view 400
// and 150 hidden give 150 / 600 = 0.25. The result isn't clamped, so it leaves 0..1 while the
// content is past an end.
Vec2 ScrollRect::normalizedPosition() {
  Bounds view;
  Bounds bounds;
  if (!ComputeBounds(view, bounds)) return {};
  Vec2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
    if (hidden <= 0) {
      Axis(result, axis) = Axis(view.min, axis) > Axis(bounds.min, axis) ? 1.0f : 0.0f;
    } else {
      Axis(result, axis) = (Axis(view.min, axis) - Axis(bounds.min, axis)) / hidden;
    }
  }
  return result;
}

// Each axis that moves sends its own event, so the first one may still report the old y.
void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedAxis(0, position.x);
  SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  Node* c = content();
  Bounds view;
  Bounds bounds;
  if (!c || !ComputeBounds(view, bounds)) return;
  const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
  const float target = Axis(view.min, axis) - std::clamp(value, 0.0f, 1.0f) * hidden;
  Vec2 anchored = c->anchoredPosition();
  Axis(anchored, axis) += target - Axis(bounds.min, axis);
  Axis(velocity_, axis) = 0;
  // Code may move either axis, whatever the drag directions allow.
  if (std::fabs(Axis(anchored, axis) - Axis(c->anchoredPosition(), axis)) > 0.01f) {
    // Bypasses SetContentPosition, which would undo a move on a switched-off axis.
    c->SetAnchoredPosition(anchored);
    onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedAxis(0, x);
}
void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedAxis(1, y);
}

// An interrupted drag can't resume after enabling: OnDrag ignores events until a new OnBeginDrag.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

// Motion, drag state and listeners are not carried over.
std::unique_ptr<Component> ScrollRect::Clone() const {
  auto copy = std::make_unique<ScrollRect>();
  if (!contentRef_.path().empty()) copy->contentRef_.SetPath(contentRef_.path());
  if (!viewportRef_.path().empty()) copy->viewportRef_.SetPath(viewportRef_.path());
  copy->horizontal_ = horizontal_;
  copy->vertical_ = vertical_;
  copy->movementType_ = movementType_;
  copy->elasticity_ = elasticity_;
  copy->inertia_ = inertia_;
  copy->decelerationRate_ = decelerationRate_;
  copy->scrollSensitivity_ = scrollSensitivity_;
  return copy;
}

}  // namespace platform
