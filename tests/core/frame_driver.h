// Runs engine frames in the app loop's order on the virtual clock (1/60 s a frame), so tests see
// routines, timed calls, tweens and end-of-frame destruction exactly as the game does.
#pragma once

#include <cstdint>

#include "platform/app/frame_steps.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

namespace atelier::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void RunFrame() {
  platform::RunLogicFrame(kFrame);
}

inline void RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

// Frames until `seconds` of game time have passed.
inline void RunSeconds(double seconds) {
  const double end = platform::Time::time() + seconds;
  while (platform::Time::time() + 1e-6 < end) RunFrame();
}

// A clean engine: empty scene, no routines, no tweens, clock at zero.
inline void ResetEngine() {
  platform::Scheduler::Get().Reset();
  platform::Tweens::Reset();
  platform::Scene::Get().Reset();
  platform::Time::Reset();
}

}  // namespace atelier::testing
