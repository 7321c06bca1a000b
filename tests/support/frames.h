// Frames on the virtual clock, run by the engine's own frame step (platform::RunLogicFrame): a
// test or benchmark sees fixed ticks, component updates, routines, timed calls, tweens,
// end-of-frame destruction and end-of-frame routines in the order the game runs them.
#pragma once

namespace testsupport {

inline constexpr float kFrame = 1.0f / 60.0f;

// One frame of `deltaTime` seconds, game and real clock alike; no input, no drawing.
void RunFrame(float deltaTime = kFrame);
void RunFrames(int count, float deltaTime = kFrame);
// Frames of kFrame until `seconds` of game time have passed.
void RunSeconds(double seconds);

// A clean engine: empty scene, no routines, timed calls or tweens, no pointer or key state, the
// clock at zero.
void ResetEngine();

}  // namespace testsupport
