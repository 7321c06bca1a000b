// The tutorial mask: a full-screen dimming layer with one hole over the widget the player is to
// touch next. The hole moves onto its target and opens or closes smoothly; taps in the hole
// reach only that widget and every other tap is swallowed. Created from the layout "Guide"
// under "CanvasWindows"; it owns the tutorial script (guideConfig) and reaches itself through
// Instance.
//
//   Guide* guide = Guide::Create();              // or GuideEntry::ShowOrCreate()
//   guide->FocusOn(image, Guide::Shape::Circle, false, image->node()->worldPosition());
#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "tutorial/guide_config.h"
#include "tutorial/guide_mask_graphic.h"

namespace platform {
class Image;
}

namespace atelier {

class Guide : public platform::Component {
 public:
  enum class Shape : int { Circle = 0, Rect = 1, Null = 2 };

  static inline Guide* Instance = nullptr;
  static constexpr const char* kLayout = "Guide";
  static constexpr float kSmoothTime = 0.2f;
  static constexpr float kStartDelay = 0.1f;

  platform::Node* Canvas = nullptr;  // "CanvasRoot/Canvas": the units of the hole.
  GuideConfig guideConfig;

  // Instantiates the layout under "CanvasWindows" (null, logged, if either is missing).
  static Guide* Create();

  // Moves the hole onto `target` (the widget that receives passed taps; null highlights nothing):
  // the frame image goes to `position` (anchored when `anchored`, else world), and the hole
  // takes the frame's size.
  void FocusOn(platform::Image* target, Shape shape, bool anchored, platform::Vec2 position);
  // Until the next focus the hole keeps to the target while it moves (a column still sliding
  // in when its cell is focused), without opening again.
  void FollowTarget();
  // The whole screen dimmed, no hole.
  void FillScreen();
  // Until the next focus every tap goes through (a step whose widget is missing).
  void PassInput();
  // Until the next focus taps on the target pass wherever it is, also outside the hole (a hole
  // that circles something else than the widget that takes the tap).
  void PassOnTarget();

  Shape shape() const { return shape_; }
  platform::Image* target() const;
  bool passingInput() const;
  GuideMaskGraphic* mask() const { return mask_; }
  float current() const { return current_; }
  float circleTargetRadius() const { return circleTargetRadius_; }
  platform::Vec2 rectCurrentHalfExtents() const { return {rectCurrentHalfWidth_, rectCurrentHalfHeight_}; }
  platform::Vec2 rectTargetHalfExtents() const { return {rectTargetHalfWidth_, rectTargetHalfHeight_}; }

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  platform::Vec2 ScreenToCanvas(platform::Vec2 world) const;
  void UpdatePassRule();
  void KeepToTarget();

  Shape shape_ = Shape::Null;
  platform::NodeWeak targetNode_;
  platform::Image* target_ = nullptr;
  GuideMaskGraphic* mask_ = nullptr;
  float circleTargetRadius_ = 0;
  float current_ = 0;
  platform::Vec2 cornerBuffer_[4];
  float rectTargetHalfWidth_ = 0, rectTargetHalfHeight_ = 0;
  float rectCurrentHalfWidth_ = 0, rectCurrentHalfHeight_ = 0;
  float velocityY_ = 0, velocityX_ = 0;
  bool passAll_ = false;
  bool passOnTarget_ = false;
  bool followTarget_ = false;
  platform::Vec2 followedPosition_;
  bool started_ = false;
  bool hadTarget_ = false;  // The current focus named a widget (its loss is reported once).
};

// Makes "Guide" and "GuideMask" available to layout files:
//   {"type": "GuideMask", "color": "000000", "alpha": 0.6}, {"type": "Guide"}
void RegisterGuideComponents();

}  // namespace atelier
