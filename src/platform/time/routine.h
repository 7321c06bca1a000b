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
#pragma once

#include <coroutine>
#include <cstdint>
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
struct WaitEndOfFrame {};  // After the frame was drawn.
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

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Implementation detail for the scheduler.
  Handle release();

  struct promise_type {
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // Awaitables understood inside routines.
    struct Awaiter {
      RoutineState* state;
      int kind;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(WaitNextFrame);
    Awaiter await_transform(WaitSeconds wait);
    Awaiter await_transform(WaitSecondsRealtime wait);
    Awaiter await_transform(WaitEndOfFrame);
    Awaiter await_transform(WaitUntil wait);
    Awaiter await_transform(Routine child);
    Awaiter await_transform(const class RoutineHandle& other);
    Awaiter await_transform(std::shared_ptr<IRequest> request);

    RoutineState* state = nullptr;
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
