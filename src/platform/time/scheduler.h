// Per-frame work of the whole game: stepped routines, timed calls, per-frame and fixed-tick
// callbacks. Everything is keyed by an owner (a node id, or 0 for "the game") so that destroying
// a node stops all of its work (the scheduler hears of destroyed nodes from the scene). Main
// thread only.
//
// Work added while a step runs (a routine started, a timed call or callback added) is first
// looked at in the next run of that step. Stopping or cancelling takes effect at once, also from
// inside the work being stopped: a routine that stops itself ends at its next co_await.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/time/routine.h"

namespace platform {

using OwnerId = std::uint64_t;  // A node id; 0 = no owner (lives until stopped).

// Handle of a timed call or an update callback.
struct CallbackHandle {
  std::uint64_t id = 0;
};

class Scheduler {
 public:
  static Scheduler& Get();

  // Runs `routine` at once up to its first wait. `debugName` names it in the log line written
  // when an exception escapes it.
  RoutineHandle Start(Routine routine, OwnerId owner = 0, std::string debugName = {});
  void Stop(const RoutineHandle& handle);
  void StopAll(OwnerId owner);  // Routines, timed calls and callbacks of the owner.
  bool IsRunning(const RoutineHandle& handle) const;

  // Calls `fn` once, in the first RunTimedCalls at which `seconds` of game time have passed.
  CallbackHandle Invoke(float seconds, std::function<void()> fn, OwnerId owner = 0);
  // Calls `fn` every `interval` seconds after a first wait of `delay`; at most once per frame
  // (after a long frame it catches up over the next frames). An interval of 0 or less: every frame.
  CallbackHandle InvokeRepeating(float delay, float interval, std::function<void()> fn, OwnerId owner = 0);
  void Cancel(CallbackHandle handle);
  bool IsPending(CallbackHandle handle) const;

  // Calls `fn(deltaTime)` every frame / every fixed tick of Time::kFixedDeltaTime.
  CallbackHandle AddUpdate(std::function<void(float)> fn, OwnerId owner = 0);
  CallbackHandle AddFixedUpdate(std::function<void()> fn, OwnerId owner = 0);

  // Frame steps, called by the app loop (see app/engine.h).
  void RunFixedUpdates(float deltaTime);  // As many 0.02 s ticks as the frame covers.
  void RunUpdates(float deltaTime);
  void RunRoutines();  // Resumes routines whose wait is over.
  void RunTimedCalls();
  void RunEndOfFrame();  // Resumes routines waiting for the end of the frame.

  // Number of live routines (for leak checks in tests and benchmarks).
  std::size_t routineCount() const;
  void Reset();  // Stops everything (tests).

 private:
  Scheduler();
  ~Scheduler();
  struct Impl;
  Impl* impl_;
};

}  // namespace platform
