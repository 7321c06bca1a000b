/*
 * Brings up SDL video, a window and a renderer, and turns SDL's event queue into engine input.
 * Open starts the video subsystem once per process, makes the window, tries the OpenGL renderers
 * by name before letting SDL choose one, then builds the render device and, if wanted, the
 * gamepads on top. The resulting object owns them and tears them down in reverse dependency order.
 * TranslateSdlEvents drains the queue through that object, using its sizes to convert coordinates
 * and its finger table to give touches stable pointer ids. Window points and drawable pixels are
 * kept apart throughout, and y is flipped between SDL (down) and the world (up).
 */
#include "platform/backend/sdl_video.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/log.h"

namespace platform {
namespace {

// Finds the index SDL_CreateRenderer expects for a named driver. The caller has to test for -1
// before using the result, because SDL_CreateRenderer reads -1 as "choose a driver for me" rather
// than as a failure.
int FindRenderDriver(const char* name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
  }
  return -1;
}

// Writes `name` whenever the renderer can be queried, even if the answer is false. The driver name
// is checked as well as the flag, so a renderer called "software" is refused whatever flags it
// reports.
bool IsAccelerated(SDL_Renderer* renderer, std::string* name) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  *name = info.name;
  return (info.flags & SDL_RENDERER_ACCELERATED) != 0 && std::strcmp(info.name, "software") != 0;
}

// Our key for an SDL key code; Unknown for the keys the engine has no name for.
Key KeyFromSdl(SDL_Keycode code) {
  // SDL's letter codes are consecutive, so an offset is enough: SDLK_c is 2 past SDLK_a and gives
  // Key::A + 2. This relies on Key listing its letters consecutively and in the same order; the
  // digit and function key ranges below need the same of theirs.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_KP_ENTER:
      return Key::KeypadEnter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_INSERT:
      return Key::Insert;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    default:
      return Key::Unknown;
  }
}

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::Open(const Config& config, std::string* error) {
  // Reads SDL_GetError at the moment of failure, before the returning function destroys a
  // half-built SdlVideo, whose SDL calls could replace the message.
  auto fail = [&](std::string what) {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (config.offscreenDriver) {
    // No X server needed: the offscreen driver renders through EGL. The override beats an
    // SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    // "0" leaves high-DPI drawing on, matching SDL_WINDOW_ALLOW_HIGHDPI below. Pixel and point
    // sizes may therefore differ, and code that mixes them has to scale.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  }
  // Asking for a renderer by name switches SDL's command batching off unless this is set.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Video and the GL driver stay loaded for the rest of the process once started: SDL would
  // otherwise unload the driver with every closed window, reload it for the next, and leave the
  // driver's own allocations stranded each time.
  static bool videoStarted = false;
  // Set only after a successful start, so a failed one is tried again by the next Open. The hints
  // above must come before SDL_InitSubSystem, which picks the video driver.
  if (!videoStarted) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("video: cannot start SDL video");
    SDL_GL_LoadLibrary(nullptr);
    videoStarted = true;
  }
  if (!config.offscreenDriver) {
    // Without a display SDL falls back to a driver that shows nothing; a window nobody can see is
    // a failure, unless the user asked for that driver by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // An SDL_VIDEODRIVER that is set but empty counts as not asked for.
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || *asked == '\0')) {
      if (error) *error = "video: no display to open a window on; --headless runs without one";
      return nullptr;
    }
  }

  // The constructor is private, which rules out make_unique. From here on an early return destroys
  // `video`, and its destructor releases whatever had been created by then.
  std::unique_ptr<SdlVideo> video(new SdlVideo());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  video->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    config.width, config.height, flags);
  if (!video->window_)
    return fail("video: cannot create a " + std::to_string(config.width) + "x" +
                std::to_string(config.height) + " window");

  const Uint32 rendererFlags =
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  // Tried in order of preference. A driver that is absent, cannot be created or turns out not to
  // be accelerated just moves the loop on to the next name.
  for (const char* name : {"opengl", "opengles2"}) {
    const int index = FindRenderDriver(name);
    if (index < 0) continue;
    SDL_Renderer* renderer = SDL_CreateRenderer(video->window_, index, rendererFlags);
    if (!renderer) {
      Log(std::string("video: renderer ") + name + " is not available: " + SDL_GetError());
      continue;
    }
    std::string got;
    if (IsAccelerated(renderer, &got)) {
      video->renderer_ = renderer;
      video->rendererName_ = got;
      break;
    }
    // A window can have only one renderer, so the rejected one must go before another is created
    // for it.
    SDL_DestroyRenderer(renderer);
  }
  if (!video->renderer_) {
    // Asks only for render-target support, so that a software renderer qualifies too; -1 lets SDL
    // pick the driver.
    video->renderer_ = SDL_CreateRenderer(video->window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!video->renderer_) return fail("video: no renderer could be created");
    SDL_RendererInfo info;
    SDL_GetRendererInfo(video->renderer_, &info);
    video->rendererName_ = info.name;
    Log(std::string("video: warning: no accelerated renderer; drawing with ") + info.name +
        ", which is far slower");
  }
  Log("video: " + std::string(SDL_GetCurrentVideoDriver()) + " driver, renderer " + video->rendererName_ +
      ", " + std::to_string(video->pixelWidth()) + "x" + std::to_string(video->pixelHeight()) + " pixels");
  // Looked up after the renderer exists, since that is what creates the GL context. For other
  // renderers the pointer stays null and FinishDrawing does nothing.
  if (video->rendererName_ == "opengl" || video->rendererName_ == "opengles2") {
    video->glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  }
  // The device borrows renderer_ without owning it, so it is made after the renderer and must be
  // destroyed before it.
  video->device_ = std::make_unique<SdlRenderDevice>(video->renderer_);
  // Text input starts only when an input field asks for it.
  SDL_StopTextInput();
  if (config.gamepads) {
    auto gamepads = std::make_unique<SdlGamepads>();
    std::string why;
    // A failed start is not fatal: gamepads_ stays null, which TranslateSdlEvents checks for
    // before using it.
    if (gamepads->Start(&why)) {
      video->gamepads_ = std::move(gamepads);
    } else {
      Log(why + "; playing without a gamepad");
    }
  }
  return video;
}

// The order matters: the device destroys its textures, which belong to the renderer, and the
// renderer draws to the window. The null checks cover an Open that stopped halfway. SDL video
// itself is left running for the next Open.
SdlVideo::~SdlVideo() {
  gamepads_.reset();
  device_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlVideo::FinishDrawing() {
  if (glFinish_) glFinish_();
}

void SdlVideo::StartTextInput(Rect area) {
  // World is pixels with y up; SDL wants window points with y down.
  int pixelW = 0, pixelH = 0, pointW = 0, pointH = 0;
  SDL_GL_GetDrawableSize(window_, &pixelW, &pixelH);
  SDL_GetWindowSize(window_, &pointW, &pointH);
  // A size of zero falls back to a scale of 1 instead of dividing by zero.
  const float sx = pixelW > 0 ? float(pointW) / float(pixelW) : 1.0f;
  const float sy = pixelH > 0 ? float(pointH) / float(pixelH) : 1.0f;
  // SDL's rectangle starts at its top edge, which is yMax() in a y-up world. With 1200 pixels over
  // 600 points, sy is 0.5, so an area with yMax() 140 and height 40 gets y = (1200 - 140) * 0.5 =
  // 530 and height 20.
  SDL_Rect rect{int(std::lround(area.x * sx)), int(std::lround((float(pixelH) - area.yMax()) * sy)),
                int(std::lround(area.width * sx)), int(std::lround(area.height * sy))};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void SdlVideo::StopTextInput() {
  SDL_StopTextInput();
}

// SDL hands over an allocated buffer that must be released with SDL_free, so the text is copied
// out first. A null result becomes an empty string.
std::string SdlVideo::ClipboardText() {
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  SDL_free(text);
  return result;
}

bool SdlVideo::SetClipboardText(const std::string& utf8) {
  if (SDL_SetClipboardText(utf8.c_str()) != 0) {
    Log(std::string("clipboard: cannot set the text: ") + SDL_GetError());
    return false;
  }
  return true;
}

int SdlVideo::pixelWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlVideo::pixelHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

int SdlVideo::pointWidth() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int SdlVideo::pointHeight() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

// Uses the diagonal dpi. An unknown display, a failed query and a reported value of zero all lead
// to the fallback of 96.
float SdlVideo::DisplayDpi() const {
  float ddpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) return ddpi;
  return 96.0f;
}

// Slots are marked free rather than erased, because erasing one would renumber the fingers still
// down. If fingers 70 and 71 press, they become 0 and 1; when 70 lifts, slot 0 is free, and a new
// finger 72 takes it while 71 stays 1.
int SdlVideo::PointerForFinger(std::int64_t finger, FingerPhase phase) {
  auto held = std::find(fingers_.begin(), fingers_.end(), finger);
  if (held == fingers_.end()) {
    if (phase != FingerPhase::Down) return -1;
    held = std::find(fingers_.begin(), fingers_.end(), std::int64_t(-1));
    if (held == fingers_.end()) held = fingers_.insert(fingers_.end(), -1);
    *held = finger;
  }
  const int pointer = int(held - fingers_.begin());
  // Freed only after the index was taken, so the release reports the same pointer id as the press.
  if (phase == FingerPhase::Up) *held = -1;
  return pointer;
}

void TranslateSdlEvents(SdlVideo& video, BackendEvents& out) {
  // Mouse coordinates arrive in window points; the world is in pixels, y up.
  const float scaleX = video.pointWidth() > 0 ? float(video.pixelWidth()) / float(video.pointWidth()) : 1.0f;
  const float scaleY =
      video.pointHeight() > 0 ? float(video.pixelHeight()) / float(video.pointHeight()) : 1.0f;
  // The flip uses the height in pixels, after scaling. For an 800x600 point window with 1600x1200
  // pixels, a mouse at (100, 50) becomes (200, 1200 - 100) = (200, 1100).
  const float height = float(video.pixelHeight());
  auto world = [&](int x, int y) { return Vec2{float(x) * scaleX, height - float(y) * scaleY}; };

  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Gamepads see each event first; one they accept skips the switch below.
    if (SdlGamepads* pads = video.gamepads(); pads != nullptr && pads->Translate(event, out)) continue;
    switch (event.type) {
      case SDL_QUIT:
        out.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.resized = true;
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) out.resized = true;  // Redraw what was hidden.
        // With several focus changes in the queue, the last one wins; with none, out.focus is left
        // as it was.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.focus = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.focus = false;
        break;
      // Fingers arrive as pointers of their own (the first one down is pointer 0), so SDL's mouse
      // events made up from the first finger would only repeat it.
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const FingerPhase phase = event.type == SDL_FINGERDOWN ? FingerPhase::Down
                                  : event.type == SDL_FINGERUP ? FingerPhase::Up
                                                               : FingerPhase::Move;
        const int pointer = video.PointerForFinger(event.tfinger.fingerId, phase);
        // A finger whose press was never seen has no pointer, so its moves and release are
        // dropped.
        if (pointer < 0) break;
        // Touch positions are fractions of the window, so they are multiplied by the pixel size
        // directly instead of going through world(). On 1600x1200 pixels, (0.25, 0.25) becomes
        // (400, 900).
        const Vec2 at{event.tfinger.x * float(video.pixelWidth()), height - event.tfinger.y * height};
        if (phase == FingerPhase::Down) out.input.push_back(PointerDown{pointer, at});
        if (phase == FingerPhase::Move) out.input.push_back(PointerMove{pointer, at});
        if (phase == FingerPhase::Up) out.input.push_back(PointerUp{pointer, at});
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        if (event.button.button == SDL_BUTTON_LEFT)
          out.input.push_back(PointerDown{0, world(event.button.x, event.button.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        if (event.button.button == SDL_BUTTON_LEFT)
          out.input.push_back(PointerUp{0, world(event.button.x, event.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        out.input.push_back(PointerMove{0, world(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        // The wheel position comes from the current mouse state, in window points like the other
        // mouse coordinates.
        SDL_GetMouseState(&x, &y);
        Wheel wheel;
        wheel.position = world(x, y);
        wheel.delta = {event.wheel.preciseX, event.wheel.preciseY};
        wheel.ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
        out.input.push_back(wheel);
        break;
      }
      case SDL_MULTIGESTURE: {
        // Normalised touch coordinates; dDist is the change of the finger spread.
        Pinch pinch;
        pinch.center = {event.mgesture.x * float(video.pixelWidth()), height - event.mgesture.y * height};
        // A spread change of 0.05 gives a factor of 1.2. At -0.25 or below the factor would be
        // zero or negative, and the event is dropped.
        pinch.factor = 1.0f + event.mgesture.dDist * 4.0f;
        if (pinch.factor > 0) out.input.push_back(pinch);
        break;
      }
      // Auto-repeated presses are passed on as well, since the repeat field is not tested. Keys
      // without an engine name are dropped here; typed characters arrive separately through
      // SDL_TEXTINPUT.
      case SDL_KEYDOWN: {
        KeyDown key;
        key.key = KeyFromSdl(event.key.keysym.sym);
        key.ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
        key.shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
        if (key.key != Key::Unknown) out.input.push_back(key);
        break;
      }
      case SDL_TEXTINPUT:
        out.input.push_back(TextInput{event.text.text});
        break;
      case SDL_TEXTEDITING:
        out.input.push_back(TextEditing{event.edit.text, event.edit.start});
        break;
      default:
        break;
    }
  }
  // Runs once per call after the queue is empty, even when no event arrived.
  if (SdlGamepads* pads = video.gamepads()) pads->Repeat(out);
}

}  // namespace platform
