#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/fs/file_io.h"
#include "platform/log.h"

namespace platform {
namespace {

struct AudioState {
  bool triedOpen = false;
  bool deviceOpen = false;
  bool silentPlaying = false;  // What would play when there is no device.
  Mix_Music* music = nullptr;
};

AudioState& State() {
  static AudioState state;
  return state;
}

bool EnsureDevice() {
  AudioState& s = State();
  if (s.triedOpen) return s.deviceOpen;
  s.triedOpen = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log(std::string("audio: no audio device, running silent: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    Log(std::string("audio: no audio device, running silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  s.deviceOpen = true;
  return true;
}

void FreeMusic() {
  AudioState& s = State();
  if (s.music) {
    Mix_HaltMusic();
    Mix_FreeMusic(s.music);
    s.music = nullptr;
  }
}

}  // namespace

bool Audio::PlayMusic(const std::string& path, bool loop) {
  AudioState& s = State();
  if (!FileExists(path)) {
    Log("audio: cannot play " + path + ": no such file");
    StopMusic();
    return false;
  }
  if (!EnsureDevice()) {
    s.silentPlaying = true;
    return true;
  }
  FreeMusic();
  s.music = Mix_LoadMUS(path.c_str());
  if (!s.music) {
    Log("audio: cannot play " + path + ": " + Mix_GetError());
    return false;
  }
  if (Mix_PlayMusic(s.music, loop ? -1 : 1) != 0) {
    Log("audio: cannot play " + path + ": " + Mix_GetError());
    FreeMusic();
    return false;
  }
  return true;
}

void Audio::StopMusic() {
  AudioState& s = State();
  s.silentPlaying = false;
  if (s.deviceOpen) FreeMusic();
}

bool Audio::IsPlaying() {
  AudioState& s = State();
  if (!s.deviceOpen) return s.silentPlaying;
  return s.music && Mix_PlayingMusic() != 0;
}

bool Audio::hasDevice() {
  return State().deviceOpen;
}

void Audio::Shutdown() {
  AudioState& s = State();
  s.silentPlaying = false;
  if (s.deviceOpen) {
    FreeMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.deviceOpen = false;
  s.triedOpen = false;
}

}  // namespace platform
