/*
 * Plays a simulated rewarded video: an overlay with a countdown, driven frame by frame by a
 * routine. ShowRewardedVideo builds the overlay and starts Play, which ends the video by time, by
 * the cancel mode or when the overlay vanishes; the Close button ends it from outside. Both ways
 * lead to Finish, which clears the state and then fires the events. One showing flag, one overlay
 * and one routine serve the whole object, so only one video can run at a time.
 */
#include "services/rewarded_video_service.h"

#include <algorithm>
#include <cmath>

#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace atelier {

// Matches the exact lower-case words; anything else, "Fill" included, gives nullopt.
std::optional<RewardedVideoMode> ParseRewardedVideoMode(std::string_view text) {
  if (text == "fill") return RewardedVideoMode::Fill;
  if (text == "nofill") return RewardedVideoMode::NoFill;
  if (text == "instant") return RewardedVideoMode::Instant;
  if (text == "cancel") return RewardedVideoMode::Cancel;
  return std::nullopt;
}

// A negative length becomes 0, which plays like an instant video.
RewardedVideoService::RewardedVideoService(RewardedVideoMode mode, float videoSeconds)
    : mode_(mode), videoSeconds_(std::max(0.0f, videoSeconds)) {}

RewardedVideoService::~RewardedVideoService() {
  // The routine and the button handlers use this object, so both the routine and the overlay must
  // go with it.
  platform::Scheduler::Get().Stop(routine_);
  if (platform::NodePtr overlay = overlay_.lock()) overlay->Destroy();
}

void RewardedVideoService::Init(const std::string& appKey) {
  appKey_ = appKey;
}

bool RewardedVideoService::IsRewardedVideoAvailable() const {
  return mode_ != RewardedVideoMode::NoFill && !showing_;
}

void RewardedVideoService::ShowRewardedVideo(const std::string& placement) {
  if (!IsRewardedVideoAvailable()) {
    platform::Log("video service: no rewarded video to show");
    return;
  }
  showing_ = true;
  placement_ = placement.empty() ? kDefaultPlacement : placement;

  if (platform::NodePtr overlay = platform::InstantiateLayout(kLayout)) {
    // Only a weak reference is kept; the scene root gets the owning pointer below. That is how
    // Play can notice that the scene dropped the overlay.
    overlay_ = overlay;
    if (platform::Node* close = overlay->Find("Close")) {
      if (auto* button = close->GetComponent<platform::Button>()) {
        button->onClick.AddListener([this] { CloseVideo(); });
      }
    }
    if (platform::Node* screen = overlay->Find("Screen")) {
      if (auto* button = screen->GetComponent<platform::Button>()) {
        button->onClick.AddListener([this] { onClicked.Invoke(); });
      }
    }
    platform::Scene::Get().root()->AddChild(std::move(overlay));
  } else {
    platform::Log(std::string("video service: layout ") + kLayout + " unusable, playing the video unseen");
  }
  const float length = mode_ == RewardedVideoMode::Instant ? 0.0f : videoSeconds_;
  ShowCountdown(length);
  routine_ = platform::Scheduler::Get().Start(Play(), 0, "RewardedVideoService::Play");
}

void RewardedVideoService::LoadDemandOnlyRewardedVideo(const std::string&) {}

platform::Routine RewardedVideoService::Play() {
  // Remembered because a video played unseen has no overlay from the start, which must not be
  // taken for a scene change.
  const bool hadOverlay = !overlay_.expired();
  const double start = platform::Time::time();
  const float length = mode_ == RewardedVideoMode::Instant ? 0.0f : videoSeconds_;
  // Half the length is the upper bound, so a 2-second video is cancelled after 1 second at the
  // latest.
  const float cancelAt = std::min(kCancelAfterSeconds, length / 2);
  while (true) {
    co_await platform::WaitNextFrame{};
    if (hadOverlay && overlay_.expired()) {
      // The scene went away under the video (a scene load): it counts as closed early.
      Finish(false);
      co_return;
    }
    const float elapsed = static_cast<float>(platform::Time::time() - start);
    // Tested before the full length, so in cancel mode even a video of length 0 ends without a
    // reward.
    if (mode_ == RewardedVideoMode::Cancel && elapsed >= cancelAt) {
      Finish(false);
      co_return;
    }
    // The small tolerance absorbs float rounding: 4.99995 of 5 seconds counts as complete and does
    // not cost another frame.
    if (elapsed + 1e-4f >= length) {
      Finish(true);
      co_return;
    }
    ShowCountdown(length - elapsed);
  }
}

void RewardedVideoService::CloseVideo() {
  if (!showing_) return;
  // Finish only forgets the handle. A routine left running could later end the next video.
  platform::Scheduler::Get().Stop(routine_);
  Finish(false);
}

void RewardedVideoService::Finish(bool rewarded) {
  // Lets a video end once, so its events cannot fire twice.
  if (!showing_) return;
  showing_ = false;
  routine_ = {};
  if (platform::NodePtr overlay = overlay_.lock()) overlay->Destroy();
  overlay_.reset();
  // Copied because a reward listener may show another video, which overwrites placement_.
  const std::string placement = placement_;
  // The reward goes out before the close, and by now the service already counts as free.
  if (rewarded) onRewarded.Invoke(placement);
  onClosed.Invoke();
}

void RewardedVideoService::ShowCountdown(float remaining) {
  // Rounds up, so 4.2 seconds left shows 5 and 0 appears only at the end. The small offset keeps
  // 3.00005 from showing as 4.
  shownSeconds_ = static_cast<int>(std::ceil(std::max(0.0f, remaining) - 1e-4f));
  platform::NodePtr overlay = overlay_.lock();
  if (!overlay) return;
  if (platform::Node* node = overlay->Find("Countdown/Text")) {
    if (auto* text = node->GetComponent<platform::Text>()) text->SetText(std::to_string(shownSeconds_));
  }
  if (platform::Node* node = overlay->Find("Countdown/Ring")) {
    if (auto* ring = node->GetComponent<platform::Image>()) {
      const float length = mode_ == RewardedVideoMode::Instant ? 0.0f : videoSeconds_;
      // With 3 of 5 seconds left the ring is 0.6 full and the progress bar below reaches 0.4. A
      // length of 0 is handled apart to avoid dividing by it.
      ring->SetFillAmount(length > 0 ? std::clamp(remaining / length, 0.0f, 1.0f) : 0.0f);
    }
  }
  if (platform::Node* progress = overlay->Find("Screen/Progress")) {
    const float length = mode_ == RewardedVideoMode::Instant ? 0.0f : videoSeconds_;
    const float played = length > 0 ? std::clamp(1.0f - remaining / length, 0.0f, 1.0f) : 1.0f;
    progress->SetAnchors({0, 0}, {played, 0});
  }
}

}  // namespace atelier
