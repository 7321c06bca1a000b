#include "scene/touch_rotate.h"

#include "platform/ui/event_system.h"
#include "scene/room_edit_host.h"
#include "scene/room_item_mgr.h"

namespace atelier {
namespace {

float Distance(const platform::Touch& a, const platform::Touch& b) {
  return (a.position - b.position).Length();
}

bool InScaleRange(float x) {
  return x >= TouchRotate::kMinScale && x <= TouchRotate::kMaxScale;
}

}  // namespace

platform::Vec2 TouchRotate::PinchStep(platform::Vec2 scale, float delta) {
  const platform::Vec2 candidate{scale.x + delta, scale.y + delta};
  return InScaleRange(candidate.x) ? candidate : scale;
}

void TouchRotate::Awake() {
  MonoSingleton<TouchRotate>::Awake();
  pinchListener_ = platform::EventSystem::Get().AddPinchListener(
      [this](const platform::Pinch& pinch) { ApplyPinchFactor(pinch.center, pinch.factor); });
}

void TouchRotate::OnDestroy() {
  platform::EventSystem::Get().RemovePinchListener(pinchListener_);
  MonoSingleton<TouchRotate>::OnDestroy();
}

void TouchRotate::ApplyPinchFactor(platform::Vec2 centre, float factor) {
  if (target == nullptr || target->isDestroyed() || factor <= 0) return;
  // Fingers on the screen are measured by their distance each frame (Update); the gesture the
  // system makes of them as well would scale twice.
  if (platform::Input::touchCount() >= 2) return;
  // Only a pinch over the page the element lies on scales it.
  const platform::Node* page = target->parent();
  if (page != nullptr && !page->worldRect().Contains(centre)) return;
  const platform::Vec2 scale = target->localScale();
  const platform::Vec2 candidate = scale * factor;
  if (!InScaleRange(candidate.x)) return;
  target->SetLocalScale(candidate);
  changed_ = true;
  pinchedThisFrame_ = true;
}

void TouchRotate::Update(float) {
  const bool pinched = pinchedThisFrame_;
  pinchedThisFrame_ = false;
  const bool twoDown = platform::Input::touchCount() >= 2;
  if (target != nullptr && !target->isDestroyed() && twoDown) {
    const platform::Touch now0 = platform::Input::GetTouch(0);
    const platform::Touch now1 = platform::Input::GetTouch(1);
    if (now1.phase != platform::TouchPhase::Began) {
      const float delta =
          (Distance(now0, now1) - Distance(lastTouches_[0], lastTouches_[1])) / kPixelsPerUnit;
      const platform::Vec2 scale = target->localScale();
      const platform::Vec2 next = PinchStep(scale, delta);
      if (!(next == scale)) {
        target->SetLocalScale(next);
        changed_ = true;
      }
    }
    lastTouches_[0] = now0;
    lastTouches_[1] = now1;
    return;
  }
  // The pinch is over: one undo step for all of it.
  if (changed_ && !pinched) {
    changed_ = false;
    if (RoomItemMgr::HasInstance() && RoomItemMgr::Instance().host)
      RoomItemMgr::Instance().host->PageEdited();
  }
}

}  // namespace atelier
