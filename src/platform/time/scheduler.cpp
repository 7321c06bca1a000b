/*
 * Keeps everything that runs over time in one Impl: coroutine routines, timed calls, and per-frame
 * and fixed-tick callbacks. Start drives a routine to its first wait; later passes test the
 * recorded wait and hand the routine back to Drive, which calls Finish once it has ended. Stopping
 * or cancelling may happen in the middle of a pass, so it sets flags, and entries leave the
 * vectors only while no pass is running. Timed waits and timed calls progress only as the Time
 * clock is advanced.
 */
#include "platform/time/scheduler.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/time/routine_state.h"
#include "platform/time/scene_link.h"
#include "platform/time/time.h"

namespace platform {

namespace {

// Float frame times summed over many frames land a hair below round numbers; without this
// tolerance a 0.5 s wait at 60 frames per second would take 31 frames instead of 30.
constexpr double kTimeTolerance = 1e-6;

struct TimedCall {
  std::uint64_t id = 0;
  OwnerId owner = 0;
  double due = 0;
  double interval = 0;
  bool repeating = false;
  bool cancelled = false;
  std::function<void()> fn;
};

// Serves both callback lists: AddUpdate fills only `update` and AddFixedUpdate only `fixedUpdate`.
// An entry in the wrong list would call an empty std::function, which throws.
struct FrameCallback {
  std::uint64_t id = 0;
  OwnerId owner = 0;
  bool cancelled = false;
  std::function<void(float)> update;
  std::function<void()> fixedUpdate;
};

std::string DescribeException(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

// Marks a pass over one of the containers; a callback that throws still closes it.
struct PassScope {
  explicit PassScope(int& depth) : depth_(depth) { ++depth_; }
  ~PassScope() { --depth_; }
  PassScope(const PassScope&) = delete;
  PassScope& operator=(const PassScope&) = delete;
  int& depth_;
};

template <class T>
void DropCancelled(std::vector<std::shared_ptr<T>>& items) {
  std::erase_if(items, [](const std::shared_ptr<T>& item) { return item->cancelled; });
}

}  // namespace

struct Scheduler::Impl {
  std::uint64_t nextRoutineId = 1;
  std::uint64_t nextCallbackId = 1;
  std::uint64_t pass = 0;  // Counts RunRoutines and RunEndOfFrame passes.
  // Being in this map is what running means: IsRunning, waits on another routine and routineCount
  // all look here, while `order` may still hold ended routines.
  std::unordered_map<std::uint64_t, std::shared_ptr<RoutineState>> routines;
  std::vector<std::shared_ptr<RoutineState>> order;  // Start order; finished ones dropped lazily.
  std::vector<std::shared_ptr<TimedCall>> timedCalls;
  std::vector<std::shared_ptr<FrameCallback>> updates;
  std::vector<std::shared_ptr<FrameCallback>> fixedUpdates;
  double fixedAccumulator = 0;
  int iterating = 0;  // Passes in progress: containers are compacted only when it is 0.
  bool listeningToScene = false;

  // Registers one listener, at the first work that has an owner; ownerless work does not need the
  // scene. ResetAll leaves the flag set, so later work adds no second listener.
  void ListenToScene(OwnerId owner) {
    if (owner == 0 || listeningToScene) return;
    listeningToScene = true;
    scene_link::ListenForDestroyedNodes([](std::uint64_t nodeId) { Scheduler::Get().StopAll(nodeId); });
  }

  std::string NameOf(const RoutineState& state) const {
    return state.name.empty() ? "#" + std::to_string(state.id) : state.name;
  }

  // Takes the routine down: coroutine frames innermost first. Destructors of their locals may
  // start or stop other routines, so each frame leaves the chain before it is destroyed.
  void Finish(const std::shared_ptr<RoutineState>& state) {
    if (state->finished) return;
    // Set before any frame is destroyed, so that a destructor which stops this same routine
    // returns at the check above instead of taking it down twice.
    state->finished = true;
    routines.erase(state->id);
    state->wait = {};
    while (!state->stack.empty()) {
      Routine::Handle handle = state->stack.back();
      state->stack.pop_back();
      handle.destroy();
    }
  }

  void RequestStop(const std::shared_ptr<RoutineState>& state) {
    if (state->finished) return;
    if (state->driving) {
      // Its frame is on the call stack right now; it is destroyed as soon as it suspends.
      state->stopRequested = true;
      // Leaving the map now makes IsRunning false and ends waits on this routine, although its
      // code still runs up to the next suspension.
      routines.erase(state->id);
      return;
    }
    Finish(state);
  }

  // Resumes the innermost coroutine and keeps going through child starts and child ends until
  // the routine waits for something that is not over yet, or ends.
  void Drive(const std::shared_ptr<RoutineState>& state) {
    state->driving = true;
    while (true) {
      Routine::Handle handle = state->stack.back();
      state->wait = {};
      handle.resume();
      if (state->stopRequested) break;
      if (handle.done()) {
        // The promise lives inside the coroutine frame, so the exception is copied out before
        // destroy() frees that frame.
        std::exception_ptr error = handle.promise().exception;
        state->stack.pop_back();
        handle.destroy();
        if (state->stopRequested) break;
        if (state->stack.empty()) {
          if (error) Log("routine " + NameOf(*state) + ": " + DescribeException(error));
          break;
        }
        // Null when the child ended normally. The loop resumes the parent next, and its awaiter
        // rethrows a stored exception at the co_await.
        state->stack.back().promise().childException = error;
        continue;
      }
      // The awaited child is now the innermost coroutine, so the loop resumes it at once instead
      // of leaving it for a later pass.
      if (state->wait.kind == WaitKind::Child) continue;
      state->suspendedInPass = pass;
      state->driving = false;
      return;
    }
    state->driving = false;
    Finish(state);
  }

  // Used by the frame pass only. EndOfFrame and FixedUpdate are never over here, because their own
  // passes pick routines by kind. Example: a 0.5 s wait begun at 2.0 is over once the game clock
  // reads 2.5.
  bool WaitIsOver(RoutineState& state) const {
    const RoutineWait& wait = state.wait;
    switch (wait.kind) {
      case WaitKind::NextFrame:
        return Time::frameCount() > wait.frame;
      case WaitKind::Seconds:
        return Time::time() - wait.start + kTimeTolerance >= wait.seconds;
      case WaitKind::RealSeconds:
        return Time::realtimeSinceStartup() - wait.start + kTimeTolerance >= wait.seconds;
      case WaitKind::Until:
        return wait.condition();
      case WaitKind::Request:
        return wait.request ? wait.request->isDone() : wait.rawRequest->isDone();
      case WaitKind::Routine:
        // Routine ids start at 1, so the id 0 of an empty handle is never found and counts as
        // over.
        return routines.find(wait.awaitedRoutine) == routines.end();
      case WaitKind::EndOfFrame:
      case WaitKind::FixedUpdate:
      case WaitKind::None:
      case WaitKind::Child:
        return false;
    }
    return false;
  }

  // Resumes routines whose wait is over: in a frame pass the timed waits, in the end-of-frame
  // and fixed-tick passes only the routines waiting for exactly that.
  void RunPass(WaitKind only) {
    // Each fixed tick takes a new number too. Drive stamps the number on a routine that suspends,
    // so one that waits for FixedUpdate again is skipped for the rest of this tick but can resume
    // in the next tick of the same frame.
    const std::uint64_t thisPass = ++pass;
    if (iterating == 0) std::erase_if(order, [](const auto& state) { return state->finished; });
    PassScope scope(iterating);
    const std::size_t count = order.size();
    for (std::size_t i = 0; i < count && i < order.size(); ++i) {
      // A copy, because a resumed routine may start others and make `order` reallocate.
      std::shared_ptr<RoutineState> state = order[i];
      if (state->finished || state->driving || state->suspendedInPass == thisPass) continue;
      bool resume = false;
      if (only != WaitKind::None) {
        resume = state->wait.kind == only;
      } else {
        try {
          resume = WaitIsOver(*state);
        } catch (...) {
          Log("routine " + NameOf(*state) + ": " + DescribeException(std::current_exception()));
          Finish(state);
          continue;
        }
      }
      if (resume && !state->finished) Drive(state);
    }
  }

  // Walks a copy of `order`, since stopping runs destructors that may start routines. During a
  // pass the vectors keep their flagged entries for a later run to drop. Id counters go on, so old
  // handles never match new work.
  void ResetAll() {
    for (auto& state : std::vector(order)) RequestStop(state);
    for (auto& call : timedCalls) call->cancelled = true;
    for (auto& callback : updates) callback->cancelled = true;
    for (auto& callback : fixedUpdates) callback->cancelled = true;
    if (iterating == 0) {
      order.clear();
      timedCalls.clear();
      updates.clear();
      fixedUpdates.clear();
    }
    fixedAccumulator = 0;
  }
};

Scheduler& Scheduler::Get() {
  // Never destroyed: routine frames left at exit may refer to other singletons.
  static Scheduler* instance = new Scheduler();
  return *instance;
}

Scheduler::Scheduler() : impl_(new Impl()) {}
Scheduler::~Scheduler() {
  delete impl_;
}

// An empty Routine yields a handle that is never running. The state is registered before Drive, so
// StopAll can already find the routine during its first stretch.
RoutineHandle Scheduler::Start(Routine routine, OwnerId owner, std::string debugName) {
  Routine::Handle handle = routine.release();
  if (!handle) return {};
  impl_->ListenToScene(owner);
  auto state = std::make_shared<RoutineState>();
  state->id = impl_->nextRoutineId++;
  state->owner = owner;
  state->name = std::move(debugName);
  handle.promise().state = state.get();
  state->stack.push_back(handle);
  impl_->routines.emplace(state->id, state);
  impl_->order.push_back(state);
  RoutineHandle result(state->id);
  impl_->Drive(state);
  return result;
}

void Scheduler::Stop(const RoutineHandle& handle) {
  auto found = impl_->routines.find(handle.id());
  if (found == impl_->routines.end()) return;
  // Holds the state itself, since RequestStop erases the map entry and a reference to the map's
  // own pointer would dangle.
  std::shared_ptr<RoutineState> state = found->second;
  impl_->RequestStop(state);
}

void Scheduler::StopAll(OwnerId owner) {
  // Collected first, because the destructors run by stopping may start routines and grow `order`
  // under the loop. Owner 0 matches ownerless work.
  std::vector<std::shared_ptr<RoutineState>> doomed;
  for (const auto& state : impl_->order) {
    if (!state->finished && !state->stopRequested && state->owner == owner) doomed.push_back(state);
  }
  for (const auto& state : doomed) impl_->RequestStop(state);
  for (auto& call : impl_->timedCalls) {
    if (call->owner == owner) call->cancelled = true;
  }
  for (auto& callback : impl_->updates) {
    if (callback->owner == owner) callback->cancelled = true;
  }
  for (auto& callback : impl_->fixedUpdates) {
    if (callback->owner == owner) callback->cancelled = true;
  }
}

bool Scheduler::IsRunning(const RoutineHandle& handle) const {
  return impl_->routines.find(handle.id()) != impl_->routines.end();
}

CallbackHandle Scheduler::Invoke(float seconds, std::function<void()> fn, OwnerId owner) {
  auto call = std::make_shared<TimedCall>();
  call->id = impl_->nextCallbackId++;
  call->owner = owner;
  call->due = Time::time() + seconds;
  call->fn = std::move(fn);
  impl_->ListenToScene(owner);
  impl_->timedCalls.push_back(call);
  return {call->id};
}

CallbackHandle Scheduler::InvokeRepeating(float delay, float interval, std::function<void()> fn,
                                          OwnerId owner) {
  CallbackHandle handle = Invoke(delay, std::move(fn), owner);
  TimedCall& call = *impl_->timedCalls.back();
  call.repeating = true;
  call.interval = interval;
  return handle;
}

// The three lists draw ids from one counter, so an id matches at most one entry among them.
void Scheduler::Cancel(CallbackHandle handle) {
  if (handle.id == 0) return;
  for (auto* list : {&impl_->updates, &impl_->fixedUpdates}) {
    for (auto& callback : *list) {
      if (callback->id == handle.id) callback->cancelled = true;
    }
  }
  for (auto& call : impl_->timedCalls) {
    if (call->id == handle.id) call->cancelled = true;
  }
}

// A one-shot call is no longer pending while its function runs, because RunTimedCalls flags it
// first.
bool Scheduler::IsPending(CallbackHandle handle) const {
  if (handle.id == 0) return false;
  for (const auto* list : {&impl_->updates, &impl_->fixedUpdates}) {
    for (const auto& callback : *list) {
      if (callback->id == handle.id) return !callback->cancelled;
    }
  }
  for (const auto& call : impl_->timedCalls) {
    if (call->id == handle.id) return !call->cancelled;
  }
  return false;
}

CallbackHandle Scheduler::AddUpdate(std::function<void(float)> fn, OwnerId owner) {
  auto callback = std::make_shared<FrameCallback>();
  callback->id = impl_->nextCallbackId++;
  callback->owner = owner;
  callback->update = std::move(fn);
  impl_->ListenToScene(owner);
  impl_->updates.push_back(callback);
  return {callback->id};
}

CallbackHandle Scheduler::AddFixedUpdate(std::function<void()> fn, OwnerId owner) {
  auto callback = std::make_shared<FrameCallback>();
  callback->id = impl_->nextCallbackId++;
  callback->owner = owner;
  callback->fixedUpdate = std::move(fn);
  impl_->ListenToScene(owner);
  impl_->fixedUpdates.push_back(callback);
  return {callback->id};
}

void Scheduler::RunFixedUpdates(float deltaTime) {
  if (deltaTime > 0) impl_->fixedAccumulator += deltaTime;
  if (impl_->iterating == 0) DropCancelled(impl_->fixedUpdates);
  PassScope scope(impl_->iterating);
  while (impl_->fixedAccumulator + kTimeTolerance >= Time::kFixedDeltaTime) {
    // Taken off before the callbacks run, so a tick whose callback throws is not repeated.
    impl_->fixedAccumulator -= Time::kFixedDeltaTime;
    const std::size_t count = impl_->fixedUpdates.size();
    for (std::size_t i = 0; i < count && i < impl_->fixedUpdates.size(); ++i) {
      std::shared_ptr<FrameCallback> callback = impl_->fixedUpdates[i];
      if (!callback->cancelled) callback->fixedUpdate();
    }
    impl_->RunPass(WaitKind::FixedUpdate);
  }
  // The tolerance can start a tick up to 1e-6 s early, which leaves a tiny negative rest.
  if (impl_->fixedAccumulator < 0) impl_->fixedAccumulator = 0;
}

void Scheduler::RunUpdates(float deltaTime) {
  if (impl_->iterating == 0) DropCancelled(impl_->updates);
  PassScope scope(impl_->iterating);
  const std::size_t count = impl_->updates.size();
  for (std::size_t i = 0; i < count && i < impl_->updates.size(); ++i) {
    std::shared_ptr<FrameCallback> callback = impl_->updates[i];
    if (!callback->cancelled) callback->update(deltaTime);
  }
}

void Scheduler::RunRoutines() {
  impl_->RunPass(WaitKind::None);
}

void Scheduler::RunEndOfFrame() {
  impl_->RunPass(WaitKind::EndOfFrame);
}

void Scheduler::RunTimedCalls() {
  if (impl_->iterating == 0) DropCancelled(impl_->timedCalls);
  PassScope scope(impl_->iterating);
  const double now = Time::time();
  const std::size_t count = impl_->timedCalls.size();
  for (std::size_t i = 0; i < count && i < impl_->timedCalls.size(); ++i) {
    std::shared_ptr<TimedCall> call = impl_->timedCalls[i];
    if (call->cancelled || call->due > now + kTimeTolerance) continue;
    // Settled before fn() runs, so a Cancel from inside it holds and a one-shot that throws is not
    // called again. Example: with interval 0.1, due 1.0 and now 1.35, the call runs and due
    // becomes 1.1; the next frame runs it again and sets 1.2. An interval of 0 or less makes it
    // due again next frame.
    if (call->repeating) {
      // Catch-up after a long frame happens one call per frame rather than in a burst.
      call->due = call->interval > 0 ? call->due + call->interval : now;
    } else {
      call->cancelled = true;
    }
    call->fn();
  }
}

std::size_t Scheduler::routineCount() const {
  return impl_->routines.size();
}

void Scheduler::Reset() {
  impl_->ResetAll();
}

}  // namespace platform
