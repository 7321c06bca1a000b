// Background music and short sound effects through SDL2_mixer. When no audio device can be opened (CI, a
// headless server) that is logged once and the game runs silent: the calls still keep track of what should be
// playing, so game logic behaves the same with or without sound.
//
// The device opens on the first music request, or, while opening is held back (the game holds
// it during its launch), when HoldDevice(false) is called: opening a device, or finding there is
// none, can take 100 ms and more, and nothing needs to be heard before the start screen. What
// was asked to play meanwhile starts then.
#pragma once

#include <string>

namespace platform {

class Audio {
 public:
  // Starts `path` (OGG, WAV, ...) from the beginning, replacing what plays; false (and a log line
  // naming the file) if the file cannot be played. `loop` repeats it for ever. A file that is
  // there but cannot be decoded is only found out once the device is open. With a device the
  // music fades in, and music already playing first fades out (Update starts the new one).
  static bool PlayMusic(const std::string& path, bool loop = true);
  static void StopMusic();
  // Music was started and neither stopped nor (when not looping, with a device) finished.
  static bool IsPlaying();
  // True when a device is open and sound is actually heard.
  static bool hasDevice();
  // How long the music fades in and out, 350 ms by default; 0 cuts at once.
  static void SetMusicFade(int milliseconds);
  // Once a frame: starts the music waiting for the old one to fade out.
  static void Update();
  // An older track still fades out before the newest one starts.
  static bool IsFadingOut();

  // How loud the music plays, 0 (mute) to 1 (full, the default); out-of-range values are
  // clamped. Kept while no device is open and applied when one opens.
  static void SetMusicVolume(float volume);
  static float MusicVolume();

  // Plays the short sound `path` (WAV, OGG, ...) once over the music, at the effects volume; it is
  // read on its first use and kept. Several may sound at once. Without a device nothing is heard
  // (the missing device is the one line already logged); a file that is not there or cannot be
  // read is logged once and false each time. Effects are not heard while the device is held.
  static bool PlayEffect(const std::string& path);
  // How loud the effects play, 0 to 1 (the default); clamped, kept while no device is open.
  static void SetEffectVolume(float volume);
  static float EffectVolume();
  // The effects started since the process began or the last Shutdown (tests; counted with or
  // without a device).
  static int effectsStarted();

  // While held, music requests are remembered without opening the device; releasing the hold
  // opens it if music is wanted and starts that music.
  static void HoldDevice(bool hold);

  // End of the process: halts the music and the effects, frees them, and leaves the device to
  // the process exit. Closing it would wait for the audio thread's next buffer (about 0.1 s) for
  // nothing.
  static void EndOfProcess();
  // Closes the device and frees the music (tests, a full reset); the hold is released.
  static void Shutdown();
};

}  // namespace platform
