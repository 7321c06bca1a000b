// A value between minValue and maxValue chosen along a track: a press or a drag puts the value
// where the pointer is. The fill rect grows from the start of the track to the value and the
// handle rect sits at the value (both by their anchors, inside their parents: the track).
// onValueChanged reports every change, from the pointer or from code.
#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/signal.h"
#include "platform/ui/widget_paths.h"

namespace platform {

class Slider : public Selectable, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Signal<float> onValueChanged;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetMinValue(float value);
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

  float value() const { return value_; }
  void SetValue(float value);  // Clamped (and rounded for whole numbers); notifies on change.
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  // Node paths relative to this node, resolved on first use ("Fill Area/Fill").
  void SetFillRectPath(std::string path);
  void SetHandleRectPath(std::string path);
  void SetFillRect(Node* node);
  void SetHandleRect(Node* node);
  Node* fillRect();
  Node* handleRect();

  void OnPointerDown(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  std::unique_ptr<Component> Clone() const override;

 protected:
  void Update(float deltaTime) override;

 private:
  float ClampValue(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void ValueFromPointer(Vec2 world);
  bool horizontal() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  }
  bool reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  }

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Direction direction_ = Direction::LeftToRight;
  NodeRef fillRef_;
  NodeRef handleRef_;
  bool visualsPending_ = true;
};

}  // namespace platform
