// The headless backend: SDL's offscreen video driver (accelerated OpenGL through EGL, no X
// server), a virtual clock of exactly 1/60 s per frame, and no input of its own: scripted runs
// and tests feed input through the engine.
#pragma once

#include <memory>

#include "platform/backend/backend.h"
#include "platform/backend/sdl_video.h"
#include "platform/backend/virtual_clock.h"

namespace platform {

class HeadlessBackend final : public IBackend {
 public:
  static std::unique_ptr<HeadlessBackend> Open(const BackendOptions& options, std::string* error);

  bool isHeadless() const override { return true; }
  SdlRenderDevice& device() override { return video_->device(); }
  const std::string& rendererName() const override { return video_->rendererName(); }
  int screenWidth() const override { return video_->pixelWidth(); }
  int screenHeight() const override { return video_->pixelHeight(); }
  float dpi() const override { return dpi_; }
  FrameTiming NextFrameTiming() override;
  void PollEvents(BackendEvents& out) override;
  // A presented frame is drawn to the end before the next one starts, as in a window.
  void EndFrame(bool presented) override;
  void StartTextInput(Rect area) override { video_->StartTextInput(area); }
  void StopTextInput() override { video_->StopTextInput(); }
  std::string ClipboardText() override { return video_->ClipboardText(); }
  bool SetClipboardText(const std::string& utf8) override { return video_->SetClipboardText(utf8); }

  const VirtualClock& clock() const { return clock_; }

 private:
  HeadlessBackend() = default;
  std::unique_ptr<SdlVideo> video_;
  VirtualClock clock_;
  float dpi_ = 96;
};

}  // namespace platform
