// Stepped routines: work spread over frames, written as C++20 coroutines.
//
//   platform::Routine Launch() {
//     DoStepOne();
//     co_await platform::WaitNextFrame{};
//     co_await platform::WaitSeconds{0.5f};
//     co_await platform::WaitUntil{[&] { return ready; }};
//     co_await OtherRoutine();          // runs it and waits until it ends
//     co_await request;                 // any IRequest: waits until done
//   }
//   auto handle = platform::Scheduler::Get().Start(Launch(), ownerNode->id());
//
// Starting runs the routine at once up to its first wait. A routine is stopped when its owner
// node is destroyed, when Stop() is called, or when it returns. Exceptions escaping a routine are
// logged with the routine's name and end it.
//
// When a wait resumes:
//   WaitNextFrame        in the next frame's Scheduler::RunRoutines.
//   WaitSeconds          in the first RunRoutines at which that much game time has passed.
//   WaitSecondsRealtime  the same on the real clock.
//   WaitEndOfFrame       in this frame's Scheduler::RunEndOfFrame (after drawing).
//   WaitFixedUpdate      after the fixed-tick callbacks of the next tick in RunFixedUpdates, so
//                        once per tick (several times in a long frame, not at all in a short one).
//   WaitUntil, IRequest  at once if already true / done, else in the first RunRoutines where it is.
//   Routine (child)      the child starts at once; the parent continues the moment it ends. An
//                        exception escaping the child is rethrown in the parent at the co_await.
//   RoutineHandle        at once if that routine is not running, else in the first RunRoutines
//                        after it ended.
// A routine never resumes twice in one pass (RunRoutines, RunEndOfFrame, one fixed tick).
//
// Pass what a routine needs as parameters: they are copied into its frame. The captures of a
// lambda that is a coroutine are not (the lambda object is gone after the call), so such lambdas
// must capture nothing that is used after the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct WaitNextFrame {};
struct WaitSeconds {  // Game time.
  float seconds = 0;
};
struct WaitSecondsRealtime {
  float seconds = 0;
};
struct WaitEndOfFrame {};   // After the frame was drawn.
struct WaitFixedUpdate {};  // The next fixed tick (Time::kFixedDeltaTime of game time).
struct WaitUntil {
  std::function<bool()> condition;
};

// Something that completes later (a file read, a service call); routines can co_await it.
class IRequest {
 public:
  virtual ~IRequest() = default;
  virtual bool isDone() const = 0;
};

class RoutineState;  // Scheduler-internal.
class RoutineHandle;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();  // Destroys a routine that was never started.

  // Implementation detail for the scheduler: hands over the coroutine.
  Handle release();

  struct promise_type {
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    // Every co_await inside a routine goes through one of these: the wait is recorded on the
    // routine's state, and the routine suspends unless the wait is already over.
    struct Awaiter {
      promise_type* promise;
      bool ready;
      bool await_ready() const noexcept { return ready; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const;  // Rethrows what escaped an awaited child routine.
    };
    Awaiter await_transform(WaitNextFrame);
    Awaiter await_transform(WaitSeconds wait);
    Awaiter await_transform(WaitSecondsRealtime wait);
    Awaiter await_transform(WaitEndOfFrame);
    Awaiter await_transform(WaitFixedUpdate);
    Awaiter await_transform(WaitUntil wait);
    Awaiter await_transform(Routine child);
    Awaiter await_transform(const RoutineHandle& other);
    Awaiter await_transform(std::shared_ptr<IRequest> request);
    Awaiter await_transform(const IRequest& request);  // The caller keeps it alive meanwhile.

    RoutineState* state = nullptr;
    std::exception_ptr exception;       // Escaped this coroutine.
    std::exception_ptr childException;  // Escaped the child it was waiting for.
  };

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// A started routine. Copyable; an empty handle is valid and never running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool isRunning() const;
  void Stop() const;
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return isRunning(); }

 private:
  friend class Scheduler;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

}  // namespace platform
