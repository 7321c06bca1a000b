/*
 * Runs the frame loop and connects the backend to the global services that reach it by pointer.
 * Start creates the backend, installs it for drawing, text input and the clipboard, then sizes the
 * scene and picks a font; the destructor takes those pointers back before the backend goes. Run
 * repeats RunFrame until a quit or the frame limit. RunFrame uses backend_ unchecked, so it needs
 * a successful Start first.
 */
#include "platform/app/engine.h"

#include "platform/app/clipboard.h"
#include "platform/app/frame_steps.h"
#include "platform/audio/audio.h"
#include "platform/backend/sdl_render_device.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/input/input.h"
#include "platform/input/text_input.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/text/font.h"
#include "platform/text/mixed_script_font.h"
#include "platform/text/ttf_font.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/input_field.h"

namespace platform {
namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine() = default;

Engine::~Engine() {
  // If another engine has started since, the shared services point at its backend, so only the
  // current engine may clear them.
  const bool current = currentEngine == this;
  if (current) currentEngine = nullptr;
  if (backend_) {
    if (IRenderDevice::Current() == &backend_->device()) IRenderDevice::SetCurrent(nullptr);
    if (current) {
      TextInputHost::SetService(nullptr);
      Clipboard::SetBackend(nullptr);
      InputField::SetPasteSource(nullptr);
    }
    // Emptied while the backend and its device still exist; the backend goes last, when the
    // pointers to it are cleared.
    drawList_.Clear();
    backend_.reset();
  }
}

Engine* Engine::Current() {
  return currentEngine;
}

bool Engine::Start(const EngineOptions& options, std::string* error) {
  options_ = options;
  backend_ = CreateBackend(options.backend, error);
  if (!backend_) return false;
  IRenderDevice::SetCurrent(&backend_->device());
  // Text input and the clipboard are the backend's from now on.
  TextInputHost::SetService(backend_.get());
  Clipboard::SetBackend(backend_.get());
  InputField::SetPasteSource([] { return Clipboard::Get(); });
  currentEngine = this;
  SyncScreen();
  InstallUiFont();
  return true;
}

void Engine::SyncScreen() {
  Scene::Get().SetScreen(backend_->screenWidth(), backend_->screenHeight(), backend_->dpi());
  // A new size needs a redraw even if no node has changed.
  Scene::Get().MarkDirty();
}

void Engine::InstallUiFont() {
  const std::string shipped = Paths::ContentDir() + "/fonts/ui.ttc";
  std::string latin = Paths::ContentDir() + "/fonts/latin.ttf";
  // If neither Latin file exists, latin keeps the content path and OpenMixedScriptFont is still
  // tried with it.
  if (!FileExists(latin) && FileExists(ATELIER_LATIN_FONT_FILE)) {
    Log("font: " + latin + " is missing; using " + ATELIER_LATIN_FONT_FILE);
    latin = ATELIER_LATIN_FONT_FILE;
  }
  std::vector<std::string> candidates{shipped, ATELIER_FONT_FILE,
                                      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
  for (const std::string& path : candidates) {
    if (!FileExists(path)) continue;
    if (path != shipped) Log("font: " + shipped + " is missing; using " + path);
    // A file that exists but cannot be opened is passed over, and the next candidate gets its
    // turn.
    if (auto font = OpenMixedScriptFont(latin, path)) {
      SetCurrentFont(std::move(font));
      return;
    }
  }
  Log("font: no UI font found; texts will not be drawn");
}

void Engine::CaptureNextFrame(CaptureCallback callback) {
  pendingCaptures_.push_back(std::move(callback));
}

void Engine::RunFrame() {
  Scene& scene = Scene::Get();
  Scheduler& scheduler = Scheduler::Get();

  // 1. Clocks.
  const FrameTiming timing = backend_->NextFrameTiming();
  Time::Advance(timing.gameDelta, timing.realDelta);
  const float dt = Time::deltaTime();

  // 2. Input: the backend's, then what scripts and tests queued.
  events_.input.clear();
  // events_ is reused from frame to frame, so a quit, resize or focus change left in it could be
  // handled twice.
  events_.quit = false;
  events_.resized = false;
  events_.focus.reset();
  backend_->PollEvents(events_);
  if (events_.quit) quitRequested_ = true;
  if (events_.resized) SyncScreen();
  // Reports that match the known focus are dropped, so the handler hears changes only.
  if (events_.focus && *events_.focus != hasFocus_) {
    hasFocus_ = *events_.focus;
    if (focusHandler_) focusHandler_(hasFocus_);
  }
  for (InputEvent& event : queuedInput_) events_.input.push_back(std::move(event));
  // Emptied before dispatching, so input queued by a handler below waits for the next frame.
  queuedInput_.clear();
  Input::BeginFrame();
  for (const InputEvent& event : events_.input) {
    const auto* key = std::get_if<KeyDown>(&event);
    // Plain F11 is used up here and does not reach the EventSystem; with ctrl or shift it is
    // dispatched like other keys.
    if (key != nullptr && key->key == Key::F11 && !key->ctrl && !key->shift) {
      SetFullScreen(!isFullScreen());
      continue;
    }
    EventSystem::Get().Dispatch(event);
  }

  // 3-9. Game work and layout.
  RunGameSteps(dt);

  // 10. Drawing; an unchanged screen is not drawn again.
  const bool capture = !pendingCaptures_.empty();
  const bool draw = capture || (scene.dirty() && !options_.drawOnlyCaptures);
  // Reached only with drawOnlyCaptures: the list is still built and the dirty mark cleared, so
  // just the device's work is skipped.
  if (!draw && scene.dirty()) {
    drawList_.Clear();
    scene.BuildDrawList(drawList_);
    FocusNavigator::Get().AppendRing(drawList_, backend_->screenHeight());
    scene.ClearDirty();
  }
  if (draw) {
    IRenderDevice& device = backend_->device();
    drawList_.Clear();
    scene.BuildDrawList(drawList_);
    // The focus ring over everything, drawn by the engine for any screen.
    FocusNavigator::Get().AppendRing(drawList_, backend_->screenHeight());
    if (capture) {
      // The SDL device must be told before the frame is drawn that its pixels will be read.
      if (auto* sdl = dynamic_cast<SdlRenderDevice*>(&device)) sdl->RequestReadBack();
    }
    device.DrawFrame(drawList_, options_.clearColor);
    scene.ClearDirty();
    ++framesDrawn_;
    if (capture) {
      auto frame = device.ReadLastFrame();
      // Moved out first so that a callback may call CaptureNextFrame: the new request lands in the
      // emptied member list and is served by the next frame, without changing the list being
      // walked.
      auto callbacks = std::move(pendingCaptures_);
      pendingCaptures_.clear();
      for (auto& callback : callbacks) callback(frame);
    }
  }

  // 11. End of frame.
  scheduler.RunEndOfFrame();
  Audio::Update();
  ++framesRun_;
  backend_->EndFrame(draw);
}

bool Engine::SetFullScreen(bool on) {
  if (!backend_ || !backend_->SetFullScreen(on)) return false;
  // The handler gets the state read back from the backend, not the requested one, and hears
  // nothing if the switch was refused.
  if (fullScreenHandler_) fullScreenHandler_(isFullScreen());
  return true;
}

void Engine::Shutdown() {
  // A run without focus has already reported the loss, so neither it nor a second call reports
  // again.
  if (!hasFocus_) return;
  hasFocus_ = false;
  if (focusHandler_) focusHandler_(false);
}

std::uint64_t Engine::Run(std::uint64_t maxFrames) {
  std::uint64_t frames = 0;
  while (!quitRequested_ && (maxFrames == 0 || frames < maxFrames)) {
    if (beforeFrame_) beforeFrame_();
    // The hook may itself ask to quit; without this check one more frame would run and be counted.
    if (quitRequested_) break;
    RunFrame();
    ++frames;
  }
  return frames;
}

}  // namespace platform
