// The desktop backend: a resizable, high-DPI aware SDL window, real time, vsync, and a short
// sleep on frames where nothing was drawn so an idle screen uses almost no CPU.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/backend/backend.h"
#include "platform/backend/sdl_video.h"

namespace platform {

class SdlWindowBackend final : public IBackend {
 public:
  static std::unique_ptr<SdlWindowBackend> Open(const BackendOptions& options, std::string* error);

  bool isHeadless() const override { return false; }
  IRenderDevice& device() override { return video_->device(); }
  const std::string& rendererName() const override { return video_->rendererName(); }
  int screenWidth() const override { return video_->pixelWidth(); }
  int screenHeight() const override { return video_->pixelHeight(); }
  float dpi() const override;
  FrameTiming NextFrameTiming() override;
  void PollEvents(BackendEvents& out) override;
  void EndFrame(bool presented) override;
  void StartTextInput(Rect area) override { video_->StartTextInput(area); }
  void StopTextInput() override { video_->StopTextInput(); }
  std::string ClipboardText() override { return video_->ClipboardText(); }
  bool SetClipboardText(const std::string& utf8) override { return video_->SetClipboardText(utf8); }
  bool SetFullScreen(bool on) override;
  bool isFullScreen() const override;

 private:
  SdlWindowBackend() = default;
  std::unique_ptr<SdlVideo> video_;
  float dpiOverride_ = 0;
  std::uint64_t frameStart_ = 0;
};

}  // namespace platform
