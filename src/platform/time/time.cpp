/*
 * Holds the one game clock that the getters read and Advance moves. Readings stay the same between
 * two Advance calls, so all work in a frame sees one time.
 */
#include "platform/time/time.h"

namespace platform {

namespace {
struct Clock {
  float deltaTime = 0;
  double gameTime = 0;
  double realTime = 0;
  std::uint64_t frames = 0;
};
Clock& TheClock() {
  static Clock clock;
  return clock;
}
}  // namespace

float Time::deltaTime() {
  return TheClock().deltaTime;
}
double Time::time() {
  return TheClock().gameTime;
}
double Time::realtimeSinceStartup() {
  return TheClock().realTime;
}
std::uint64_t Time::frameCount() {
  return TheClock().frames;
}

void Time::Advance(float gameDelta, double realDelta) {
  Clock& clock = TheClock();
  // A clock that runs backwards would wake timers early and confuse every wait.
  if (gameDelta < 0) gameDelta = 0;
  if (realDelta < 0) realDelta = 0;
  clock.deltaTime = gameDelta;
  clock.gameTime += gameDelta;
  clock.realTime += realDelta;
  // Counts even when both deltas are 0, so waits for the next frame still end.
  ++clock.frames;
}

void Time::Reset() {
  TheClock() = Clock{};
}

}  // namespace platform
