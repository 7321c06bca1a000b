// The game's side door to the host application. On the phone builds this is a class of the
// application named by its identifier plus a suffix; on the desktop it is this small stand-in,
// which remembers each call so that a tester (or a test) can see what the host was told. It
// logs nothing: a line per video would only say that nobody listens.
#pragma once

#include <string>
#include <vector>

namespace atelier {

class DesktopAppBridge {
 public:
  static constexpr const char* kApplicationId = "com.dollatelier.game";
  static constexpr const char* kClassSuffix = ".HostBridge";

  explicit DesktopAppBridge(std::string className);

  const std::string& className() const { return className_; }

  // "PlayintAds": the host is told whether a video is playing (it pauses its own sound then).
  void PlayintAds(bool playing);

  // Every flag passed to PlayintAds, oldest first.
  const std::vector<bool>& playingCalls() const { return playingCalls_; }
  bool isPlaying() const { return !playingCalls_.empty() && playingCalls_.back(); }

 private:
  std::string className_;
  std::vector<bool> playingCalls_;
};

}  // namespace atelier
