// Tweens: a value animated from its current state to a target over a duration, with an ease,
// an optional delay, loops and callbacks; sequences chain and overlap tweens. Every tween has a
// target id (normally the id of the node it animates): killing a target's tweens, or destroying
// the node, stops them. Tweens advance once per frame in the app loop, on game time.
//
//   auto t = platform::Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.3f, node->id());
//   t->SetEase(platform::Ease::OutBack)->SetDelay(0.5f)->OnComplete([] { ... });
//
// A tween reads its start value when it starts running (after its delay), not when created.
// Configure a tween (delay, loops, ease) before adding it to a sequence; a tween inside a
// sequence is driven by the sequence only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/tween/ease.h"

namespace platform {

enum class LoopType {
  Restart,      // Every loop runs start → end.
  Yoyo,         // Odd loops run end → start.
  Incremental,  // Every loop continues from where the last one ended, by the same change.
};

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween* SetEase(Ease ease);
  // See Evaluate(Ease, t, overshootOrAmplitude, period) in ease.h.
  Tween* SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
  Tween* SetDelay(float seconds);
  // loops = -1 repeats for ever (0 counts as 1). Each loop lasts the duration.
  Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween* SetRelative(bool relative = true);  // The end value is an offset from the start.
  Tween* SetAutoKill(bool autoKill);         // False: stays alive after completing (can Restart).
  Tween* SetTarget(std::uint64_t target);
  Tween* OnStart(std::function<void()> fn);     // Once, when it first starts running.
  Tween* OnUpdate(std::function<void()> fn);    // After every change of its value.
  Tween* OnComplete(std::function<void()> fn);  // When the last loop ends.
  Tween* OnKill(std::function<void()> fn);

  // Stops it; with `complete`, jumps to the end first (running OnComplete).
  void Kill(bool complete = false);
  void Pause();
  void Play();
  void Restart();  // From the start values, including the delay; plays.
  void Rewind();   // Back to the start values (if it had started) and paused.
  // To the end values at once; with infinite loops, to the end of the current loop.
  void Complete();

  bool isActive() const { return !killed_; }  // Not killed.
  bool isPlaying() const { return !killed_ && !paused_ && !completed_; }
  bool isComplete() const { return completed_; }
  float duration() const { return duration_; }  // One loop, without the delay.
  float elapsed() const;                        // Of the current loop.
  int completedLoops() const;
  std::uint64_t target() const { return target_; }
  bool isNested() const { return nested_; }  // Driven by a sequence.

  // Called by the tween runner: advances by `dt` seconds when playing.
  virtual void Advance(float dt);

 protected:
  Tween() = default;
  // Applies eased progress (0..1, may overshoot for Back/Elastic) within loop `loopIndex`.
  virtual void Apply(float /*eased*/, int /*loopIndex*/) {}
  // Captures start values when the tween first runs (after its delay).
  virtual void Capture() {}
  // Shows the state `loopTime` seconds into loop `loopIndex` (already mirrored for yoyo).
  virtual void Render(double loopTime, int loopIndex, bool silent);
  virtual void AfterRewind() {}
  virtual void AfterKill() {}

  // Moves to `elapsed` seconds after play began (delay included) and runs what that passes.
  void Goto(double elapsed, bool silent);
  double totalSpan() const;  // Delay plus all loops; infinite for endless loops.
  float Eased(double loopTime) const;

  friend class Tweens;
  friend class Sequence;
  std::uint64_t target_ = 0;
  Ease ease_ = Ease::OutQuad;
  bool customEase_ = false;
  float overshootOrAmplitude_ = 0;
  float period_ = 0;
  float duration_ = 0;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool relative_ = false;
  bool autoKill_ = true;
  double elapsed_ = 0;  // Seconds since play began, delay included.
  int renderedLoop_ = -1;
  bool started_ = false;
  bool killed_ = false;
  bool paused_ = false;
  bool completed_ = false;
  bool nested_ = false;  // Inside a sequence.
  std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;
};

// Chains and overlaps tweens and callbacks on one timeline. Its own ease (Linear unless set)
// shapes the whole timeline.
class Sequence : public Tween {
 public:
  Sequence* Append(TweenPtr tween);
  Sequence* Join(TweenPtr tween);  // At the start of the last tween, interval or callback added.
  Sequence* Insert(float atSeconds, TweenPtr tween);
  Sequence* AppendInterval(float seconds);
  Sequence* AppendCallback(std::function<void()> fn);
  Sequence* InsertCallback(float atSeconds, std::function<void()> fn);

 protected:
  void Render(double loopTime, int loopIndex, bool silent) override;
  void AfterRewind() override;
  void AfterKill() override;

  friend class Tweens;
  struct Entry {
    double start = 0;
    TweenPtr tween;
    std::function<void()> callback;
    bool fired = false;
  };
  std::vector<Entry> entries_;
  double lastInsert_ = 0;
  double lastTimelineTime_ = 0;
  int lastLoop_ = 0;

 private:
  void RenderEntries(double timelineTime, bool forward, bool silent);
};

// Creating and managing tweens.
class Tweens {
 public:
  static TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float end,
                     float duration, std::uint64_t target = 0);
  static TweenPtr To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration,
                     std::uint64_t target = 0);
  static TweenPtr To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                     float duration, std::uint64_t target = 0);
  static std::shared_ptr<Sequence> NewSequence(std::uint64_t target = 0);
  // A tween that does nothing for `seconds` then completes (delayed calls on the tween clock).
  static TweenPtr Delay(float seconds, std::function<void()> then, std::uint64_t target = 0);

  // Kill / rewind / complete every tween whose target is `target`. Return how many. Kill also
  // reaches tweens of that target inside sequences (they stop changing anything).
  static int Kill(std::uint64_t target, bool complete = false);
  static int Rewind(std::uint64_t target);
  static int Complete(std::uint64_t target);
  static int CountActive(std::uint64_t target);

  // Advances every running tween; called once per frame by the app loop. Tweens created during
  // the update first advance in the next one.
  static void Update(float deltaTime);
  static std::size_t activeCount();
  static void Reset();  // Kills everything, without callbacks (tests).

  // Puts a tween made by a subclass under the runner's control (To/NewSequence/Delay do this).
  static void Manage(const TweenPtr& tween);

 private:
  static int KillInside(Tween& tween, std::uint64_t target);  // In sequences, recursively.
};

}  // namespace platform
