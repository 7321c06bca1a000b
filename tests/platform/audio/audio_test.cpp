#include "platform/audio/audio.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/fs/file_io.h"
#include "support/log_capture.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using testsupport::ScopedEnv;

// One second of silence as a 16-bit mono WAV file.
std::vector<std::uint8_t> SilentWav() {
  const std::uint32_t rate = 22050, samples = rate, dataBytes = samples * 2;
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(s[i]));
  };
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
  };
  text("RIFF");
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  text("data");
  u32(dataBytes);
  out.resize(out.size() + dataBytes, 0);
  return out;
}

class AudioTest : public ::testing::Test {
 protected:
  void TearDown() override { Audio::Shutdown(); }
  testsupport::TempDir dir_;
};

TEST_F(AudioTest, PlaysStopsAndReportsItWhetherOrNotThereIsADevice) {
  const std::string path = dir_.str() + "/bgm.wav";
  ASSERT_TRUE(WriteFileAtomic(path, SilentWav()));
  EXPECT_FALSE(Audio::IsPlaying());
  EXPECT_TRUE(Audio::PlayMusic(path, true));
  EXPECT_TRUE(Audio::IsPlaying());
  Audio::StopMusic();
  EXPECT_FALSE(Audio::IsPlaying());
  EXPECT_TRUE(Audio::PlayMusic(path, true));  // Again after a stop (the music switch toggled twice).
  EXPECT_TRUE(Audio::IsPlaying());
}

TEST_F(AudioTest, MissingOrUnreadableMusicIsLoggedAndStopsWhatPlayed) {
  const std::string good = dir_.str() + "/bgm.wav";
  ASSERT_TRUE(WriteFileAtomic(good, SilentWav()));
  ASSERT_TRUE(Audio::PlayMusic(good, true));
  testsupport::LogCapture log;
  EXPECT_FALSE(Audio::PlayMusic(dir_.str() + "/missing.ogg", true));
  EXPECT_TRUE(log.Contains("missing.ogg"));
  EXPECT_FALSE(Audio::IsPlaying());

  if (Audio::hasDevice()) {
    const std::string junk = dir_.str() + "/junk.ogg";
    ASSERT_TRUE(WriteFileAtomic(junk, std::string("not music at all")));
    EXPECT_FALSE(Audio::PlayMusic(junk, true));
    EXPECT_TRUE(log.Contains("junk.ogg"));
    EXPECT_FALSE(Audio::IsPlaying());
  }
}

// While the device is held back, requests are only remembered; releasing the hold opens the
// device for what is still wanted, and only then.
TEST_F(AudioTest, HeldDeviceOpensOnReleaseWithTheMusicStillWanted) {
  const std::string path = dir_.str() + "/bgm.wav";
  ASSERT_TRUE(WriteFileAtomic(path, SilentWav()));

  Audio::HoldDevice(true);
  EXPECT_TRUE(Audio::PlayMusic(path, true));
  EXPECT_TRUE(Audio::IsPlaying());
  EXPECT_FALSE(Audio::hasDevice());
  testsupport::LogCapture log;
  EXPECT_FALSE(Audio::PlayMusic(dir_.str() + "/missing.ogg", true));  // Still checked at once.
  EXPECT_TRUE(log.Contains("missing.ogg"));
  EXPECT_FALSE(Audio::IsPlaying());
  EXPECT_TRUE(Audio::PlayMusic(path, true));
  Audio::HoldDevice(false);
  EXPECT_TRUE(Audio::IsPlaying());
  // The tests run with SDL's dummy driver, which always opens.
  if (std::getenv("SDL_AUDIODRIVER") && std::string(std::getenv("SDL_AUDIODRIVER")) == "dummy") {
    EXPECT_TRUE(Audio::hasDevice());
  }
  Audio::Shutdown();

  // Nothing wanted at the release: the device waits for the first request.
  Audio::HoldDevice(true);
  EXPECT_TRUE(Audio::PlayMusic(path, true));
  Audio::StopMusic();
  Audio::HoldDevice(false);
  EXPECT_FALSE(Audio::hasDevice());
  EXPECT_FALSE(Audio::IsPlaying());
}

// A switch of track never blocks the game: the old track fades out on the audio thread and the
// frame that finds it quiet starts the new one. Whatever happens meanwhile wins over the wait.
TEST_F(AudioTest, ANewTrackStartsOnceTheOldOneHasFadedOut) {
  const std::string first = dir_.str() + "/first.wav", second = dir_.str() + "/second.wav";
  ASSERT_TRUE(WriteFileAtomic(first, SilentWav()));
  ASSERT_TRUE(WriteFileAtomic(second, SilentWav()));
  Audio::SetMusicFade(20);
  ASSERT_TRUE(Audio::PlayMusic(first, true));
  ASSERT_TRUE(Audio::PlayMusic(second, true));
  EXPECT_TRUE(Audio::IsPlaying());
  EXPECT_EQ(Audio::IsFadingOut(), Audio::hasDevice());
  if (Audio::hasDevice()) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (Audio::IsFadingOut() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Audio::Update();
    }
    EXPECT_FALSE(Audio::IsFadingOut());
  }
  EXPECT_TRUE(Audio::IsPlaying());

  // Asked again and again during a fade, then stopped: nothing is left to start.
  ASSERT_TRUE(Audio::PlayMusic(first, true));
  ASSERT_TRUE(Audio::PlayMusic(second, true));
  Audio::StopMusic();
  Audio::Update();
  EXPECT_FALSE(Audio::IsPlaying());
  EXPECT_FALSE(Audio::IsFadingOut());

  // A file that cannot be decoded is found out at the request, not when the fade ends.
  if (Audio::hasDevice()) {
    const std::string junk = dir_.str() + "/junk.ogg";
    ASSERT_TRUE(WriteFileAtomic(junk, std::string("not music at all")));
    ASSERT_TRUE(Audio::PlayMusic(first, true));
    testsupport::LogCapture log;
    EXPECT_FALSE(Audio::PlayMusic(junk, true));
    EXPECT_TRUE(log.Contains("junk.ogg"));
    EXPECT_FALSE(Audio::IsPlaying());
    EXPECT_FALSE(Audio::IsFadingOut());
  }
}

// Effects sound over the music and leave it playing; a missing or unreadable effect is logged once
// however often it is asked for; the volume is clamped and kept.
TEST_F(AudioTest, EffectsPlayOverTheMusicAndABadOneIsLoggedOnce) {
  const std::string music = dir_.str() + "/bgm.wav";
  const std::string tap = dir_.str() + "/tap.wav";
  ASSERT_TRUE(WriteFileAtomic(music, SilentWav()));
  ASSERT_TRUE(WriteFileAtomic(tap, SilentWav()));
  ASSERT_TRUE(Audio::PlayMusic(music, true));
  const int before = Audio::effectsStarted();
  EXPECT_TRUE(Audio::PlayEffect(tap));
  EXPECT_TRUE(Audio::PlayEffect(tap));
  EXPECT_EQ(Audio::effectsStarted(), before + 2);
  EXPECT_TRUE(Audio::IsPlaying()) << "the music goes on under an effect";

  testsupport::LogCapture log;
  const std::string missing = dir_.str() + "/missing.wav";
  EXPECT_FALSE(Audio::PlayEffect(missing));
  EXPECT_FALSE(Audio::PlayEffect(missing));
  EXPECT_EQ(log.Count("missing.wav"), 1);
  if (Audio::hasDevice()) {
    const std::string junk = dir_.str() + "/junk.wav";
    ASSERT_TRUE(WriteFileAtomic(junk, std::string("no sound in here")));
    EXPECT_FALSE(Audio::PlayEffect(junk));
    EXPECT_FALSE(Audio::PlayEffect(junk));
    EXPECT_EQ(log.Count("junk.wav"), 1);
  }
  Audio::SetEffectVolume(3.0f);
  EXPECT_EQ(Audio::EffectVolume(), 1.0f);
  Audio::SetEffectVolume(0.25f);
  EXPECT_EQ(Audio::EffectVolume(), 0.25f);
  Audio::SetEffectVolume(1.0f);
}

// Also frees the effects it read (the leak check at exit finds any left), and an effect asked for
// afterwards is read again.
TEST_F(AudioTest, EndOfProcessStopsTheMusicAndFreesTheEffects) {
  const std::string path = dir_.str() + "/bgm.wav";
  ASSERT_TRUE(WriteFileAtomic(path, SilentWav()));
  ASSERT_TRUE(Audio::PlayMusic(path, true));
  ASSERT_TRUE(Audio::PlayEffect(path));
  Audio::EndOfProcess();
  EXPECT_FALSE(Audio::IsPlaying());
  EXPECT_TRUE(Audio::PlayEffect(path));
}

TEST_F(AudioTest, WithoutADeviceItIsLoggedOnceAndTheGameRunsSilent) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Audio::Shutdown();
  const std::string path = dir_.str() + "/bgm.wav";
  ASSERT_TRUE(WriteFileAtomic(path, SilentWav()));
  testsupport::LogCapture log;
  EXPECT_TRUE(Audio::PlayMusic(path, true));
  EXPECT_FALSE(Audio::hasDevice());
  EXPECT_TRUE(Audio::IsPlaying());
  Audio::StopMusic();
  EXPECT_FALSE(Audio::IsPlaying());
  EXPECT_TRUE(Audio::PlayMusic(path, false));
  EXPECT_TRUE(Audio::PlayEffect(path)) << "an effect is silent too, without a line of its own";
  EXPECT_EQ(log.Count("no audio device"), 1);
  EXPECT_EQ(log.Count("bgm.wav"), 0);
  Audio::Shutdown();
  if (previous) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

// What the process writes to stderr (the C library's, not our log) while it lives.
class StderrCapture {
 public:
  explicit StderrCapture(std::string path) : path_(std::move(path)) {
    std::fflush(stderr);
    saved_ = dup(2);
    const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, 2);
    close(file);
  }
  ~StderrCapture() { Restore(); }
  std::string Text() {
    Restore();
    return ReadFileText(path_).value_or("");
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
  }
  std::string path_;
  int saved_ = -1;
};

// Without a sound card libasound prints its own lines ("ALSA lib confmisc.c: cannot find card")
// straight to stderr; only our one log line may say that the game runs silent.
TEST_F(AudioTest, TheSoundLibraryPrintsNothingOfItsOwn) {
  // Asked of the loader directly: asking the game's own code would already install the quiet
  // handler and prove nothing.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (alsa == nullptr) GTEST_SKIP() << "no libasound on this machine";
  dlclose(alsa);
  ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
  // A card name that exists nowhere, so that the library has something to complain about even on
  // a machine with sound.
  ScopedEnv device("AUDIODEV", "hw:77,0");
  Audio::Shutdown();
  const std::string path = dir_.str() + "/bgm.wav";
  ASSERT_TRUE(WriteFileAtomic(path, SilentWav()));
  testsupport::LogCapture log;
  StderrCapture err(dir_.str() + "/stderr.txt");
  EXPECT_TRUE(Audio::PlayMusic(path, true));
  const bool opened = Audio::hasDevice();
  Audio::Shutdown();
  const std::string printed = err.Text();
  EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
  if (!opened) EXPECT_EQ(log.Count("no audio device"), 1);
}

}  // namespace
}  // namespace platform
