/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle node.
 * Code and pointer input both end in Set, which clamps, stores, refreshes the visuals and only
 * then notifies. Node paths may be given before the nodes can be looked up, so they only mark the
 * visuals as pending until Update or Set refreshes them.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace platform {

void Slider::SetMinValue(float value) {
  minValue_ = value;
  // Brings the old value into the new range, with an event if it changes. The refresh below is
  // still needed: Set returns early for an unchanged value, though its place on the track has
  // moved.
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

// Accepts a range given in reverse. NaN has to be replaced first, because std::clamp would let it
// through.
float Slider::ClampValue(float value) const {
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  if (std::isnan(value)) value = low;
  value = std::clamp(value, low, high);
  if (wholeNumbers_) value = std::round(value);
  return value;
}

void Slider::SetValue(float value) {
  Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Slider::Set(float value, bool notify) {
  const float clamped = ClampValue(value);
  // Pending visuals are refreshed even for an unchanged value, but without an event.
  if (clamped == value_ && !visualsPending_) return;
  const bool changed = clamped != value_;
  value_ = clamped;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 2 gives -8
  // / -10 = 0.8.
  if (minValue_ == maxValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
  SetValue(minValue_ + (maxValue_ - minValue_) * value);
}

void Slider::SetFillRectPath(std::string path) {
  fillRef_.SetPath(std::move(path));
  visualsPending_ = true;
}
void Slider::SetHandleRectPath(std::string path) {
  handleRef_.SetPath(std::move(path));
  visualsPending_ = true;
}
void Slider::SetFillRect(Node* node) {
  fillRef_.SetNode(node);
  UpdateVisuals();
}
void Slider::SetHandleRect(Node* node) {
  handleRef_.SetNode(node);
  UpdateVisuals();
}
Node* Slider::fillRect() {
  return fillRef_.Get(node());
}
Node* Slider::handleRect() {
  return handleRef_.Get(node());
}

void Slider::UpdateVisuals() {
  // Leaves the pending flag as it is, so a later call can still do the work.
  if (!node()) return;
  visualsPending_ = false;
  const float n = normalizedValue();
  const float along = reversed() ? 1 - n : n;
  const auto setAxis = [this](Vec2& v, float value) { (horizontal() ? v.x : v.y) = value; };
  if (Node* fill = fillRect()) {
    Vec2 anchorMin = fill->anchorMin();
    Vec2 anchorMax = fill->anchorMax();
    // The fill grows from the end where the value is lowest: at 0.3 it spans 0..0.3, or 0.7..1
    // when reversed.
    setAxis(anchorMin, reversed() ? along : 0.0f);
    setAxis(anchorMax, reversed() ? 1.0f : along);
    if (anchorMin != fill->anchorMin() || anchorMax != fill->anchorMax())
      fill->SetAnchors(anchorMin, anchorMax);
  }
  if (Node* handle = handleRect()) {
    Vec2 anchorMin = handle->anchorMin();
    Vec2 anchorMax = handle->anchorMax();
    // Equal anchors pin the handle to one point along the track; the other axis keeps its anchors.
    setAxis(anchorMin, along);
    setAxis(anchorMax, along);
    if (anchorMin != handle->anchorMin() || anchorMax != handle->anchorMax()) {
      handle->SetAnchors(anchorMin, anchorMax);
    }
  }
  Scene::Get().MarkDirty();
}

void Slider::ValueFromPointer(Vec2 world) {
  // The track is the area the handle (or else the fill) moves in: its parent.
  Node* track = nullptr;
  if (Node* handle = handleRect()) track = handle->parent();
  if (!track) {
    if (Node* fill = fillRect()) track = fill->parent();
  }
  if (!track) track = node();
  const Rect rect = track->rect();
  const Vec2 local = track->WorldToLocal(world);
  const float length = horizontal() ? rect.width : rect.height;
  if (length <= 0) return;
  // On a track starting at -100 and 200 long, a local 50 gives 150 / 200 = 0.75, or 0.25 when
  // reversed. Points beyond the ends count as the ends.
  float n = horizontal() ? (local.x - rect.x) / length : (local.y - rect.y) / length;
  n = std::clamp(n, 0.0f, 1.0f);
  if (reversed()) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!IsInteractable()) return;
  ValueFromPointer(event.position);
  event.used = true;
}

// Only claims the drag; the value follows in OnDrag.
void Slider::OnBeginDrag(PointerEventData& event) {
  if (IsInteractable()) event.used = true;
}

void Slider::OnDrag(PointerEventData& event) {
  if (!IsInteractable()) return;
  ValueFromPointer(event.position);
  event.used = true;
}

void Slider::OnEndDrag(PointerEventData& event) {
  pressed_ = false;
  (void)event;
}

void Slider::Update(float /*deltaTime*/) {
  if (visualsPending_) UpdateVisuals();
}

// Writes the fields directly, as the setters would clamp against a half-copied range. Listeners
// are not copied.
std::unique_ptr<Component> Slider::Clone() const {
  auto copy = std::make_unique<Slider>();
  CopySelectableTo(*copy);
  copy->minValue_ = minValue_;
  copy->maxValue_ = maxValue_;
  copy->wholeNumbers_ = wholeNumbers_;
  copy->value_ = value_;
  copy->direction_ = direction_;
  if (!fillRef_.path().empty()) copy->fillRef_.SetPath(fillRef_.path());
  if (!handleRef_.path().empty()) copy->handleRef_.SetPath(handleRef_.path());
  return copy;
}

}  // namespace platform
