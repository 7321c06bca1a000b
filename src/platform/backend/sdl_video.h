// What the window and the headless backend share: bringing up SDL video, creating the window and
// an accelerated renderer (OpenGL, else OpenGL ES 2), and owning them with the render device.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl_gamepads.h"
#include "platform/backend/sdl_render_device.h"

struct SDL_Window;

namespace platform {

enum class FingerPhase { Down, Move, Up };

class SdlVideo {
 public:
  struct Config {
    bool offscreenDriver = false;
    int width = 1280;
    int height = 720;
    bool resizable = false;
    bool vsync = false;
    // Game controllers as input, plugged in and out while the game runs. Headless runs leave the
    // machine's controllers alone: their input is what the script says.
    bool gamepads = false;
    std::string title;
  };
  // Null (and `error` set) when video, the window or every renderer fails.
  static std::unique_ptr<SdlVideo> Open(const Config& config, std::string* error);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  SDL_Window* window() const { return window_; }
  SdlRenderDevice& device() { return *device_; }
  const std::string& rendererName() const { return rendererName_; }
  int pixelWidth() const;
  int pixelHeight() const;
  // Window size in screen points (differs from pixels on high-DPI displays).
  int pointWidth() const;
  int pointHeight() const;
  // The display's dpi, or 96 when it does not say.
  float DisplayDpi() const;
  // Waits until the GL driver has drawn everything handed to it. A window's buffer swap does
  // that; an offscreen surface's does not, and llvmpipe would otherwise put off drawing every
  // frame until something reads pixels or the driver shuts down.
  void FinishDrawing();

  // The window's text input and the system clipboard, for both backends.
  void StartTextInput(Rect area);
  void StopTextInput();
  std::string ClipboardText();
  // The engine pointer a touch-screen finger is: the lowest id no finger down holds, from its
  // press to its release (then free again); -1 for a finger that never pressed.
  int PointerForFinger(std::int64_t finger, FingerPhase phase);
  bool SetClipboardText(const std::string& utf8);
  // Null when controllers are not wanted or SDL could not start them.
  SdlGamepads* gamepads() { return gamepads_.get(); }

 private:
  SdlVideo() = default;
  std::vector<std::int64_t> fingers_;  // Index = pointer id; -1 = free.
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderDevice> device_;
  std::unique_ptr<SdlGamepads> gamepads_;
  std::string rendererName_;
  void (*glFinish_)() = nullptr;  // Null for SDL's software renderer.
};

// Turns SDL events into engine input (world coordinates) and window changes.
void TranslateSdlEvents(SdlVideo& video, BackendEvents& out);

}  // namespace platform
