// Per-frame cost of the timing machinery with a busy screen's worth of work in flight.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/time/routine.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The coroutine keeps a reference to counter, so the counter must outlive it; the benchmarks call
// ResetAll before theirs leaves scope.
platform::Routine Ticker(int& counter) {
  for (;;) {
    co_await platform::WaitNextFrame{};
    ++counter;
  }
}

// A wait of 0.25 s spans about 15 frames of 1/60 s, so on most frames this routine is only
// waiting.
platform::Routine Sleeper(int& counter) {
  for (;;) {
    co_await platform::WaitSeconds{0.25f};
    ++counter;
  }
}

void StartTweens(std::vector<float>& values, int count) {
  // Sized before any pointer is taken: the tweens keep addresses of the elements, so the vector
  // must not be resized while they run.
  values.assign(static_cast<std::size_t>(count), 0.0f);
  for (int i = 0; i < count; ++i) {
    float* value = &values[static_cast<std::size_t>(i)];
    // Durations run from 0.30 to 0.79 s, so the tweens do not all turn around on the same frame.
    platform::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f,
                         0.3f + 0.01f * (i % 50))
        ->SetLoops(-1, platform::LoopType::Yoyo)
        ->SetEase(i % 2 ? platform::Ease::OutBack : platform::Ease::InOutSine);
  }
}

// Odd i starts a Ticker and even i a Sleeper, so a count of 100 gives 50 of each. The second
// argument starts at 1 and differs for each routine.
void StartRoutines(int& counter, int count) {
  for (int i = 0; i < count; ++i) {
    platform::Scheduler::Get().Start(i % 2 ? Ticker(counter) : Sleeper(counter),
                                     static_cast<std::uint64_t>(i + 1));
  }
}

// The clock advances first, so every later step of the frame sees the new time.
void RunFrame() {
  platform::Time::Advance(kFrame, kFrame);
  auto& scheduler = platform::Scheduler::Get();
  scheduler.RunFixedUpdates(kFrame);
  scheduler.RunUpdates(kFrame);
  scheduler.RunRoutines();
  scheduler.RunTimedCalls();
  platform::Tweens::Update(kFrame);
  scheduler.RunEndOfFrame();
}

void ResetAll() {
  platform::Tweens::Reset();
  platform::Scheduler::Get().Reset();
  platform::Time::Reset();
}

// The agreed load: 200 running tweens and 100 routines.
void BM_TimeFrame_200Tweens_100Routines(benchmark::State& state) {
  ResetAll();
  std::vector<float> values;
  int counter = 0;
  StartTweens(values, 200);
  StartRoutines(counter, 100);
  for (auto _ : state) {
    RunFrame();
    benchmark::DoNotOptimize(values.data());
  }
  benchmark::DoNotOptimize(counter);
  // Must run before values and counter are destroyed, since the tweens and routines still point to
  // them.
  ResetAll();
}
BENCHMARK(BM_TimeFrame_200Tweens_100Routines);

void BM_TimeFrame_200TweensOnly(benchmark::State& state) {
  ResetAll();
  std::vector<float> values;
  StartTweens(values, 200);
  for (auto _ : state) {
    // The step is passed in directly, so the clock is not advanced here.
    platform::Tweens::Update(kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  ResetAll();
}
BENCHMARK(BM_TimeFrame_200TweensOnly);

void BM_TimeFrame_100RoutinesOnly(benchmark::State& state) {
  ResetAll();
  int counter = 0;
  StartRoutines(counter, 100);
  for (auto _ : state) {
    platform::Time::Advance(kFrame, kFrame);
    platform::Scheduler::Get().RunRoutines();
  }
  benchmark::DoNotOptimize(counter);
  ResetAll();
}
BENCHMARK(BM_TimeFrame_100RoutinesOnly);

// Starting and finishing a short routine, as panels do on every open.
void BM_TimeRoutineStartAndFinish(benchmark::State& state) {
  ResetAll();
  for (auto _ : state) {
    platform::Scheduler::Get().Start(
        []() -> platform::Routine { co_await platform::WaitUntil{[] { return true; }}; }());
  }
  ResetAll();
}
BENCHMARK(BM_TimeRoutineStartAndFinish);

}  // namespace
