#include "platform/audio/audio.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "platform/audio/alsa_messages.h"
#include "platform/audio/mixer_library.h"
#include "platform/fs/file_io.h"
#include "platform/log.h"

namespace platform {
namespace {

struct Request {
  std::string path;
  bool loop = true;
};

struct AudioState {
  bool held = false;
  bool triedOpen = false;
  bool subsystemStarted = false;
  const MixerLibrary* mixer = nullptr;  // Set while the device is open.
  std::optional<Request> wanted;        // Asked to play and not stopped.
  Mix_Music* music = nullptr;
  Mix_Music* next = nullptr;  // Read and waiting for `music` to fade out.
  bool nextLoops = true;
  int fadeMs = 350;
  float volume = 1.0f;
  float effectVolume = 1.0f;
  std::map<std::string, Mix_Chunk*> effects;  // Read once, kept until Shutdown.
  std::set<std::string> reportedEffects;      // Effects that could not be played, logged once.
  int effectsStarted = 0;
};

int MixerVolume(float volume) {
  return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

AudioState& State() {
  static AudioState state;
  return state;
}

void NoDevice(const std::string& why) {
  Log("audio: no audio device, running silent: " + why);
}

bool EnsureDevice() {
  AudioState& s = State();
  if (s.triedOpen) return s.mixer != nullptr;
  s.triedOpen = true;
  std::string error;
  const MixerLibrary* mixer = MixerLibrary::Get(&error);
  if (!mixer) {
    NoDevice(error);
    return false;
  }
  SilenceAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    NoDevice(SDL_GetError());
    return false;
  }
  // The subsystem stays up even when no device opens: shutting it down waits for SDL's device
  // watcher thread, a pause of 0.1 s in the middle of the game.
  s.subsystemStarted = true;
  if (mixer->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    NoDevice(SDL_GetError());
    return false;
  }
  s.mixer = mixer;
  s.mixer->VolumeMusic(MixerVolume(s.volume));
  s.mixer->Volume(-1, MixerVolume(s.effectVolume));
  return true;
}

void FreeMusic() {
  AudioState& s = State();
  if (s.music) {
    s.mixer->HaltMusic();
    s.mixer->FreeMusic(s.music);
    s.music = nullptr;
  }
  if (s.next) {
    s.mixer->FreeMusic(s.next);
    s.next = nullptr;
  }
}

bool FadeIn(Mix_Music* music, bool loop, const std::string& path) {
  AudioState& s = State();
  s.music = music;
  if (s.mixer->FadeInMusic(s.music, loop ? -1 : 1, s.fadeMs) != 0) {
    Log("audio: cannot play " + path + ": " + SDL_GetError());
    FreeMusic();
    s.wanted.reset();
    return false;
  }
  return true;
}

// Music that plays fades out before the new one fades in (Update starts it): a cut mid-phrase
// clicks. The new file is read at once, so a file that cannot be decoded is found out now.
bool StartOnDevice(const Request& request) {
  AudioState& s = State();
  Mix_Music* music = s.mixer->LoadMUS(request.path.c_str());
  if (!music) {
    Log("audio: cannot play " + request.path + ": " + SDL_GetError());
    FreeMusic();
    s.wanted.reset();
    return false;
  }
  if (s.next) {
    s.mixer->FreeMusic(s.next);
    s.next = nullptr;
  }
  if (s.music && s.fadeMs > 0 && s.mixer->PlayingMusic() != 0) {
    s.mixer->FadeOutMusic(s.fadeMs);
    s.next = music;
    s.nextLoops = request.loop;
    return true;
  }
  FreeMusic();
  return FadeIn(music, request.loop, request.path);
}

}  // namespace

bool Audio::PlayMusic(const std::string& path, bool loop) {
  AudioState& s = State();
  if (!FileExists(path)) {
    Log("audio: cannot play " + path + ": no such file");
    StopMusic();
    return false;
  }
  s.wanted = Request{path, loop};
  if (s.held && !s.triedOpen) return true;
  if (!EnsureDevice()) return true;  // Silent, but what plays is still known.
  return StartOnDevice(*s.wanted);
}

void Audio::StopMusic() {
  AudioState& s = State();
  s.wanted.reset();
  if (s.mixer) FreeMusic();
}

bool Audio::IsPlaying() {
  AudioState& s = State();
  if (!s.mixer) return s.wanted.has_value();
  return s.next != nullptr || (s.music && s.mixer->PlayingMusic() != 0);
}

void Audio::SetMusicFade(int milliseconds) {
  State().fadeMs = std::max(0, milliseconds);
}

bool Audio::IsFadingOut() {
  return State().next != nullptr;
}

void Audio::Update() {
  AudioState& s = State();
  if (!s.mixer || !s.next || s.mixer->PlayingMusic() != 0) return;
  Mix_Music* next = s.next;
  s.next = nullptr;
  FreeMusic();
  FadeIn(next, s.nextLoops, s.wanted ? s.wanted->path : std::string());
}

bool Audio::hasDevice() {
  return State().mixer != nullptr;
}

void Audio::SetMusicVolume(float volume) {
  AudioState& s = State();
  s.volume = std::clamp(volume, 0.0f, 1.0f);
  if (s.mixer) s.mixer->VolumeMusic(MixerVolume(s.volume));
}

float Audio::MusicVolume() {
  return State().volume;
}

bool Audio::PlayEffect(const std::string& path) {
  AudioState& s = State();
  auto refuse = [&s, &path](const std::string& why) {
    if (s.reportedEffects.insert(path).second) Log("audio: cannot play " + path + ": " + why);
    return false;
  };
  if (!FileExists(path)) return refuse("no such file");
  ++s.effectsStarted;
  if (s.held && !s.triedOpen) return true;
  if (!EnsureDevice()) return true;  // Silent; the missing device has its one line.
  auto found = s.effects.find(path);
  if (found == s.effects.end()) {
    Mix_Chunk* chunk = s.mixer->LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (chunk == nullptr) return refuse(SDL_GetError());
    found = s.effects.emplace(path, chunk).first;
  }
  // Every channel busy: the oldest sounds on and this one is left out, which a tap never misses.
  s.mixer->PlayChannelTimed(-1, found->second, 0, -1);
  return true;
}

void Audio::SetEffectVolume(float volume) {
  AudioState& s = State();
  s.effectVolume = std::clamp(volume, 0.0f, 1.0f);
  if (s.mixer) s.mixer->Volume(-1, MixerVolume(s.effectVolume));
}

float Audio::EffectVolume() {
  return State().effectVolume;
}

int Audio::effectsStarted() {
  return State().effectsStarted;
}

void Audio::HoldDevice(bool hold) {
  AudioState& s = State();
  const bool released = s.held && !hold;
  s.held = hold;
  if (!released || !s.wanted || s.triedOpen) return;
  if (EnsureDevice()) StartOnDevice(*s.wanted);
}

void Audio::EndOfProcess() {
  StopMusic();
  // The effects read into memory go back too: halting them is immediate, unlike closing.
  AudioState& s = State();
  if (s.mixer) {
    s.mixer->HaltChannel(-1);
    for (auto& [path, chunk] : s.effects) s.mixer->FreeChunk(chunk);
  }
  s.effects.clear();
}

void Audio::Shutdown() {
  AudioState& s = State();
  s.wanted.reset();
  if (s.mixer) {
    FreeMusic();
    s.mixer->HaltChannel(-1);
    for (auto& [path, chunk] : s.effects) s.mixer->FreeChunk(chunk);
    s.mixer->CloseAudio();
  }
  if (s.subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s = AudioState{};
}

}  // namespace platform
