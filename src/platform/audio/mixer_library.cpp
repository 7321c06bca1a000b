#include "platform/audio/mixer_library.h"

#include <SDL.h>

namespace platform {
namespace {

// The library's file name as the system's loader knows it.
constexpr const char* kLibraryNames[] = {
    "libSDL2_mixer-2.0.so.0",     // Linux
    "libSDL2_mixer-2.0.0.dylib",  // macOS
    "SDL2_mixer.dll",             // Windows
};

struct Loaded {
  MixerLibrary library;
  bool ok = false;
  std::string error;
};

// Looks up one function; the first one missing is named in `error`.
template <typename Fn>
void Bind(void* handle, const char* name, Fn*& out, std::string& error) {
  out = reinterpret_cast<Fn*>(SDL_LoadFunction(handle, name));
  if (!out && error.empty()) error = std::string("SDL2_mixer has no ") + name;
}

Loaded LoadOnce() {
  Loaded loaded;
  void* handle = nullptr;
  for (const char* name : kLibraryNames) {
    if ((handle = SDL_LoadObject(name)) != nullptr) break;
  }
  if (!handle) {
    loaded.error = std::string("cannot load SDL2_mixer: ") + SDL_GetError();
    return loaded;
  }
  MixerLibrary& m = loaded.library;
  std::string& e = loaded.error;
  Bind(handle, "Mix_OpenAudio", m.OpenAudio, e);
  Bind(handle, "Mix_CloseAudio", m.CloseAudio, e);
  Bind(handle, "Mix_LoadMUS", m.LoadMUS, e);
  Bind(handle, "Mix_FreeMusic", m.FreeMusic, e);
  Bind(handle, "Mix_PlayMusic", m.PlayMusic, e);
  Bind(handle, "Mix_FadeInMusic", m.FadeInMusic, e);
  Bind(handle, "Mix_FadeOutMusic", m.FadeOutMusic, e);
  Bind(handle, "Mix_HaltMusic", m.HaltMusic, e);
  Bind(handle, "Mix_VolumeMusic", m.VolumeMusic, e);
  Bind(handle, "Mix_PlayingMusic", m.PlayingMusic, e);
  Bind(handle, "Mix_LoadWAV_RW", m.LoadWAV_RW, e);
  Bind(handle, "Mix_FreeChunk", m.FreeChunk, e);
  Bind(handle, "Mix_PlayChannelTimed", m.PlayChannelTimed, e);
  Bind(handle, "Mix_Volume", m.Volume, e);
  Bind(handle, "Mix_HaltChannel", m.HaltChannel, e);
  loaded.ok = e.empty();
  // The handle stays open: the mixer's audio thread runs its code until the process ends.
  return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string* error) {
  static const Loaded loaded = LoadOnce();
  if (!loaded.ok) {
    if (error) *error = loaded.error;
    return nullptr;
  }
  return &loaded.library;
}

}  // namespace platform
