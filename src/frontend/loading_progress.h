// The loading bar's climb: from where it starts, one step of 0.02 each frame until it is no
// longer below the target, so it never passes the target by more than one step.
#pragma once

namespace atelier {

class LoadingProgress {
 public:
  static constexpr double kStep = 0.02;

  LoadingProgress(float start, float target) : start_(start), target_(target) {}

  bool reached() const { return value() >= target_; }
  // The value after the steps taken so far (computed from the step count, so 50 steps from 0
  // are exactly 1).
  float value() const { return static_cast<float>(start_ + kStep * steps_); }
  // One frame's step; nothing once the target is reached. Returns the new value.
  float Step();
  int steps() const { return steps_; }

 private:
  double start_;
  float target_;
  int steps_ = 0;
};

}  // namespace atelier
