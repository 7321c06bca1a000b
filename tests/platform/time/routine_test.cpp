/*
 * Runs coroutine routines through the scheduler one hand-driven frame at a time and checks in
 * which frame each kind of wait resumes. Further tests cover the ways a routine ends: by
 * finishing, through its handle, through its owner, by an exception or by a reset. The routines
 * write frame counts or short texts into lists passed by reference, and the tests compare those
 * lists with the expected order. RunFrame advances the clock before any scheduler step, so after a
 * reset the first frame's waits resume at frame count 1. Scheduler and clock are shared by the
 * whole process, which is why tests reset both.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/time/frame_driver.h"
#include "platform/time/routine.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "support/log_capture.h"

namespace {

using platform::Routine;
using platform::RoutineHandle;
using platform::Scheduler;
using platform::Time;
using timetest::RunFrame;

// The event list is a fixture member, so it still exists when the reset in TearDown destroys
// routines that are suspended and refer to it.
class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override { timetest::ResetClockAndScheduler(); }
  void TearDown() override { timetest::ResetClockAndScheduler(); }
  Scheduler& scheduler = Scheduler::Get();
  std::vector<std::string> events;
};

// Counts destructions so tests can see that a stopped routine's frame (and its locals) is gone.
struct DestroyCounter {
  int* count;
  explicit DestroyCounter(int* c) : count(c) {}
  ~DestroyCounter() { ++*count; }
};

struct FakeRequest : platform::IRequest {
  bool done = false;
  bool isDone() const override { return done; }
};

// Records steps + 1 entries: one before each wait and one after the last. With 3 steps started at
// frame 0 that gives 0, 1, 2, 3.
Routine RecordFrames(std::vector<std::uint64_t>& frames, int steps) {
  for (int i = 0; i < steps; ++i) {
    frames.push_back(Time::frameCount());
    co_await platform::WaitNextFrame{};
  }
  frames.push_back(Time::frameCount());
}

TEST_F(RoutineTest, StartRunsToFirstWaitAndEachNextFrameWaitsExactlyOneFrame) {
  std::vector<std::uint64_t> frames;
  RoutineHandle handle = scheduler.Start(RecordFrames(frames, 3));
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{0}));
  EXPECT_TRUE(handle.isRunning());
  // Three frames finish the routine; the fourth shows that nothing more is recorded afterwards.
  for (int i = 0; i < 4; ++i) RunFrame();
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 1, 2, 3}));
  EXPECT_FALSE(handle.isRunning());
  EXPECT_EQ(scheduler.routineCount(), 0u);
}

TEST_F(RoutineTest, NextFrameWaitStartedBeforeRoutinePassDoesNotResumeInSameFrame) {
  // Started from a frame-update callback (before RunRoutines of that frame).
  std::vector<std::uint64_t> frames;
  bool started = false;
  scheduler.AddUpdate([&](float) {
    // The update callback runs every frame, so the flag keeps it from starting a second routine in
    // the next one.
    if (!started) scheduler.Start(RecordFrames(frames, 1));
    started = true;
  });
  RunFrame();
  // The callback runs after the clock has moved to frame 1 but before that frame's routine pass.
  // If the pass resumed the fresh wait, the list would already be 1, 1.
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{1}));
  RunFrame();
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2}));
}

Routine WaitThenMark(platform::WaitSeconds wait, bool& done) {
  co_await wait;
  done = true;
}
Routine WaitRealThenMark(platform::WaitSecondsRealtime wait, bool& done) {
  co_await wait;
  done = true;
}

TEST_F(RoutineTest, WaitSecondsFollowsGameTimeAndRealtimeWaitFollowsTheRealClock) {
  struct Case {
    float seconds;
    float frameLength;
    int framesUntilDone;
  };
  const Case cases[] = {
      {0.25f, 0.1f, 3},          // 0.3 is the first frame at or past 0.25.
      {0.5f, 1.0f / 60.0f, 30},  // Float frame lengths must not cost an extra frame.
      {1.0f, 0.5f, 2},
      {0.0f, 0.1f, 1},  // Still waits for the next routine pass.
  };
  for (const Case& c : cases) {
    timetest::ResetClockAndScheduler();
    bool done = false;
    scheduler.Start(WaitThenMark({c.seconds}, done));
    int frames = 0;
    // The cap turns a wait that never ends into a failed expectation instead of a hanging test.
    while (!done && frames < 1000) {
      RunFrame(c.frameLength);
      ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilDone) << c.seconds << " s at " << c.frameLength;
  }

  // Game time stopped (paused game): only the real-time wait moves on.
  timetest::ResetClockAndScheduler();
  bool gameDone = false, realDone = false;
  scheduler.Start(WaitThenMark({0.2f}, gameDone));
  scheduler.Start(WaitRealThenMark({0.2f}, realDone));
  RunFrame(0.0f, 0.1);
  EXPECT_FALSE(realDone);
  // The real clock now stands at 0.1 + 0.1, while 0.2f widened to double is slightly more than
  // 0.2. The wait has to absorb that rounding gap to end here and not one frame later.
  RunFrame(0.0f, 0.1);
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(gameDone);
  // The reverse case: only game time moves, and one step of 0.2 is enough to end the other wait.
  RunFrame(0.2f, 0.0);
  EXPECT_TRUE(gameDone);
}

Routine EndOfFrameLoop(std::vector<std::string>& events, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    events.push_back("before " + std::to_string(Time::frameCount()));
    co_await platform::WaitEndOfFrame{};
    events.push_back("end " + std::to_string(Time::frameCount()));
  }
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheOtherStepsOfTheSameFrameOncePerFrame) {
  // The steps are called one by one here so that "drawn" can be placed between the timed calls and
  // the end of the frame.
  Time::Advance(0.1f, 0.1);  // Frame 1 in progress.
  scheduler.Start(EndOfFrameLoop(events, 2));
  scheduler.RunRoutines();
  scheduler.RunTimedCalls();
  events.push_back("drawn");
  scheduler.RunEndOfFrame();
  RunFrame();
  // The second "before 1" comes from the loop going round inside frame 1's end-of-frame step. The
  // wait it then starts must not be served by that same step, so "end 2" appears only in the next
  // frame.
  EXPECT_EQ(events, (std::vector<std::string>{"before 1", "drawn", "end 1", "before 1", "end 2"}));
}

// The condition is taken by value, so it is kept in the coroutine frame and does not depend on the
// caller's temporary.
Routine WaitForCondition(std::function<bool()> condition, std::vector<std::string>& events) {
  events.push_back("start");
  co_await platform::WaitUntil{std::move(condition)};
  events.push_back("after " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, WaitUntilContinuesAtOnceWhenTrueElsePollsEachFrame) {
  scheduler.Start(WaitForCondition([] { return true; }, events));
  EXPECT_EQ(events, (std::vector<std::string>{"start", "after 0"}));

  events.clear();
  int polls = 0;
  bool ready = false;
  scheduler.Start(WaitForCondition(
      [&] {
        ++polls;
        return ready;
      },
      events));
  RunFrame();
  RunFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  // Set after frame 2, so the poll in frame 3 is the first to see it.
  ready = true;
  RunFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"start", "after 3"}));
  EXPECT_EQ(polls, 4);  // Once when starting, then once per frame.
}

// The by-value shared pointer lives in the coroutine frame and keeps the request alive while the
// routine is suspended.
Routine WaitForShared(std::shared_ptr<platform::IRequest> request, std::vector<std::string>& events) {
  co_await request;
  events.push_back("shared " + std::to_string(Time::frameCount()));
}
// Holds only a reference, so the caller must keep the request alive until the wait has ended.
Routine WaitForReference(const FakeRequest& request, std::vector<std::string>& events) {
  co_await request;
  events.push_back("reference " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, RequestWaitEndsInTheFirstFrameTheRequestIsDone) {
  auto shared = std::make_shared<FakeRequest>();
  FakeRequest local;
  scheduler.Start(WaitForShared(shared, events));
  scheduler.Start(WaitForReference(local, events));
  RunFrame();
  EXPECT_TRUE(events.empty());
  shared->done = true;
  RunFrame();
  local.done = true;
  RunFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"shared 2", "reference 3"}));

  events.clear();
  scheduler.Start(WaitForReference(local, events));  // Already done: no wait at all.
  // No frame has run since the last check, so the count is still 3: the routine finished inside
  // Start.
  EXPECT_EQ(events, (std::vector<std::string>{"reference 3"}));
}

// With 0 frames the child never suspends. A failing child throws after its waits, so its "child
// end" entry is missing.
Routine Child(std::vector<std::string>& events, int frames, bool fail) {
  events.push_back("child start " + std::to_string(Time::frameCount()));
  for (int i = 0; i < frames; ++i) co_await platform::WaitNextFrame{};
  if (fail) throw std::runtime_error("child broke");
  events.push_back("child end " + std::to_string(Time::frameCount()));
}

// Awaits two children in turn. Only the first is inside the try block, and the second runs whether
// or not the first one failed.
Routine Parent(std::vector<std::string>& events, int childFrames, bool childFails) {
  events.push_back("parent start");
  try {
    co_await Child(events, childFrames, childFails);
  } catch (const std::exception& e) {
    events.push_back(std::string("caught ") + e.what());
  }
  events.push_back("parent resumed " + std::to_string(Time::frameCount()));
  co_await Child(events, 0, false);  // A child that never waits finishes inside the co_await.
  events.push_back("parent end");
}

TEST_F(RoutineTest, ChildRoutineRunsAtOnceAndParentContinuesTheMomentItEnds) {
  scheduler.Start(Parent(events, 2, false));
  EXPECT_EQ(events, (std::vector<std::string>{"parent start", "child start 0"}));
  RunFrame();
  RunFrame();
  // The first child ends in frame 2, and everything after it also carries a 2: the parent goes on
  // in the same pass without losing a frame, and the second child starts and ends within it.
  EXPECT_EQ(events,
            (std::vector<std::string>{"parent start", "child start 0", "child end 2", "parent resumed 2",
                                      "child start 2", "child end 2", "parent end"}));
  EXPECT_EQ(scheduler.routineCount(), 0u);
}

TEST_F(RoutineTest, ExceptionFromChildReachesTheParentAtItsAwait) {
  testsupport::LogCapture log;
  scheduler.Start(Parent(events, 1, true));
  RunFrame();
  EXPECT_EQ(events,
            (std::vector<std::string>{"parent start", "child start 0", "caught child broke",
                                      "parent resumed 1", "child start 1", "child end 1", "parent end"}));
  // The parent caught the exception, so it did not escape the routine and nothing is logged.
  EXPECT_TRUE(log.lines().empty());
}

Routine WaitForOther(RoutineHandle other, std::vector<std::string>& events) {
  co_await other;
  events.push_back("other ended by frame " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRunningRoutine) {
  std::vector<std::uint64_t> frames;
  RoutineHandle worker = scheduler.Start(RecordFrames(frames, 2));
  // Started after the worker, so the pass reaches it second. That order lets it notice the
  // worker's end in frame 2 itself.
  scheduler.Start(WaitForOther(worker, events));
  RunFrame();
  EXPECT_TRUE(events.empty());
  RunFrame();  // The worker ends in this pass before the waiter is looked at.
  EXPECT_EQ(events, (std::vector<std::string>{"other ended by frame 2"}));

  events.clear();
  scheduler.Start(WaitForOther(RoutineHandle{}, events));  // Nothing to wait for.
  EXPECT_EQ(events, (std::vector<std::string>{"other ended by frame 2"}));
}

// Takes its own handle by reference because the body runs up to the first wait before Start
// returns. The handle is assigned only after that, so it may be read only after the first wait.
Routine StopsItself(RoutineHandle& self, int& destroyed, std::vector<std::string>& events) {
  DestroyCounter local(&destroyed);
  co_await platform::WaitNextFrame{};
  events.push_back("stopping");
  // Stop does not unwind the running body; the statements up to the next wait still execute.
  self.Stop();
  events.push_back("still running until the next wait");
  co_await platform::WaitUntil{[] { return true; }};  // Would not suspend, but stopping does.
  events.push_back("never");
}

TEST_F(RoutineTest, StopFromInsideEndsItAtItsNextWaitAndDestroysItsFrame) {
  int destroyed = 0;
  RoutineHandle self;
  self = scheduler.Start(StopsItself(self, destroyed, events));
  RunFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"stopping", "still running until the next wait"}));
  // The local was destroyed within the same RunFrame, without waiting for a later pass to clear it
  // away.
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(self.isRunning());
  EXPECT_EQ(scheduler.routineCount(), 0u);
  RunFrame();
  EXPECT_EQ(events.size(), 2u);
}

// The counter exists only once the body has started. The name is taken by value because it is used
// after the wait, when the caller's string may be gone.
Routine Sleeper(int& destroyed, std::vector<std::string>& events, std::string name) {
  DestroyCounter local(&destroyed);
  co_await platform::WaitSeconds{100};
  events.push_back(name + " woke");
}

// Has a counter of its own besides the child's, so destroying the whole chain adds 2.
Routine SleeperWithChild(int& destroyed, std::vector<std::string>& events) {
  DestroyCounter local(&destroyed);
  co_await Sleeper(destroyed, events, "child");
  events.push_back("parent woke");
}

// Waits one frame first, so that the stop comes from inside a routine pass and not from Start.
Routine Stopper(RoutineHandle victim) {
  co_await platform::WaitNextFrame{};
  victim.Stop();
}

TEST_F(RoutineTest, StoppingFromAnotherRoutineDestroysTheWholeChildChain) {
  int destroyed = 0;
  RoutineHandle victim = scheduler.Start(SleeperWithChild(destroyed, events));
  scheduler.Start(Stopper(victim));
  // The awaited child is not counted separately: the two are the victim with its child, and the
  // stopper.
  EXPECT_EQ(scheduler.routineCount(), 2u);
  RunFrame();
  EXPECT_EQ(destroyed, 2);  // Child frame and parent frame.
  EXPECT_FALSE(victim.isRunning());
  EXPECT_EQ(scheduler.routineCount(), 0u);
  EXPECT_TRUE(events.empty());
}

Routine StartsAnotherWhenDestroyed(bool& restarted) {
  struct OnExit {
    bool* flag;
    ~OnExit() {
      *flag = true;
      // Started without an owner, so stopping owner 7 does not take it along. The lambda has no
      // captures, as its closure is gone after this statement while the coroutine lives on.
      Scheduler::Get().Start([]() -> Routine { co_await platform::WaitNextFrame{}; }());
    }
  } onExit{&restarted};
  co_await platform::WaitSeconds{100};
}

TEST_F(RoutineTest, StopAllByOwnerStopsOnlyThatOwnersWork) {
  int destroyed = 0;
  bool restarted = false;
  scheduler.Start(Sleeper(destroyed, events, "a"), 7);
  scheduler.Start(StartsAnotherWhenDestroyed(restarted), 7);
  RoutineHandle other = scheduler.Start(Sleeper(destroyed, events, "b"), 8);
  int ownerCalls = 0, otherCalls = 0;
  auto timed = scheduler.Invoke(
      0.05f, [&] { ++ownerCalls; }, 7);
  auto update = scheduler.AddUpdate([&](float) { ++ownerCalls; }, 7);
  auto fixed = scheduler.AddFixedUpdate([&] { ++ownerCalls; }, 7);
  scheduler.AddUpdate([&](float) { ++otherCalls; }, 8);

  scheduler.StopAll(7);
  // Only "a" carries a counter among owner 7's routines, so 1 means that "b" was left alone.
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(restarted);  // A destructor may start new work while owners are being stopped.
  EXPECT_TRUE(other.isRunning());
  EXPECT_EQ(scheduler.routineCount(), 2u);  // "b" and the one started from the destructor.
  EXPECT_FALSE(scheduler.IsPending(timed));
  EXPECT_FALSE(scheduler.IsPending(update));
  EXPECT_FALSE(scheduler.IsPending(fixed));
  // Long enough for all of owner 7's callbacks to show up if any had survived: the timed call is
  // due at 0.05, and 0.1 also covers several fixed ticks.
  RunFrame(0.1f);
  EXPECT_EQ(ownerCalls, 0);
  EXPECT_EQ(otherCalls, 1);
}

Routine Throws(std::vector<std::string>& events) {
  events.push_back("before");
  co_await platform::WaitNextFrame{};
  throw std::runtime_error("table missing");
}

TEST_F(RoutineTest, EscapingExceptionIsLoggedWithTheNameAndEndsTheRoutine) {
  testsupport::LogCapture log;
  RoutineHandle handle = scheduler.Start(Throws(events), 0, "LoadTables");
  bool conditionRoutineEnded = false;
  // The flag is passed as a parameter, not captured. Captures belong to the closure object, which
  // is destroyed at the end of this statement while the coroutine is still suspended.
  scheduler.Start(
      [](bool& ended) -> Routine {
        co_await platform::WaitUntil{[] {
          // At frame 0 the condition returns false, so Start suspends the routine; the throw then
          // comes from the poll in frame 1.
          if (platform::Time::frameCount() >= 1) throw std::logic_error("bad condition");
          return false;
        }};
        ended = true;
      }(conditionRoutineEnded),
      0, "Poller");
  RunFrame();
  EXPECT_FALSE(handle.isRunning());
  EXPECT_EQ(scheduler.routineCount(), 0u);
  EXPECT_FALSE(conditionRoutineEnded);
  EXPECT_EQ(log.Count("routine LoadTables: table missing"), 1);
  EXPECT_EQ(log.Count("routine Poller: bad condition"), 1);
  // A second frame shows that the ended routines are neither polled nor logged again.
  RunFrame();
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(RoutineTest, RoutineStartedDuringThePassWaitsForTheNextPass) {
  std::vector<std::uint64_t> resumedAt;
  auto inner = [](std::vector<std::uint64_t>& at) -> Routine {
    co_await platform::WaitSeconds{0};
    at.push_back(Time::frameCount());
  };
  scheduler.Start([](std::vector<std::uint64_t>& at, auto makeInner) -> Routine {
    co_await platform::WaitNextFrame{};
    Scheduler::Get().Start(makeInner(at));
  }(resumedAt, inner));
  RunFrame();
  // The inner routine was started in the middle of frame 1's pass. Its wait of 0 seconds is
  // already due, yet it must be left for frame 2.
  EXPECT_TRUE(resumedAt.empty());
  RunFrame();
  EXPECT_EQ(resumedAt, (std::vector<std::uint64_t>{2}));
}

TEST_F(RoutineTest, ResetDestroysEverythingIncludingNeverStartedRoutines) {
  int destroyed = 0;
  scheduler.Start(SleeperWithChild(destroyed, events));
  { Routine notStarted = Sleeper(destroyed, events, "unused"); }
  EXPECT_EQ(destroyed, 0);  // Its body never ran; the frame itself goes with the Routine object.
  scheduler.Reset();
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(scheduler.routineCount(), 0u);
}

}  // namespace

namespace {

// Loops forever, so only a stop or a reset ends it.
platform::Routine CountFixedTicks(int& ticks) {
  for (;;) {
    co_await platform::WaitFixedUpdate{};
    ++ticks;
  }
}

TEST(RoutineFixedTickTest, FixedUpdateWaitResumesOncePerTick) {
  timetest::ResetClockAndScheduler();
  int ticks = 0;
  platform::Scheduler::Get().Start(CountFixedTicks(ticks));
  std::vector<int> seen;
  for (float frame : {0.05f, 0.01f, 0.01f, 0.0f}) {
    timetest::RunFrame(frame);
    seen.push_back(ticks);
  }
  // A tick covers 0.02 seconds of game time. The first frame of 0.05 gives 2 ticks and leaves
  // 0.01, the next 0.01 completes the third, and the last two frames add too little for a fourth.
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 3, 3}));
  // There is no fixture here. Resetting inside the test destroys the endless routine while the
  // counter it refers to still exists.
  timetest::ResetClockAndScheduler();
}

}  // namespace
