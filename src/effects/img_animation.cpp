/*
 * Shows one sprite at a time and works out when the next is due. Update waits for that moment,
 * moves frameIndex one place and calls ShowCurrentFrame, which draws and sets the next due time
 * from now, so a late frame delays the rest instead of being caught up. Play, ResetToBeginning and
 * OnEnable go through the same method.
 */
#include "effects/img_animation.h"

#include <cmath>
#include <limits>

#include "effects/frame_clock.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace atelier {

int ImgAnimation::RepeatIndex(int index, int length) {
  if (length <= 0) return 0;
  const int wrapped = index % length;
  // The remainder takes the sign of index: -1 % 4 is -1, which becomes 3, the last frame.
  return wrapped < 0 ? wrapped + length : wrapped;
}

double ImgAnimation::Now() const {
  return ignoreTimeScale ? platform::Time::realtimeSinceStartup() : platform::Time::time();
}

platform::Image* ImgAnimation::Target() {
  if (animImage != boundImage_) {
    // Remember the image's node: an image elsewhere in the tree may go before this component.
    boundImage_ = animImage;
    boundNode_ = animImage ? animImage->node()->weak_from_this() : platform::NodeWeak{};
  }
  if (animImage == nullptr && node() != nullptr) {
    animImage = boundImage_ = node()->GetComponent<platform::Image>();
    boundNode_ = node()->weak_from_this();
  }
  // Once its node is gone the image pointer dangles, so it is dropped before use; the next call
  // falls back to the own node's Image.
  if (animImage != nullptr && boundNode_.expired()) animImage = boundImage_ = nullptr;
  return animImage;
}

void ImgAnimation::ShowCurrentFrame() {
  const int count = static_cast<int>(frames.size());
  if (count > 0 && frameIndex >= 0 && frameIndex < count) {
    if (platform::Image* image = Target()) image->SetSprite(frames[static_cast<std::size_t>(frameIndex)]);
  }
  // A rate of 0 never steps.
  nextStepTime_ = framerate == 0 ? std::numeric_limits<double>::infinity()
                                 : Now() + std::abs(1.0 / static_cast<double>(framerate));
}

void ImgAnimation::Play() {
  const int count = static_cast<int>(frames.size());
  const int next = frameIndex + Step();
  // Stopped on frame 3 of 4, the next step would be 4, so play restarts at 0; paused on frame 1,
  // it goes on from there.
  if (!enabled() && !isLoop && (next < 0 || next >= count)) frameIndex = framerate > 0 ? 0 : count - 1;
  // An empty list running backwards can give count - 1 = -1 above.
  if (frameIndex < 0) frameIndex = 0;
  SetEnabled(true);
  ShowCurrentFrame();
}

void ImgAnimation::Pause() {
  SetEnabled(false);
}

void ImgAnimation::ResetToBeginning() {
  frameIndex = framerate < 0 && !frames.empty() ? static_cast<int>(frames.size()) - 1 : 0;
  ShowCurrentFrame();
}

void ImgAnimation::OnEnable() {
  ShowCurrentFrame();
}

void ImgAnimation::Update(float /*deltaTime*/) {
  const int count = static_cast<int>(frames.size());
  if (count == 0) return;
  const double now = Now();
  if (now + kFrameClockTolerance < nextStepTime_) return;
  const int next = frameIndex + Step();
  if (!isLoop && (next < 0 || next >= count)) {
    // The last frame stays on show.
    SetEnabled(false);
    platform::Log("ImgAnimation: " + node()->Path() + " reached the end of its frames");
    return;
  }
  frameIndex = RepeatIndex(next, count);
  ShowCurrentFrame();
}

}  // namespace atelier
