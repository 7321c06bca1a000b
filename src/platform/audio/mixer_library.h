// SDL2_mixer, loaded when sound is first needed instead of with the executable: the library and
// the codec and sound-server libraries it brings along (FLAC, MP3, MIDI, JACK, ...) add about
// 10 ms to every start-up, before the first frame, for music that starts after the launch.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace platform {

struct MixerLibrary {
  int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize) = nullptr;
  void (*CloseAudio)() = nullptr;
  Mix_Music* (*LoadMUS)(const char* file) = nullptr;
  void (*FreeMusic)(Mix_Music* music) = nullptr;
  int (*PlayMusic)(Mix_Music* music, int loops) = nullptr;
  // Fading music is mixed by the audio thread; starting or freeing music while another fades out
  // waits for that fade, so the caller lets it end first.
  int (*FadeInMusic)(Mix_Music* music, int loops, int ms) = nullptr;
  int (*FadeOutMusic)(int ms) = nullptr;
  int (*HaltMusic)() = nullptr;
  int (*PlayingMusic)() = nullptr;
  int (*VolumeMusic)(int volume) = nullptr;
  // Short sounds: loaded whole into memory and mixed over the music on a free channel.
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* source, int freeSource) = nullptr;
  void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
  int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
  int (*Volume)(int channel, int volume) = nullptr;
  int (*HaltChannel)(int channel) = nullptr;

  // The loaded library, kept for the rest of the process; null (and `error` set to one line)
  // when it or one of its functions cannot be found. Later calls give the first answer.
  static const MixerLibrary* Get(std::string* error);
};

}  // namespace platform
