/*
 * Plays a run of frames from its start frame each time the component is enabled. Play draws and
 * schedules, and Update then steps one frame per due time, reading the clock afresh to schedule
 * the next. Leaving the frame range wraps a looping run; otherwise the end sequence follows: hook,
 * start frame, one-shot callback.
 */
#include "effects/sprite_animation.h"

#include <cmath>
#include <limits>
#include <utility>

#include "effects/frame_clock.h"
#include "effects/img_animation.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace atelier {

int SpriteAnimation::RepeatIndex(int index, int length) {
  return ImgAnimation::RepeatIndex(index, length);
}

double SpriteAnimation::Now() const {
  return ignoreTimeScale ? platform::Time::realtimeSinceStartup() : platform::Time::time();
}

platform::Image* SpriteAnimation::Target() {
  if (animImage == nullptr && node() != nullptr) animImage = node()->GetComponent<platform::Image>();
  if (animImage != boundImage_) {
    // An image on another node may be destroyed before this component: watch its node.
    boundImage_ = animImage;
    imageNode_ = animImage != nullptr ? animImage->node()->weak_from_this() : platform::NodeWeak{};
  }
  if (animImage != nullptr && imageNode_.expired()) animImage = boundImage_ = nullptr;
  return animImage;
}

void SpriteAnimation::ShowFrame() {
  // An index outside the frames keeps the present sprite, which also covers an empty list.
  if (frameIndex < 0 || frameIndex >= static_cast<int>(frames.size())) return;
  if (platform::Image* image = Target()) image->SetSprite(frames[static_cast<std::size_t>(frameIndex)]);
}

void SpriteAnimation::Schedule() {
  nextStepTime_ = framerate == 0 ? std::numeric_limits<double>::infinity()
                                 : Now() + std::abs(1.0 / static_cast<double>(framerate));
}

void SpriteAnimation::Play() {
  frameIndex = framerate > 0 ? 0 : CountTotalFrame;
  ShowFrame();
  Schedule();
}

void SpriteAnimation::ResetToBeginning() {
  frameIndex = framerate < 0 && !frames.empty() ? static_cast<int>(frames.size()) - 1 : 0;
  ShowFrame();
}

void SpriteAnimation::Update(float /*deltaTime*/) {
  if (Now() + kFrameClockTolerance < nextStepTime_) return;
  const int count = static_cast<int>(frames.size());
  frameIndex += framerate > 0 ? 1 : -1;
  if (isLoop || (frameIndex >= 0 && frameIndex < count)) {
    // With 4 frames, 4 wraps to 0 and -1 to 3; a run that does not loop is already in range here.
    frameIndex = RepeatIndex(frameIndex, count);
    ShowFrame();
    Schedule();
    return;
  }
  // The run is over. The hook may switch this component's node off; nothing below needs it on.
  const platform::NodePtr keep = node()->shared_from_this();
  if (onRunEnded) onRunEnded();
  ResetToBeginning();
  if (callBack) {
    // Moved out and cleared before the call, so the callback can set a new callBack for the next
    // run without it being wiped.
    std::function<void()> once = std::move(callBack);
    callBack = nullptr;
    once();
  }
}

}  // namespace atelier
