// What the scheduler keeps for one started routine: the chain of coroutines (the routine and the
// children it is waiting for, innermost last) and what the innermost one waits for.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/routine.h"

namespace platform {

enum class WaitKind {
  None,
  NextFrame,
  Seconds,
  RealSeconds,
  EndOfFrame,
  FixedUpdate,
  Until,
  Request,
  Routine,
  Child
};

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  std::uint64_t frame = 0;  // Frame in which the wait began (NextFrame).
  double start = 0;         // Clock reading when the wait began (Seconds, RealSeconds).
  double seconds = 0;
  std::function<bool()> condition;
  std::shared_ptr<IRequest> request;
  const IRequest* rawRequest = nullptr;
  std::uint64_t awaitedRoutine = 0;
};

class RoutineState {
 public:
  std::uint64_t id = 0;
  std::uint64_t owner = 0;
  std::string name;
  std::vector<Routine::Handle> stack;  // Outermost first; the innermost is the one suspended.
  RoutineWait wait;
  std::uint64_t suspendedInPass = 0;
  bool driving = false;        // Inside Scheduler::Drive: frames must not be destroyed now.
  bool stopRequested = false;  // Stop() arrived while driving.
  bool finished = false;
};

}  // namespace platform
