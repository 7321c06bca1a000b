// The game's shared object with its music and effects going to a list instead of the sound
// device, for the tests of what a screen makes heard:
//   testsupport::HeardSounds heard;  // after the engine is up; gone with the scene
//   ... open a screen ...
//   EXPECT_EQ(heard.calls.back(), "play bgm_judging.ogg");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/common_object.h"
#include "core/launch_steps.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace testsupport {

class HeardSounds {
 public:
  // Music on unless said otherwise.
  explicit HeardSounds(bool musicOn = true) {
    atelier::WireCommonObject(
        platform::Scene::Get().root(), steps_, [musicOn] { return musicOn; },
        std::make_unique<Recorder>(&calls));
    calls.clear();
  }
  ~HeardSounds() { platform::Button::SetClickFeedback(nullptr); }
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }
  std::string LastTrack() const {
    for (auto c = calls.rbegin(); c != calls.rend(); ++c) {
      if (c->rfind("play ", 0) == 0) return c->substr(5);
    }
    return "";
  }

  // "play <track file>", "stop", "effect <effect file>", in order.
  std::vector<std::string> calls;

 private:
  class Recorder : public atelier::MusicOutput {
   public:
    explicit Recorder(std::vector<std::string>* calls) : calls_(calls) {}
    void Play(atelier::MusicTrack track) override {
      calls_->push_back("play " + atelier::MusicTrackFile(track));
    }
    void Stop() override { calls_->push_back("stop"); }
    void PlayEffect(atelier::SoundEffect effect) override {
      calls_->push_back("effect " + atelier::SoundEffectFile(effect));
    }

   private:
    std::vector<std::string>* calls_;
  };
  atelier::LaunchSteps steps_;
};

}  // namespace testsupport
