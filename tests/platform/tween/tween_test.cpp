/*
 * Drives the tween runner by hand: each test builds tweens over plain floats, moves the clock with
 * `Tweens::Update`, and compares the values, the callback log and the number of running tweens
 * with figures worked out beforehand. Single tweens come first, then lookups by target, then
 * sequences that take tweens over and place them on a timeline of their own. The runner is static
 * state shared by the tests, so it is reset around each one, and a tween's settings are applied
 * before the first update that should obey them.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Ease;
using platform::LoopType;
using platform::TweenPtr;
using platform::Tweens;

class TweenTest : public ::testing::Test {
 protected:
  // Tweens left over from a test hold lambdas that capture its fixture, and each test gets a new
  // fixture, so the runner is emptied on both sides.
  void SetUp() override { Tweens::Reset(); }
  void TearDown() override { Tweens::Reset(); }

  // A float the tweens animate, with the usual getter/setter pair.
  TweenPtr TweenX(float end, float duration, std::uint64_t target = 0) {
    // The lambdas read and write the fixture's field directly, so several tweens made here can
    // drive the same `x` one after another.
    return Tweens::To([this] { return x; }, [this](float v) { x = v; }, end, duration, target);
  }
  TweenPtr TweenY(float end, float duration, std::uint64_t target = 0) {
    return Tweens::To([this] { return y; }, [this](float v) { y = v; }, end, duration, target);
  }
  // Advances in steps of `step` until `seconds` have passed.
  static void Run(float seconds, float step = 0.05f) {
    // The half-step margin absorbs rounding in the running sum: 0.3 s in steps of 0.1 gives three
    // updates, even if the third sum lands slightly below 0.3.
    for (float done = 0; done + step / 2 < seconds; done += step) Tweens::Update(step);
  }

  float x = 0;
  float y = 0;
  // Callbacks append here in the order they run, so one comparison checks both the order and the
  // number of calls.
  std::vector<std::string> events;
};

TEST_F(TweenTest, ValueFollowsTheEaseOverTheDurationAndDefaultsToOutQuad) {
  TweenPtr linear = TweenX(10, 1);
  linear->SetEase(Ease::Linear);
  Tweens::Update(0.25f);
  EXPECT_FLOAT_EQ(x, 2.5f);
  Tweens::Update(0.5f);
  EXPECT_FLOAT_EQ(x, 7.5f);
  Tweens::Update(0.5f);  // Past the end: clamps.
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FALSE(linear->isActive());

  // The returned pointer is dropped on purpose: the runner keeps the tween alive by itself.
  // Without a `SetEase` it uses the default, so y = 8 * 0.75 = 6.
  TweenY(8, 2);
  Tweens::Update(1.0f);
  EXPECT_FLOAT_EQ(y, 6.0f);  // OutQuad at 0.5 is 0.75.
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  TweenPtr tween = TweenX(10, 1);
  tween->SetEase(Ease::Linear)->SetDelay(0.5f)->OnStart([&] {
    events.push_back("start at " + std::to_string(x));
  });
  Tweens::Update(0.25f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_TRUE(events.empty());
  x = 4;                 // Changed by someone else during the delay.
  Tweens::Update(0.5f);  // 0.25 s into the tween proper.
  // The 0.75 s so far minus the 0.5 s delay leaves a quarter of the tween: 4 + (10 - 4) * 0.25 =
  // 5.5. A start value read at creation would give 2.5.
  EXPECT_FLOAT_EQ(x, 5.5f);
  Tweens::Update(0.75f);
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"start at 4.000000"}));
}

TEST_F(TweenTest, LoopsRestartYoyoIncrementalAndEndless) {
  // `at` is the total time elapsed when `x` is compared with `expected`; `complete` says whether
  // all loops are over by then.
  struct Case {
    int loops;
    LoopType type;
    float at;
    float expected;
    bool complete;
  };
  // At 1.25 s the second loop is a quarter done: Restart gives 2.5, Yoyo runs back from 10 to 7.5.
  // Incremental starts its second loop at 10, so 1.5 s gives 15. With -1 loops there is no end:
  // loop 100 runs forwards and loop 101 backwards.
  const Case cases[] = {
      {3, LoopType::Restart, 1.25f, 2.5f, false},    {3, LoopType::Restart, 2.5f, 5.0f, false},
      {3, LoopType::Restart, 3.0f, 10.0f, true},     {2, LoopType::Yoyo, 1.25f, 7.5f, false},
      {2, LoopType::Yoyo, 2.0f, 0.0f, true},  // An even count of yoyo loops ends at the start.
      {3, LoopType::Yoyo, 3.0f, 10.0f, true},        {2, LoopType::Incremental, 1.5f, 15.0f, false},
      {2, LoopType::Incremental, 2.0f, 20.0f, true}, {-1, LoopType::Yoyo, 100.25f, 2.5f, false},
      {-1, LoopType::Yoyo, 101.25f, 7.5f, false},    {-1, LoopType::Restart, 50.5f, 5.0f, false},
  };
  for (const Case& c : cases) {
    // An endless tween from an earlier row would go on writing `x`, so each row starts with an
    // empty runner.
    Tweens::Reset();
    x = 0;
    int completions = 0;
    TweenPtr tween = TweenX(10, 1);
    tween->SetEase(Ease::Linear)->SetLoops(c.loops, c.type)->OnComplete([&] { ++completions; });
    // A step of 0.25 is exact in binary, so even the 401 updates up to 100.25 s add up without
    // drift.
    Run(c.at, 0.25f);
    EXPECT_NEAR(x, c.expected, 1e-4) << c.loops << " loops, type " << static_cast<int>(c.type) << " at "
                                     << c.at;
    EXPECT_EQ(completions, c.complete ? 1 : 0) << c.loops << " at " << c.at;
    EXPECT_EQ(tween->isActive(), !c.complete);
  }
}

TEST_F(TweenTest, RelativeVectorAndColourTweens) {
  x = 5;
  // Relative makes the end an offset from the start value: 5 + 3 = 8, passing 6.5 halfway.
  TweenX(3, 1)->SetRelative()->SetEase(Ease::Linear);
  platform::Vec2 position{0, 0};
  Tweens::To([&] { return position; }, [&](platform::Vec2 v) { position = v; }, platform::Vec2{10, -20}, 1)
      ->SetEase(Ease::Linear);
  platform::Color colour = platform::Color::White();
  Tweens::To([&] { return colour; }, [&](platform::Color c) { colour = c; }, platform::Color{0, 0, 1, 0}, 1)
      ->SetEase(Ease::Linear);
  Tweens::Update(0.5f);
  EXPECT_FLOAT_EQ(x, 6.5f);
  EXPECT_EQ(position, (platform::Vec2{5, -10}));
  // Each channel moves on its own: red, green and alpha go from 1 towards 0, while blue starts and
  // ends at 1.
  EXPECT_EQ(colour, (platform::Color{0.5f, 0.5f, 1, 0.5f}));
  Tweens::Update(0.5f);
  EXPECT_FLOAT_EQ(x, 8.0f);
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksRunInOrderAndAutoKillCanBeTurnedOff) {
  int updates = 0;
  TweenPtr tween = TweenX(1, 0.2f);
  // Without auto-kill the tween stays with the runner after it completes, which is what lets it be
  // restarted below.
  tween->SetAutoKill(false)
      ->OnStart([&] { events.push_back("start"); })
      ->OnUpdate([&] { ++updates; })
      ->OnComplete([&] { events.push_back("complete"); })
      ->OnKill([&] { events.push_back("kill"); });
  Run(0.3f, 0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
  // Three updates ran, but the second reached the 0.2 s end, and a completed tween gets no further
  // update callback.
  EXPECT_EQ(updates, 2);
  // Being active means not yet killed, so a tween can be complete and active at once.
  EXPECT_TRUE(tween->isActive());
  EXPECT_TRUE(tween->isComplete());
  EXPECT_EQ(Tweens::activeCount(), 1u);

  // Restart puts the start value back at once, without waiting for an update.
  tween->Restart();
  EXPECT_FLOAT_EQ(x, 0.0f);
  Tweens::Update(0.2f);
  EXPECT_FLOAT_EQ(x, 1.0f);
  // The second run logs "complete" again but not "start", which belongs to the first run alone.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "complete"}));
  tween->Kill();
  // Killing a dead tween does nothing, so the kill callback is still counted once.
  tween->Kill();
  EXPECT_EQ(events.back(), "kill");
  EXPECT_EQ(std::count(events.begin(), events.end(), "kill"), 1);
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(TweenTest, RewindGoesBackToTheStartValuesAndStaysPaused) {
  TweenPtr tween = TweenX(10, 1);
  tween->SetEase(Ease::Linear)->SetDelay(0.2f);
  // 0.2 s of delay plus half of the 1 s tween.
  Tweens::Update(0.7f);
  EXPECT_FLOAT_EQ(x, 5.0f);
  tween->Rewind();
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_FALSE(tween->isPlaying());
  // Long enough to pass the delay and move `x` if the tween were not paused.
  Tweens::Update(0.5f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  tween->Play();  // Plays from the start again, delay included.
  Tweens::Update(0.7f);
  EXPECT_FLOAT_EQ(x, 5.0f);

  // A tween still in its delay has changed nothing, so rewinding it leaves the value alone.
  y = 3;
  TweenPtr waiting = TweenY(10, 1);
  waiting->SetDelay(1);
  Tweens::Update(0.5f);
  // Differs from the 3 that was there at creation, so a rewind that wrote back an early reading
  // would show.
  y = 4;
  waiting->Rewind();
  EXPECT_FLOAT_EQ(y, 4.0f);
}

TEST_F(TweenTest, CompleteAndKillWithCompleteJumpToTheEnd) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float endValue;
  };
  // Two yoyo loops end where they began, hence 0. A plain kill leaves `x` where the 0.25 s update
  // put it, at 2.5.
  const Case cases[] = {
      {"Complete", 1, LoopType::Restart, 10},     {"Complete", 2, LoopType::Yoyo, 0},
      {"Complete", -1, LoopType::Restart, 10},  // Endless: the end of the current loop.
      {"KillComplete", 1, LoopType::Restart, 10}, {"Kill", 1, LoopType::Restart, 2.5f},
  };
  for (const Case& c : cases) {
    Tweens::Reset();
    x = 0;
    events.clear();
    TweenPtr tween = TweenX(10, 1);
    tween->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
    tween->OnComplete([&] { events.push_back("complete"); })->OnKill([&] { events.push_back("kill"); });
    Tweens::Update(0.25f);
    const std::string name = c.name;
    if (name == "Complete") tween->Complete();
    if (name == "KillComplete") tween->Kill(true);
    if (name == "Kill") tween->Kill(false);
    EXPECT_FLOAT_EQ(x, c.endValue) << name << " loops " << c.loops;
    // Completing also kills the tween under the default auto-kill, so "kill" follows "complete"; a
    // plain kill skips the completion callback.
    const std::vector<std::string> expected =
        name == "Kill" ? std::vector<std::string>{"kill"} : std::vector<std::string>{"complete", "kill"};
    EXPECT_EQ(events, expected) << name << " loops " << c.loops;
    EXPECT_FALSE(tween->isActive());
    // One more second shows that an ended tween no longer writes to `x`.
    Tweens::Update(1);
    EXPECT_FLOAT_EQ(x, c.endValue);
  }
}

TEST_F(TweenTest, CompleteBeforeTheDelayEndsStillReadsTheStartValue) {
  x = 2;
  TweenPtr tween = TweenX(4, 1);
  tween->SetDelay(5)->SetLoops(2, LoopType::Yoyo);
  // The 5 s delay has not begun to run, so the start value is still unread; Complete has to read
  // it before it can work out where the yoyo ends.
  tween->Complete();
  EXPECT_FLOAT_EQ(x, 2.0f);  // Yoyo twice: back at the start value read at Complete().
}

TEST_F(TweenTest, ByTargetKillRewindCompleteAndCount) {
  TweenX(10, 1, 7)->SetEase(Ease::Linear);
  TweenY(10, 1, 8)->SetEase(Ease::Linear);
  float z = 0;
  auto sequence = Tweens::NewSequence(8);
  // The nested tween has target 7 while its sequence has target 8, so the calls below show which
  // of them reach inside a sequence.
  sequence->Append(Tweens::To([&] { return z; }, [&](float v) { z = v; }, 10, 1, 7));
  Tweens::Update(0.5f);
  EXPECT_EQ(Tweens::CountActive(7), 1);  // The nested one belongs to the sequence.
  EXPECT_EQ(Tweens::CountActive(8), 2);

  // Counts `y` and the sequence; `z` goes back to 0 because its sequence rewinds it.
  EXPECT_EQ(Tweens::Rewind(8), 2);
  EXPECT_FLOAT_EQ(y, 0.0f);
  EXPECT_FLOAT_EQ(z, 0.0f);
  // Rewinding paused both, and just the sequence is resumed, so `y` stays at 0 until it is
  // completed below.
  sequence->Play();

  EXPECT_EQ(Tweens::Kill(7), 2);  // The top-level tween and the one inside the sequence.
  Tweens::Update(0.25f);
  // Keeps the value reached before the kill.
  EXPECT_FLOAT_EQ(x, 5.0f);
  EXPECT_FLOAT_EQ(z, 0.0f);  // Killed inside the sequence: no longer changes.
  EXPECT_TRUE(sequence->isActive());

  // The sequence still counts although its single child is dead, and `y` is completed although it
  // is paused.
  EXPECT_EQ(Tweens::Complete(8), 2);
  EXPECT_FLOAT_EQ(y, 10.0f);
  EXPECT_EQ(Tweens::CountActive(8), 0);
  EXPECT_EQ(Tweens::Kill(123), 0);
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(TweenTest, SequenceTimingWithJoinInsertIntervalsAndCallbacks) {
  auto sequence = Tweens::NewSequence();
  // The setters do not hand back a shared pointer, so `shared_from_this` recovers the one that
  // Append takes.
  sequence->Append(TweenX(10, 1)->SetEase(Ease::Linear)->shared_from_this());   // 0 .. 1
  sequence->Join(TweenY(10, 0.5f)->SetEase(Ease::Linear)->shared_from_this());  // 0 .. 0.5
  sequence->AppendInterval(0.5f);                                               // 1 .. 1.5
  sequence->AppendCallback([&] { events.push_back("callback at x=" + std::to_string(static_cast<int>(x))); });
  sequence->Append(TweenX(20, 1)->SetEase(Ease::Linear)->shared_from_this());  // 1.5 .. 2.5
  sequence->Join(TweenY(0, 0.5f)->SetEase(Ease::Linear)->shared_from_this());  // 1.5 .. 2
  // Placed by absolute time and added last, so it neither moves the items already there nor
  // lengthens the sequence.
  sequence->InsertCallback(0.75f, [&] { events.push_back("inserted"); });
  sequence->OnComplete([&] { events.push_back("done"); });
  EXPECT_FLOAT_EQ(sequence->duration(), 2.5f);
  // Adding a tween takes it away from the runner; otherwise it would be advanced twice.
  EXPECT_EQ(Tweens::activeCount(), 1u);  // Only the sequence itself runs on its own.

  struct Check {
    float until;
    float x;
    float y;
    std::size_t events;
  };
  // The second `x` tween reads its start when its turn comes, so at 2.0 s it is halfway from 10 to
  // 20. The callback at 1.5 s has already run when an update lands exactly there.
  const Check checks[] = {
      {0.25f, 2.5f, 5, 0}, {0.75f, 7.5f, 10, 1}, {1.25f, 10, 10, 1},
      {1.5f, 10, 10, 2},   {2.0f, 15, 0, 2},     {2.5f, 20, 0, 3},
  };
  float now = 0;
  for (const Check& check : checks) {
    Tweens::Update(check.until - now);
    now = check.until;
    EXPECT_FLOAT_EQ(x, check.x) << "at " << now;
    EXPECT_FLOAT_EQ(y, check.y) << "at " << now;
    EXPECT_EQ(events.size(), check.events) << "at " << now;
  }
  EXPECT_EQ(events, (std::vector<std::string>{"inserted", "callback at x=10", "done"}));
  EXPECT_FALSE(sequence->isActive());
}

TEST_F(TweenTest, InsertPlacesAtAnAbsoluteTimeAndJoinFollowsTheLastAddition) {
  float z = 0;
  auto sequence = Tweens::NewSequence();
  sequence->AppendInterval(1);
  sequence->Join(TweenX(10, 0.5f)->SetEase(Ease::Linear)->shared_from_this());  // With the interval: at 0.
  sequence->Insert(2, TweenY(10, 1)->SetEase(Ease::Linear)->shared_from_this());
  // Join lines up with the inserted tween at 2 s, not with the interval at 0.
  sequence->Join(Tweens::To([&] { return z; }, [&](float v) { z = v; }, 10, 0.5f)
                     ->SetEase(Ease::Linear)
                     ->shared_from_this());
  // The latest end counts: the insert at 2 s plus its 1 s, not the sum of the parts.
  EXPECT_FLOAT_EQ(sequence->duration(), 3.0f);
  Tweens::Update(0.25f);
  EXPECT_FLOAT_EQ(x, 5.0f);
  Tweens::Update(2.0f);  // 2.25
  EXPECT_FLOAT_EQ(y, 2.5f);
  // `z` takes half as long as `y`, so 0.25 s after their common start it is at 5 and `y` at 2.5.
  EXPECT_FLOAT_EQ(z, 5.0f);
  Tweens::Update(1.0f);
  EXPECT_FLOAT_EQ(y, 10.0f);
  EXPECT_FALSE(sequence->isActive());
}

TEST_F(TweenTest, LoopingSequenceRestartsFromTheFirstTweensStartValue) {
  auto sequence = Tweens::NewSequence();
  sequence->Append(TweenX(10, 1)->SetEase(Ease::Linear)->shared_from_this());
  sequence->AppendCallback([&] { events.push_back("middle"); });
  sequence->Append(TweenX(20, 1)->SetEase(Ease::Linear)->shared_from_this());  // Starts from 10.
  sequence->SetLoops(2, LoopType::Restart);
  Tweens::Update(1.5f);
  EXPECT_FLOAT_EQ(x, 15.0f);
  Tweens::Update(1.0f);  // 0.5 s into the second loop.
  // The second loop reuses the start value 0 from the first pass. Reading `x` again would start it
  // from 20 and give 15 here.
  EXPECT_FLOAT_EQ(x, 5.0f);
  Tweens::Update(1.0f);
  EXPECT_FLOAT_EQ(x, 15.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"middle", "middle"}));

  Tweens::Reset();
  x = 0;
  auto yoyo = Tweens::NewSequence();
  yoyo->Append(TweenX(10, 1)->SetEase(Ease::Linear)->shared_from_this());
  yoyo->Append(TweenY(10, 1)->SetEase(Ease::Linear)->shared_from_this());
  // The whole timeline is played backwards, children in reverse order: 2.5 s maps to 1.5 s, with
  // `x` finished and `y` halfway.
  yoyo->SetLoops(2, LoopType::Yoyo);
  Tweens::Update(2.5f);  // Half a second back from the end.
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FLOAT_EQ(y, 5.0f);
  Tweens::Update(1.0f);
  EXPECT_FLOAT_EQ(x, 5.0f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  Tweens::Update(0.5f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_FALSE(yoyo->isActive());
}

TEST_F(TweenTest, SequenceRewindRestoresStartValuesAndKillReachesChildren) {
  auto sequence = Tweens::NewSequence();
  TweenPtr first = TweenX(10, 1)->SetEase(Ease::Linear)->shared_from_this();
  TweenPtr second = TweenX(20, 1)->SetEase(Ease::Linear)->shared_from_this();
  sequence->Append(first)->Append(second);
  sequence->AppendCallback([&] { events.push_back("end"); });
  Tweens::Update(1.5f);
  EXPECT_FLOAT_EQ(x, 15.0f);
  sequence->Rewind();
  // Both children drive `x`, so the restored value has to be the first one's start, 0, not the 10
  // the second began with.
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_TRUE(events.empty());
  // Rewind leaves the sequence paused, so it takes a restart to run again.
  sequence->Restart();
  Tweens::Update(2.0f);
  EXPECT_FLOAT_EQ(x, 20.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"end"}));

  // A callback that rewinds its own sequence: nothing after it runs in that update.
  x = 0;
  y = 0;
  auto rewinding = Tweens::NewSequence();
  rewinding->Append(TweenX(10, 1)->SetEase(Ease::Linear)->shared_from_this());
  rewinding->AppendCallback([&] { rewinding->Rewind(); });
  rewinding->Append(TweenY(10, 1)->SetEase(Ease::Linear)->shared_from_this());
  Tweens::Update(1.5f);
  // The callback sits at 1 s inside a 1.5 s step; the remaining half second must not move `y` or
  // bring `x` back.
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  EXPECT_FALSE(rewinding->isPlaying());

  // Callbacks holding their own sequence are let go once it ends, so it is freed.
  auto holder = Tweens::NewSequence();
  // Both lambdas own a copy of the pointer to the sequence that stores them, a cycle that would
  // keep it alive if they were not dropped.
  holder->AppendInterval(0.1f)->AppendCallback([holder] {})->OnComplete([holder] {});
  Tweens::Update(0.2f);
  EXPECT_FALSE(holder->isActive());
  Tweens::Update(0.01f);  // The runner lets go of ended tweens on its next update.
  EXPECT_EQ(holder.use_count(), 1);

  auto other = Tweens::NewSequence();
  TweenPtr child = TweenY(10, 1);
  other->Append(child);
  other->Kill();
  EXPECT_FALSE(child->isActive());
}

TEST_F(TweenTest, DelayCallsBackOnTheTweenClock) {
  int calls = 0;
  TweenPtr delay = Tweens::Delay(0.5f, [&] { ++calls; });
  Tweens::Update(0.2f);
  Tweens::Update(0.2f);
  EXPECT_EQ(calls, 0);
  // The running total goes from 0.4 to 0.6 s and so crosses 0.5; the update after it must not call
  // again.
  Tweens::Update(0.2f);
  EXPECT_EQ(calls, 1);
  Tweens::Update(0.2f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(delay->isActive());
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
  TweenX(7, 0);
  // Creating the tween writes nothing, even with no duration; the value jumps on the first update.
  EXPECT_FLOAT_EQ(x, 0.0f);
  Tweens::Update(0.01f);
  EXPECT_FLOAT_EQ(x, 7.0f);
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillRestartAndCreateTweensDuringTheUpdate) {
  TweenPtr self = TweenX(10, 1);
  // The tween kills itself from inside its own update, at 0.5 s when `x` reaches 5.
  self->SetEase(Ease::Linear)->OnUpdate([&] {
    if (x >= 5) self->Kill();
  });
  TweenPtr chained = TweenY(1, 0.1f);
  chained->OnComplete([&] {
    // Created during the update: first moves in the next one.
    for (int i = 0; i < 40; ++i) TweenY(2, 0.1f);
    Tweens::Kill(99);
  });
  TweenPtr victim = TweenX(100, 1, 99);
  Tweens::Update(0.1f);
  EXPECT_FLOAT_EQ(y, 1.0f);
  EXPECT_FALSE(victim->isActive());
  EXPECT_EQ(Tweens::activeCount(), 41u);  // `self` and the 40 new ones.
  // The new tweens finish in the first of these four steps; `self` ends in the last, at 0.5 s in
  // total.
  Run(0.4f, 0.1f);
  EXPECT_FLOAT_EQ(x, 5.0f);
  EXPECT_FLOAT_EQ(y, 2.0f);
  EXPECT_FALSE(self->isActive());
  EXPECT_EQ(Tweens::activeCount(), 0u);
}

}  // namespace
