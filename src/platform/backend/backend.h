// Where the engine draws and where its input comes from: a desktop SDL window, or the headless
// offscreen surface used by scripted runs and tests. Both draw through the same accelerated SDL
// render device; the engine loop only sees this interface.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/text_input.h"
#include "platform/render/render_device.h"

namespace platform {

struct BackendOptions {
  bool headless = false;
  int width = 1280;  // Window (or offscreen surface) size in pixels.
  int height = 720;
  float dpiOverride = 0;  // > 0 replaces what the display reports.
  std::string title = "Doll Atelier";
};

// What happened since the last poll. Input is already in world coordinates.
struct BackendEvents {
  std::vector<InputEvent> input;
  bool quit = false;
  bool resized = false;
  std::optional<bool> focus;  // The window gained (true) or lost (false) the input focus.
};

// How far the clocks move this frame.
struct FrameTiming {
  float gameDelta = 0;
  double realDelta = 0;
};

// The platform services the engine reaches only through here: drawing, input, the clock, text
// input (the IME) and the clipboard. No SDL type crosses this interface.
class IBackend : public ITextInputService {
 public:
  virtual ~IBackend() = default;

  virtual bool isHeadless() const = 0;
  virtual IRenderDevice& device() = 0;
  // Name of the SDL renderer in use ("opengl", "opengles2", or "software" as a last resort).
  virtual const std::string& rendererName() const = 0;

  // Drawable size in pixels and the dots per inch reported for it.
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  virtual float dpi() const = 0;

  // Called once at the start of each frame.
  virtual FrameTiming NextFrameTiming() = 0;
  virtual void PollEvents(BackendEvents& out) = 0;
  // Called once at the end of each frame; `presented` tells whether anything was drawn, so an
  // idle window can sleep instead of spinning.
  virtual void EndFrame(bool presented) = 0;

  // The system clipboard, plain UTF-8 text ("" when empty or unreadable). Setting returns false
  // (and logs why) when the system refuses the text.
  virtual std::string ClipboardText() = 0;
  virtual bool SetClipboardText(const std::string& utf8) = 0;

  // The desktop window filling the screen (borderless, at the desktop's size) or back in its
  // window. A headless surface has no window: it stays as it is and says it is windowed. False
  // (and a log line) when the system refuses.
  virtual bool SetFullScreen(bool on) {
    (void)on;
    return false;
  }
  virtual bool isFullScreen() const { return false; }
};

// The SDL window or the headless backend; null (and `error` set) if neither video nor a
// renderer could be brought up.
std::unique_ptr<IBackend> CreateBackend(const BackendOptions& options, std::string* error);

}  // namespace platform
