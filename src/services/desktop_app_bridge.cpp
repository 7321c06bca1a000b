#include "services/desktop_app_bridge.h"

#include <utility>

#include "platform/log.h"

namespace atelier {

DesktopAppBridge::DesktopAppBridge(std::string className) : className_(std::move(className)) {}

void DesktopAppBridge::PlayintAds(bool playing) {
  playingCalls_.push_back(playing);
  platform::Log(className_ + ".PlayintAds(" + (playing ? "true" : "false") + ")");
}

}  // namespace atelier
