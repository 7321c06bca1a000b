// A scroll view: moves its content node inside a viewport (usually a child with a RectMask)
// when the player drags or turns the mouse wheel, horizontally and/or vertically. After a drag
// the content glides on (inertia) and slows down; past its ends it either springs back
// (Elastic), cannot go (Clamped) or stays (Unrestricted). normalizedPosition is (0..1, 0..1):
// x 0 = left end shown, y 0 = bottom end shown, y 1 = top end shown.
//
// The wheel: positive y (turned away from the player) shows what lies above, as desktop lists
// do; positive x shows what lies to the right.
#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/signal.h"
#include "platform/ui/widget_paths.h"

namespace platform {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Signal<Vec2> onValueChanged;  // normalizedPosition after each move.

  // Node paths relative to this node ("Viewport/Content", "Viewport"); the viewport defaults to
  // this node.
  void SetContentPath(std::string path);
  void SetViewportPath(std::string path);
  void SetContent(Node* node);
  void SetViewport(Node* node);
  Node* content();
  Node* viewport();

  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  float elasticity() const { return elasticity_; }  // Seconds to spring back (about).
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  float decelerationRate() const { return decelerationRate_; }  // Velocity kept per second.
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  float scrollSensitivity() const { return scrollSensitivity_; }  // Pixels per wheel step.
  void SetScrollSensitivity(float pixels) { scrollSensitivity_ = pixels; }

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;
  std::unique_ptr<Component> Clone() const override;

  // Advances inertia and the elastic spring by `deltaTime` (the per-frame update calls it).
  void Step(float deltaTime);

 protected:
  void Update(float deltaTime) override { Step(deltaTime); }
  void OnDisable() override;

 private:
  struct Bounds {
    Vec2 min;
    Vec2 max;
    Vec2 size() const { return max - min; }
  };
  // Content and view in the viewport's local space.
  bool ComputeBounds(Bounds& view, Bounds& content);
  // How far the content lies past the view's edges (zero when inside) after moving by `delta`.
  Vec2 CalculateOffset(Vec2 delta);
  void SetContentPosition(Vec2 anchoredPosition);
  void SetNormalizedAxis(int axis, float value);
  Vec2 ViewportLocal(Vec2 world);

  NodeRef contentRef_;
  NodeRef viewportRef_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 40.0f;

  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  Vec2 previousPosition_;
  bool havePrevious_ = false;
};

}  // namespace platform
