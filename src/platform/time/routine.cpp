/*
 * Implements the coroutine side of routines: owning the coroutine frame and turning each co_await
 * into a wait. An await_transform overload either lets the routine carry on at once or records a
 * RoutineWait in the state reached through the promise, then suspends. A nested routine shares its
 * parent's state and is pushed on the same stack. Once a stop is requested, every await suspends
 * without recording anything, even if its condition is already met.
 */
#include "platform/time/routine.h"

#include <utility>

#include "platform/time/routine_state.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"

namespace platform {

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

// The frame held so far is destroyed before the other is taken over; the self-check keeps a
// self-move from destroying the frame it should keep.
Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Gives up ownership: the destructor then finds an empty handle, and the caller must see that the
// frame is destroyed.
Routine::Handle Routine::release() {
  return std::exchange(handle_, {});
}

Routine Routine::promise_type::get_return_object() {
  return Routine(Handle::from_promise(*this));
}

void Routine::promise_type::Awaiter::await_resume() const {
  // The stored exception is cleared as it is rethrown, so a parent that catches it does not get it
  // again at its next await.
  if (promise->childException) std::rethrow_exception(std::exchange(promise->childException, {}));
}

namespace {
// Records the wait unless the routine is being stopped, in which case it just suspends so the
// scheduler can take it down.
Routine::promise_type::Awaiter Suspend(Routine::promise_type* promise, RoutineWait wait) {
  if (!promise->state->stopRequested) promise->state->wait = std::move(wait);
  return {promise, false};
}
bool Stopping(const Routine::promise_type* promise) {
  return promise->state->stopRequested;
}
}  // namespace

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitNextFrame) {
  RoutineWait wait;
  wait.kind = WaitKind::NextFrame;
  wait.frame = Time::frameCount();
  return Suspend(this, std::move(wait));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitSeconds seconds) {
  RoutineWait wait;
  wait.kind = WaitKind::Seconds;
  wait.start = Time::time();
  wait.seconds = seconds.seconds;
  return Suspend(this, std::move(wait));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitSecondsRealtime seconds) {
  RoutineWait wait;
  wait.kind = WaitKind::RealSeconds;
  wait.start = Time::realtimeSinceStartup();
  wait.seconds = seconds.seconds;
  return Suspend(this, std::move(wait));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitEndOfFrame) {
  RoutineWait wait;
  wait.kind = WaitKind::EndOfFrame;
  return Suspend(this, std::move(wait));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitFixedUpdate) {
  RoutineWait wait;
  wait.kind = WaitKind::FixedUpdate;
  return Suspend(this, std::move(wait));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil until) {
  // The condition is tried once immediately, so one that already holds costs no suspension. An
  // empty condition counts as met, and a stopping routine never calls it.
  if (!Stopping(this) && (!until.condition || until.condition())) return {this, true};
  RoutineWait wait;
  wait.kind = WaitKind::Until;
  wait.condition = std::move(until.condition);
  return Suspend(this, std::move(wait));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine child) {
  Handle handle = child.release();
  if (!handle) return {this, !Stopping(this)};
  if (Stopping(this)) {
    // The handle was released above, so nothing else owns this frame and it would leak if not
    // destroyed here.
    handle.destroy();
    return {this, false};
  }
  // Set before the child can await anything, because Suspend and Stopping both dereference the
  // promise's state.
  handle.promise().state = state;
  state->stack.push_back(handle);
  RoutineWait wait;
  wait.kind = WaitKind::Child;
  return Suspend(this, std::move(wait));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
  if (!Stopping(this) && !other.isRunning()) return {this, true};
  RoutineWait wait;
  wait.kind = WaitKind::Routine;
  wait.awaitedRoutine = other.id();
  return Suspend(this, std::move(wait));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(std::shared_ptr<IRequest> request) {
  // A null request counts as done.
  if (!Stopping(this) && (!request || request->isDone())) return {this, true};
  RoutineWait wait;
  wait.kind = WaitKind::Request;
  wait.request = std::move(request);
  return Suspend(this, std::move(wait));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const IRequest& request) {
  if (!Stopping(this) && request.isDone()) return {this, true};
  RoutineWait wait;
  wait.kind = WaitKind::Request;
  // Only the address is kept, unlike the shared_ptr overload, so the request must outlive the
  // wait.
  wait.rawRequest = &request;
  return Suspend(this, std::move(wait));
}

bool RoutineHandle::isRunning() const {
  return Scheduler::Get().IsRunning(*this);
}

void RoutineHandle::Stop() const {
  Scheduler::Get().Stop(*this);
}

}  // namespace platform
