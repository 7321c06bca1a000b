#include "platform/input/text_input.h"

#include <SDL.h>

#include <cmath>

namespace platform {
namespace {
bool active = false;

bool HasVideo() {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

void TextInputHost::Start(Rect area) {
  active = true;
  if (!HasVideo()) return;
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
    // World is pixels with y up; SDL wants window points with y down.
    int pixelW = 0, pixelH = 0, pointW = 0, pointH = 0;
    SDL_GL_GetDrawableSize(window, &pixelW, &pixelH);
    SDL_GetWindowSize(window, &pointW, &pointH);
    const float sx = pixelW > 0 ? float(pointW) / float(pixelW) : 1.0f;
    const float sy = pixelH > 0 ? float(pointH) / float(pixelH) : 1.0f;
    SDL_Rect rect{int(std::lround(area.x * sx)), int(std::lround((float(pixelH) - area.yMax()) * sy)),
                  int(std::lround(area.width * sx)), int(std::lround(area.height * sy))};
    SDL_SetTextInputRect(&rect);
  }
  SDL_StartTextInput();
}

void TextInputHost::Stop() {
  active = false;
  if (HasVideo()) SDL_StopTextInput();
}

bool TextInputHost::IsActive() {
  return active;
}

}  // namespace platform
