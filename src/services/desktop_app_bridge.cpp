#include "services/desktop_app_bridge.h"

#include <utility>

namespace atelier {

DesktopAppBridge::DesktopAppBridge(std::string className) : className_(std::move(className)) {}

void DesktopAppBridge::PlayintAds(bool playing) {
  // No host listens on the desktop; the call is only remembered (playingCalls) for testers.
  playingCalls_.push_back(playing);
}

}  // namespace atelier
