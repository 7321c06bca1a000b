#include "platform/backend/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/log.h"

namespace platform {
namespace {
// A long stall (a dragged window, a breakpoint) must not make every tween jump to its end.
constexpr float kMaxGameDelta = 1.0f / 3.0f;
constexpr double kFrameSeconds = 1.0 / 60.0;
}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Open(const BackendOptions& options, std::string* error) {
  SdlVideo::Config config;
  config.width = options.width;
  config.height = options.height;
  config.resizable = true;
  config.vsync = true;
  config.gamepads = true;
  config.title = options.title;
  auto video = SdlVideo::Open(config, error);
  if (!video) return nullptr;
  std::unique_ptr<SdlWindowBackend> backend(new SdlWindowBackend());
  backend->video_ = std::move(video);
  backend->dpiOverride_ = options.dpiOverride;
  return backend;
}

float SdlWindowBackend::dpi() const {
  return dpiOverride_ > 0 ? dpiOverride_ : video_->DisplayDpi();
}

FrameTiming SdlWindowBackend::NextFrameTiming() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  FrameTiming timing;
  if (frameStart_ == 0) {
    timing.realDelta = kFrameSeconds;
  } else {
    timing.realDelta = double(now - frameStart_) / double(SDL_GetPerformanceFrequency());
  }
  timing.gameDelta = std::min(float(timing.realDelta), kMaxGameDelta);
  frameStart_ = now;
  return timing;
}

void SdlWindowBackend::PollEvents(BackendEvents& out) {
  TranslateSdlEvents(*video_, out);
}

void SdlWindowBackend::EndFrame(bool presented) {
  if (presented) return;  // Vsync already paced this frame.
  const double elapsed =
      double(SDL_GetPerformanceCounter() - frameStart_) / double(SDL_GetPerformanceFrequency());
  const int waitMs = int((kFrameSeconds - elapsed) * 1000.0);
  // Wake early for input; the next frame handles it.
  if (waitMs > 0) SDL_WaitEventTimeout(nullptr, waitMs);
}

bool SdlWindowBackend::SetFullScreen(bool on) {
  if (on == isFullScreen()) return true;
  // The desktop's own mode, so switching never changes the monitor's resolution.
  if (SDL_SetWindowFullscreen(video_->window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log(std::string("window: cannot ") + (on ? "go full screen: " : "leave full screen: ") + SDL_GetError());
    return false;
  }
  return true;
}

bool SdlWindowBackend::isFullScreen() const {
  return (SDL_GetWindowFlags(video_->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace platform
