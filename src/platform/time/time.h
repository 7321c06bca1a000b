// Game clock. The app loop advances it once per frame: by the real elapsed time in a window, by
// exactly one frame (1/60 s) per step in headless runs, so scripted runs are repeatable.
#pragma once

#include <cstdint>

namespace platform {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  static float deltaTime();              // Game seconds of the current frame.
  static double time();                  // Game seconds since start-up.
  static double realtimeSinceStartup();  // Real (wall) seconds since start-up; virtual in headless.
  static std::uint64_t frameCount();

  // Called by the app loop at the start of each frame.
  static void Advance(float gameDelta, double realDelta);
  static void Reset();  // Tests.
};

}  // namespace platform
