// The clock of headless runs: every step is exactly one frame of 1/60 s, whatever the machine
// does, so a scripted playthrough gives the same frames every time.
#pragma once

#include <cstdint>

namespace platform {

class VirtualClock {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // Advances by one frame and returns its length.
  double Step() {
    ++frames_;
    return kFrameSeconds;
  }
  std::uint64_t frames() const { return frames_; }
  // Computed from the frame count, so no rounding error builds up over a long run.
  double seconds() const { return static_cast<double>(frames_) / 60.0; }

 private:
  std::uint64_t frames_ = 0;
};

}  // namespace platform
