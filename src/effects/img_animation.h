// Steps an image through a sequence of sprites at a frame rate, looping or stopping at the end.
// Runs by itself while enabled on an active node; layouts set its frames and rate.
#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace platform {
class Image;
}

namespace atelier {

class ImgAnimation : public platform::Component {
 public:
  platform::Image* animImage = nullptr;  // The image whose sprite is stepped (own node's if null).
  int frameIndex = 0;                    // The frame shown.
  int framerate = 20;                    // Frames per second; negative runs backwards.
  bool ignoreTimeScale = true;           // Real time instead of game time.
  bool isLoop = true;                    // Wrap at the ends; otherwise stop on the last frame.
  std::vector<platform::SpritePtr> frames;

  // Resumes; a stopped non-looping animation at its end starts over (from the last frame when
  // running backwards).
  void Play();
  // Stops stepping; the frame stays.
  void Pause();
  // Frame 0 (the last for a negative rate), shown.
  void ResetToBeginning();

  // `index` wrapped into [0, length); 0 when length <= 0.
  static int RepeatIndex(int index, int length);

  // When the next frame is due, on the clock chosen by ignoreTimeScale.
  double nextStepTime() const { return nextStepTime_; }

 protected:
  void Update(float deltaTime) override;
  void OnEnable() override;

 private:
  double Now() const;
  int Step() const { return framerate > 0 ? 1 : -1; }
  void ShowCurrentFrame();
  platform::Image* Target();

  double nextStepTime_ = 0;
  platform::Image* boundImage_ = nullptr;
  platform::NodeWeak boundNode_;
};

}  // namespace atelier
