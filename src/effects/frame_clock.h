// The animations step on the game clock, which adds up 1/60 s steps: a frame due "now" must not
// slip to the next one because the sum came out a hair short.
#pragma once

namespace atelier {

inline constexpr double kFrameClockTolerance = 1e-6;

}  // namespace atelier
