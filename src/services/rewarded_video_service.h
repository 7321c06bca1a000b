// Our own rewarded-video service. Showing a video puts a full-screen overlay above everything
// (the layout "Services/RewardedVideo", added as the last child of the scene root) with a
// countdown in game seconds and a close button. When the countdown ends the service reports
// the reward, then closes; closing earlier reports only the close.
//
// How it behaves is chosen at start-up (atelier --ads MODE):
//   fill     a video is always ready and plays for the full countdown (the default);
//   nofill   no video is ever ready;
//   instant  a video is ready and finishes on the next frame;
//   cancel   a video is ready and the player closes it early (after at most 1 s).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/node.h"
#include "platform/time/routine.h"
#include "platform/ui/signal.h"

namespace atelier {

enum class RewardedVideoMode { Fill, NoFill, Instant, Cancel };

// "fill", "nofill", "instant", "cancel"; empty for anything else.
std::optional<RewardedVideoMode> ParseRewardedVideoMode(std::string_view text);

class RewardedVideoService {
 public:
  static constexpr float kDefaultVideoSeconds = 5.0f;
  static constexpr float kCancelAfterSeconds = 1.0f;
  static constexpr const char* kLayout = "Services/RewardedVideo";
  static constexpr const char* kDefaultPlacement = "DefaultRewardedVideo";

  explicit RewardedVideoService(RewardedVideoMode mode = RewardedVideoMode::Fill,
                                float videoSeconds = kDefaultVideoSeconds);
  ~RewardedVideoService();
  RewardedVideoService(const RewardedVideoService&) = delete;
  RewardedVideoService& operator=(const RewardedVideoService&) = delete;

  void Init(const std::string& appKey);
  const std::string& appKey() const { return appKey_; }
  RewardedVideoMode mode() const { return mode_; }

  bool IsRewardedVideoAvailable() const;
  // Plays a video for the placement (empty: the default placement). Ignored while one plays or
  // when none is available.
  void ShowRewardedVideo(const std::string& placement = "");
  // A demand-only video for `instanceId` is fetched for later; ours are always at hand.
  void LoadDemandOnlyRewardedVideo(const std::string& instanceId);

  // The player's close button: ends the video; no reward if the countdown has not ended.
  void CloseVideo();

  // Reported on the main thread: the reward (with the placement), the video closed (after the
  // reward when it paid out), and a tap on the video.
  platform::Signal<const std::string&> onRewarded;
  platform::Signal<> onClosed;
  platform::Signal<> onClicked;

  bool isShowing() const { return showing_; }
  // Whole seconds left on the countdown, as shown.
  int shownSeconds() const { return shownSeconds_; }
  const std::string& placement() const { return placement_; }
  platform::Node* overlay() const { return overlay_.lock().get(); }

 private:
  platform::Routine Play();
  void Finish(bool rewarded);
  void ShowCountdown(float remaining);

  RewardedVideoMode mode_;
  float videoSeconds_;
  std::string appKey_;
  bool showing_ = false;
  int shownSeconds_ = 0;
  std::string placement_;
  platform::NodeWeak overlay_;
  platform::RoutineHandle routine_;
};

}  // namespace atelier
