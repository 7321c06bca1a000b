// Runs the scheduler's frame steps by hand in the app loop's order, on a virtual clock.
#pragma once

#include "platform/time/scheduler.h"
#include "platform/time/time.h"

namespace timetest {

inline void RunFrame(float gameDelta, double realDelta) {
  platform::Time::Advance(gameDelta, realDelta);
  auto& scheduler = platform::Scheduler::Get();
  scheduler.RunFixedUpdates(gameDelta);
  scheduler.RunUpdates(gameDelta);
  scheduler.RunRoutines();
  scheduler.RunTimedCalls();
  scheduler.RunEndOfFrame();
}

inline void RunFrame(float delta = 1.0f / 60.0f) {
  RunFrame(delta, delta);
}

inline void ResetClockAndScheduler() {
  platform::Scheduler::Get().Reset();
  platform::Time::Reset();
}

}  // namespace timetest
