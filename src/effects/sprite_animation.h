// The diary's page-turn animation: steps an image through its frames at a rate (negative runs
// backwards), starting over each time its node is shown. A run that does not loop ends when the
// index leaves the frames: the owner's onRunEnded hook runs first (it may hide the node), then the
// start frame comes back on show and the one-shot callBack runs and is cleared.
//
//   animation->isLoop = false;
//   animation->onRunEnded = [this] { OnUpdatePageAni(false, true); };
//   animation->callBack = [this, page] { ShowPage(page); };
//   maskNode->SetActive(true);  // Play()s from frame 0 (CountTotalFrame when backwards).
#pragma once

#include <functional>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace platform {
class Image;
}

namespace atelier {

class SpriteAnimation : public platform::Component {
 public:
  platform::Image* animImage = nullptr;  // The image whose sprite is stepped (own node's if null).
  std::vector<platform::SpritePtr> frames;
  int frameIndex = 0;
  int CountTotalFrame = 8;      // Where a backward run starts.
  int framerate = 50;           // Frames per second; negative runs backwards.
  bool ignoreTimeScale = true;  // Real time instead of game time.
  bool isLoop = true;
  std::function<void()> callBack;    // Run once when a non-looping run ends, then cleared.
  std::function<void()> onRunEnded;  // Run at the end of every non-looping run, before callBack.

  // From the start frame of the rate's direction, shown now; the next step |1 / framerate| later.
  void Play();
  // Kept for layouts that name it: the animation runs whenever its node is shown.
  void Pause() {}
  // Frame 0, or the last frame for a negative rate, shown now.
  void ResetToBeginning();
  // `index` wrapped into [0, length); 0 when length <= 0.
  static int RepeatIndex(int index, int length);

  double nextStepTime() const { return nextStepTime_; }

 protected:
  void OnEnable() override { Play(); }
  void Update(float deltaTime) override;

 private:
  double Now() const;
  void ShowFrame();
  void Schedule();
  platform::Image* Target();

  double nextStepTime_ = 0;
  platform::NodeWeak imageNode_;
  platform::Image* boundImage_ = nullptr;
};

}  // namespace atelier
