// The engine loop: owns the backend (window or headless), installs the render device and the UI
// font, and runs frames in the one fixed order every part of the engine relies on:
//
//   1 Time::Advance            5 Scheduler::RunRoutines      9 Scene::UpdateLayout
//   2 input -> EventSystem     6 Scheduler::RunTimedCalls   10 draw, only if the scene is dirty
//   3 Scheduler fixed ticks    7 Tweens::Update                (or a capture is pending)
//   4 Scene components, then   8 Scene::FlushDestroyed      11 Scheduler::RunEndOfFrame
//     Scheduler updates
//
// The draw ends with the keyboard's focus ring (focus_navigator.h) over everything, so every
// screen shows it the same way. Headless runs step a virtual clock of exactly 1/60 s per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/input/input_event.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_device.h"

namespace platform {

struct EngineOptions {
  BackendOptions backend;
  Color clearColor = Color::Black();
  // Draws only the frames a capture reads (headless script runs): the game's work and its draw
  // lists go on every frame, the pixels are filled only where someone looks at them.
  bool drawOnlyCaptures = false;
};

class Engine {
 public:
  using CaptureCallback = std::function<void(std::optional<PixelImage> frame)>;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine (null before Start and after destruction).
  static Engine* Current();

  // Opens the backend, makes its device current, tells the scene the screen size and dpi, and
  // installs the UI font. False (and `error` set) if no backend could be opened.
  bool Start(const EngineOptions& options, std::string* error);

  // One frame, in the order above.
  void RunFrame();
  // Frames until a quit (window closed, RequestQuit) or, when `maxFrames` > 0, that many frames.
  // Returns the number of frames run.
  std::uint64_t Run(std::uint64_t maxFrames = 0);
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Called before each frame of Run() (the script runner feeds its input here).
  void SetBeforeFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }

  // Called when the window gains (true) or loses (false) the input focus, with the backend's
  // events of a frame. The run starts focused.
  void SetFocusHandler(std::function<void(bool hasFocus)> handler) { focusHandler_ = std::move(handler); }
  bool hasFocus() const { return hasFocus_; }
  // End of the run: a desktop window can close without losing focus first, so a focused run
  // reports the loss here (the game stores what it keeps on focus loss).
  void Shutdown();

  // Window or full screen. F11 switches too, wherever the keyboard focus is; `handler` hears
  // every switch that took effect (the game stores the choice).
  bool SetFullScreen(bool on);
  bool isFullScreen() const { return backend_ && backend_->isFullScreen(); }
  void SetFullScreenHandler(std::function<void(bool fullScreen)> handler) {
    fullScreenHandler_ = std::move(handler);
  }

  // Input delivered with the next frame's backend events (scripted runs, tests).
  void QueueInput(InputEvent event) { queuedInput_.push_back(std::move(event)); }

  // The next frame is drawn even if nothing changed, read back, and handed to `callback` after
  // it was shown (nullopt if reading failed).
  void CaptureNextFrame(CaptureCallback callback);

  IBackend& backend() { return *backend_; }
  bool isHeadless() const { return backend_ && backend_->isHeadless(); }
  std::uint64_t framesRun() const { return framesRun_; }
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  // The draw list of the last drawn frame (benchmarks, tests).
  const DrawList& lastDrawList() const { return drawList_; }

 private:
  void SyncScreen();
  void InstallUiFont();

  std::unique_ptr<IBackend> backend_;
  std::function<void(bool)> fullScreenHandler_;
  EngineOptions options_;
  DrawList drawList_;
  BackendEvents events_;
  std::vector<InputEvent> queuedInput_;
  std::vector<CaptureCallback> pendingCaptures_;
  std::function<void()> beforeFrame_;
  std::function<void(bool)> focusHandler_;
  bool hasFocus_ = true;
  bool quitRequested_ = false;
  std::uint64_t framesRun_ = 0;
  std::uint64_t framesDrawn_ = 0;
};

}  // namespace platform
