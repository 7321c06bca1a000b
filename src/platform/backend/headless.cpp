/*
 * Puts the shared SDL video layer on its offscreen driver and takes frame times from a virtual
 * clock instead of the wall clock.
 */
#include "platform/backend/headless.h"

namespace platform {

std::unique_ptr<HeadlessBackend> HeadlessBackend::Open(const BackendOptions& options, std::string* error) {
  SdlVideo::Config config;
  config.offscreenDriver = true;
  config.width = options.width;
  config.height = options.height;
  config.title = options.title;
  auto video = SdlVideo::Open(config, error);
  if (!video) return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<HeadlessBackend> backend(new HeadlessBackend());
  backend->video_ = std::move(video);
  // The offscreen driver knows no display, so its dpi is the fallback unless overridden.
  backend->dpi_ = options.dpiOverride > 0 ? options.dpiOverride : backend->video_->DisplayDpi();
  return backend;
}

FrameTiming HeadlessBackend::NextFrameTiming() {
  // Every call advances the clock, so a second call within a frame would move game time twice.
  const double step = clock_.Step();
  return {static_cast<float>(step), step};
}

void HeadlessBackend::PollEvents(BackendEvents& out) {
  TranslateSdlEvents(*video_, out);
}

void HeadlessBackend::EndFrame(bool presented) {
  if (presented) video_->FinishDrawing();
}

}  // namespace platform
