// The start scene's shared object: it plays the background music while the music flag is on
// (and follows the Music event), and draws a burst of rings and particles wherever the player
// touches or clicks. Reached through `_instance`.
//
//   WireCommonObject(sceneRoot, launch->steps, [] { return musicFlag; });  // start scene
//   CommonObject::_instance->SetActive(false);  // no burst in a screenshot
#pragma once

#include <functional>
#include <memory>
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

// Where the background music goes: the sound device, or a recorder in tests.
class MusicOutput {
 public:
  virtual ~MusicOutput() = default;
  virtual void Play() = 0;  // From the start, looping.
  virtual void Stop() = 0;
};

// The game's track through platform::Audio, looping. A missing track is reported once and the
// game stays silent.
class AudioMusicOutput : public MusicOutput {
 public:
  explicit AudioMusicOutput(std::string trackPath);
  void Play() override;
  void Stop() override;

 private:
  std::string trackPath_;
  bool reportedMissing_ = false;
};

// <content>/audio/bgm.ogg.
std::string BackgroundMusicPath();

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
