// Background music through SDL2_mixer. When no audio device can be opened (CI, a headless
// server) that is logged once and the game runs silent: the calls still keep track of what
// should be playing, so game logic behaves the same with or without sound.
#pragma once

#include <string>

namespace platform {

class Audio {
 public:
  // Starts `path` (OGG, WAV, ...) from the beginning, replacing what plays; false (and a log line
  // naming the file) if the file cannot be played. `loop` repeats it for ever.
  static bool PlayMusic(const std::string& path, bool loop = true);
  static void StopMusic();
  // Music was started and neither stopped nor (when not looping, with a device) finished.
  static bool IsPlaying();
  // True when a device is open and sound is actually heard.
  static bool hasDevice();
  // Closes the device and frees the music (end of the run, tests).
  static void Shutdown();
};

}  // namespace platform
