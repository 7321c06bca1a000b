// The start scene's shared object: it plays the background music while the music flag is on
// (and follows the Music event), and draws a burst of rings and particles wherever the player
// touches or clicks. Reached through `_instance`. The music is the current screen's track (home,
// the story's map and dialogues, judging), and the short effects (a tap, an item put on, a star,
// a reward) sound only while the music flag is on, so the one switch silences the game.
//
//   WireCommonObject(sceneRoot, launch->steps, [] { return musicFlag; });  // start scene
//   CommonObject::ShowTrack(MusicTrack::Judging);  // a screen opens
//   CommonObject::Sound(SoundEffect::Star);
//   CommonObject::_instance->SetActive(false);  // no burst in a screenshot
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/event_center.h"
#include "core/launch_steps.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/time/routine.h"
#include "platform/time/scheduler.h"

namespace platform {
class Image;
}

namespace atelier {

// The music of a kind of screen.
enum class MusicTrack { Home, Story, Judging };
// The short sounds of the game.
enum class SoundEffect { Tap, PutOn, Star, Reward };

// Where the music and the effects go: the sound device, or a recorder in tests.
class MusicOutput {
 public:
  virtual ~MusicOutput() = default;
  virtual void Play(MusicTrack track) = 0;  // From the start, looping, in place of what plays.
  virtual void Stop() = 0;
  virtual void PlayEffect(SoundEffect effect) = 0;
};

// The game's tracks and effects through platform::Audio, from <content>/audio/. Each missing track
// is reported once and its screens stay silent; a missing effect is reported once by the engine.
class AudioMusicOutput : public MusicOutput {
 public:
  // `audioFolder`: the folder of the files; the data folder's "audio" when empty.
  explicit AudioMusicOutput(std::string audioFolder = {});
  void Play(MusicTrack track) override;
  void Stop() override;
  void PlayEffect(SoundEffect effect) override;

 private:
  std::string folder_;
  std::set<MusicTrack> reportedMissing_;  // Each missing track is named once.
};

// The file names under the audio folder ("bgm_home.ogg", "sfx_tap.ogg", ...).
std::string MusicTrackFile(MusicTrack track);
std::string SoundEffectFile(SoundEffect effect);
// <content>/audio.
std::string AudioFolder();

class CommonObject : public platform::Component {
 public:
  static inline CommonObject* _instance = nullptr;

  // Timings and ranges of the click burst.
  static constexpr float kRingSeconds = 1.0f;
  static constexpr float kParticleMoveSeconds = 1.2f;
  static constexpr float kParticleTurnSeconds = 1.0f;
  static constexpr float kRingFadeDelay = 0.7f;
  static constexpr float kRingFadeSeconds = 0.3f;
  static constexpr float kParticleFadeDelay = 0.15f;
  static constexpr float kParticleFadeSeconds = 0.15f;

  // `musicSwitch` reads the stored music flag (applied once on creation); `music` is where the
  // music plays (the sound device when null).
  explicit CommonObject(std::function<bool()> musicSwitch, std::unique_ptr<MusicOutput> music = nullptr);
  ~CommonObject() override;

  // Plays the music when on, stops it when off.
  void SetBGSwitch(bool on);
  // The screen's track: played at once when it differs from the one playing and music is on,
  // and remembered for when music comes back on.
  void SetTrack(MusicTrack track);
  MusicTrack track() const { return track_; }
  // An effect, while music is on. A tap sounds at the end of its frame, and not at all when
  // another effect sounds in that frame: a press that makes its own sound (an item put on, the
  // reward window) is heard as that sound, not as that sound over a click.
  void PlaySound(SoundEffect effect);
  // The same through _instance, for the screens; nothing before the launch made the object.
  static void ShowTrack(MusicTrack track);
  static void Sound(SoundEffect effect);
  // Builds the click effect ("Effect/clickPtc") under `parent`, parked off screen until the
  // first touch. Called once by the launch.
  void InsClickPtc(platform::Node* parent);
  // Shows or hides the click effect.
  void SetActive(bool on);

  // Starts a burst at a world point, cutting off the running one (what a pointer press does).
  void PlayClickAt(platform::Vec2 worldPoint);

  platform::Node* clickPtc() const { return clickRoot_.lock().get(); }
  platform::Image* ring1() const { return ring1_; }
  platform::Image* ring2() const { return ring2_; }
  const std::vector<platform::Image*>& particles() const { return particles_; }
  bool isClickEffectRunning() const;

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  platform::Routine ClickEffect(platform::Vec2 worldPoint);
  bool EffectAlive() const;
  void Forget();

  std::function<bool()> musicSwitch_;
  std::unique_ptr<MusicOutput> music_;
  MusicTrack track_ = MusicTrack::Home;
  bool musicOn_ = false;
  bool tapWaiting_ = false;
  ListenerHandle<bool> musicListener_;
  bool listening_ = false;

  platform::NodeWeak clickRoot_;
  platform::Image* ring1_ = nullptr;
  platform::Image* ring2_ = nullptr;
  std::vector<platform::Image*> particles_;
  platform::RoutineHandle clickRoutine_;
};

// Creates the node "CommonObject" under `sceneRoot` with its component and gives the launch its
// click-effect step.
CommonObject* WireCommonObject(platform::Node* sceneRoot, LaunchSteps& steps,
                               std::function<bool()> musicSwitch,
                               std::unique_ptr<MusicOutput> music = nullptr);

}  // namespace atelier
