/*
 * Steps the scheduler's callbacks by hand: one-shot and repeating timed calls, per-frame updates
 * and fixed ticks, and the clock they depend on. Registering a callback returns a handle, which
 * later cancels it or tells whether it is still pending. RunFrame moves the clock before the
 * scheduler steps, so a callback sees the time of the current frame.
 */
#include "platform/time/scheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/time/frame_driver.h"
#include "platform/time/time.h"

namespace {

using platform::CallbackHandle;
using platform::Scheduler;
using platform::Time;
using timetest::RunFrame;

class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override { timetest::ResetClockAndScheduler(); }
  void TearDown() override { timetest::ResetClockAndScheduler(); }
  Scheduler& scheduler = Scheduler::Get();
};

TEST_F(SchedulerTest, InvokeFiresOnceInTheFirstFrameItsTimeHasCome) {
  std::vector<double> firedAt;
  CallbackHandle handle = scheduler.Invoke(0.25f, [&] { firedAt.push_back(Time::time()); });
  EXPECT_TRUE(scheduler.IsPending(handle));
  // The clock passes 0.1 and 0.2 and reaches the call's 0.25 in the frame at 0.3. The three
  // remaining frames would expose a second firing.
  for (int i = 0; i < 6; ++i) RunFrame(0.1f);
  ASSERT_EQ(firedAt.size(), 1u);
  EXPECT_NEAR(firedAt[0], 0.3, 1e-6);
  EXPECT_FALSE(scheduler.IsPending(handle));
}

TEST_F(SchedulerTest, InvokeRepeatingKeepsItsIntervalUntilCancelledFromInside) {
  std::vector<double> firedAt;
  CallbackHandle handle;
  // The callback captures the handle by reference, because the handle gets its value only when
  // this call returns, before the first frame runs.
  handle = scheduler.InvokeRepeating(0.1f, 0.2f, [&] {
    firedAt.push_back(Time::time());
    if (firedAt.size() == 3) scheduler.Cancel(handle);
  });
  // Runs on to 1.2, so a failed cancel would show further calls from 0.7 onwards.
  for (int i = 0; i < 12; ++i) RunFrame(0.1f);
  ASSERT_EQ(firedAt.size(), 3u);
  EXPECT_NEAR(firedAt[0], 0.1, 1e-6);
  EXPECT_NEAR(firedAt[1], 0.3, 1e-6);
  EXPECT_NEAR(firedAt[2], 0.5, 1e-6);
  EXPECT_FALSE(scheduler.IsPending(handle));
}

TEST_F(SchedulerTest, CallsAddedOrCancelledDuringThePassAreHandledSafely) {
  std::vector<int> order;
  CallbackHandle second;
  scheduler.Invoke(0.0f, [&] {
    order.push_back(1);
    scheduler.Cancel(second);
    // Added while the pass runs: due now, but runs in the next pass. Enough additions to
    // reallocate the list while this call is running.
    for (int i = 0; i < 50; ++i)
      scheduler.Invoke(0.0f, [&order, i] {
        if (i == 0) order.push_back(3);
      });
  });
  second = scheduler.Invoke(0.0f, [&] { order.push_back(2); });
  RunFrame(0.1f);
  // The second call was due in this same pass, but the first one cancelled it before its turn.
  EXPECT_EQ(order, (std::vector<int>{1}));
  RunFrame(0.1f);
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(SchedulerTest, UpdateCallbacksGetTheFrameTimeUntilCancelled) {
  std::vector<float> seen;
  CallbackHandle handle = scheduler.AddUpdate([&](float dt) { seen.push_back(dt); });
  RunFrame(0.1f);
  RunFrame(0.25f);
  scheduler.Cancel(handle);
  RunFrame(0.1f);
  EXPECT_EQ(seen, (std::vector<float>{0.1f, 0.25f}));
  EXPECT_FALSE(scheduler.IsPending(handle));
  EXPECT_FALSE(scheduler.IsPending(CallbackHandle{}));
}

TEST_F(SchedulerTest, FixedTicksCoverTheGameTimeOfOddFrameLengths) {
  struct Case {
    std::vector<float> frames;
    std::vector<int> ticksAfterEachFrame;
  };
  // Each tick covers 0.02 seconds and the remainder carries over. Frames of 0.03 reach 0.03, 0.06
  // and 0.09, which makes 1, 3 and 4 ticks. Totals such as 0.06 lie exactly on a tick, so float
  // rounding must not delay it.
  const Case cases[] = {
      {{0.02f, 0.02f}, {1, 2}},
      {{0.03f, 0.03f, 0.03f}, {1, 3, 4}},
      {{0.01f, 0.01f, 0.01f}, {0, 1, 1}},
      {{0.1f}, {5}},
      {{0.05f, 0.05f}, {2, 5}},
      {{1.0f / 60, 1.0f / 60, 1.0f / 60, 1.0f / 60, 1.0f / 60, 1.0f / 60}, {0, 1, 2, 3, 4, 5}},
      {{0.0f, 0.019f, 0.001f}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    timetest::ResetClockAndScheduler();
    int ticks = 0;
    scheduler.AddFixedUpdate([&] { ++ticks; });
    std::vector<int> seen;
    for (float frame : c.frames) {
      RunFrame(frame);
      seen.push_back(ticks);
    }
    EXPECT_EQ(seen, c.ticksAfterEachFrame) << "first frame " << c.frames[0];
  }
}

TEST_F(SchedulerTest, ThrowingCallbackLeavesTheSchedulerUsable) {
  int calls = 0;
  scheduler.AddUpdate([&](float) {
    ++calls;
    if (calls == 1) throw std::runtime_error("boom");
  });
  // The exception reaches the caller of the pass.
  EXPECT_THROW(scheduler.RunUpdates(0.1f), std::runtime_error);
  CallbackHandle later = scheduler.AddUpdate([&](float) { ++calls; });
  scheduler.Cancel(later);
  scheduler.RunUpdates(0.1f);
  // The second call comes from the callback that threw, which stays registered; the cancelled one
  // adds nothing.
  EXPECT_EQ(calls, 2);
}

TEST(TimeTest, AdvanceAccumulatesBothClocksAndCountsFrames) {
  Time::Reset();
  Time::Advance(0.1f, 0.5);
  Time::Advance(0.2f, 0.5);
  // The delta is that of the last frame, not a sum.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
  EXPECT_NEAR(Time::time(), 0.3, 1e-6);
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 1.0);
  EXPECT_EQ(Time::frameCount(), 2u);
  Time::Reset();
  EXPECT_EQ(Time::frameCount(), 0u);
  EXPECT_EQ(Time::time(), 0.0);
}

}  // namespace
