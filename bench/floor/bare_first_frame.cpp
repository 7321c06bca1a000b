// The floor of a launch on this machine: a program that does only what every start of the game
// must do before it can show anything, and nothing of the game. It loads SDL, EGL and the GL
// driver, opens the same 1280x720 offscreen surface with the same accelerated renderer as the
// game's headless runs (never SDL's software renderer), draws one frame (a clear and one filled
// rectangle), presents it, waits for the driver to finish it as the headless game does, and then
// writes one line to stderr. atelier-bench times it from fork to that line, interleaved with runs
// of the game, and quotes the game's launches as ratios to it.
//
// It links nothing of the game on purpose: the figure must not move when our code does.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

int FindRenderDriver(const char* name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
  }
  return -1;
}

bool Accelerated(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
         std::strcmp(info.name, "software") != 0;
}

int Fail(const char* what) {
  std::fprintf(stderr, "floor: %s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int, char**) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("cannot start SDL video");
  SDL_GL_LoadLibrary(nullptr);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) return Fail("cannot create the surface");
  SDL_Renderer* renderer = nullptr;
  for (const char* name : {"opengl", "opengles2"}) {
    const int index = FindRenderDriver(name);
    if (index < 0) continue;
    renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer != nullptr && Accelerated(renderer)) break;
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  if (renderer == nullptr) return Fail("no accelerated renderer");
  auto glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));

  SDL_SetRenderDrawColor(renderer, 245, 230, 235, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect bar{340, 600, 600, 24};
  SDL_SetRenderDrawColor(renderer, 200, 90, 130, 255);
  SDL_RenderFillRect(renderer, &bar);
  SDL_RenderPresent(renderer);
  if (glFinish != nullptr) glFinish();
  std::fputs("floor: first frame finished\n", stderr);
  std::fflush(stderr);

  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
