// The game-work steps of one frame, in the order the engine loop runs them. The loop adds input
// before them and drawing after; tests and benchmarks that run frames without a window call the
// same steps, so they see routines, tweens and end-of-frame destruction exactly as the game does.
#pragma once

namespace platform {

// Fixed ticks, component and per-frame updates, routines, timed calls, tweens, end-of-frame
// destruction, layout.
void RunGameSteps(float deltaTime);

// A whole frame without input or drawing: advances the clock by `deltaTime` (game and real),
// runs the game steps, then the routines waiting for the end of the frame.
void RunLogicFrame(float deltaTime);

}  // namespace platform
