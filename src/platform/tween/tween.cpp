/*
 * Runs time-based animations: values moved through getter and setter pairs, plain waits, and
 * sequences that place other tweens on a timeline. Tweens::Update walks the runner's shared list
 * and calls Advance, which leads to Goto; Goto turns elapsed time into a loop and a time within
 * it, fires callbacks and detects completion. Its Render step eases and applies a plain tween's
 * value, while a Sequence calls Goto on its entries. Callbacks may kill or move a tween in
 * mid-step, so Goto and RenderEntries keep rechecking killed_ and elapsed_.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/time/scene_link.h"

namespace platform {

namespace {

// Span of an endless tween: clamping to it cuts nothing off and elapsed time does not reach it, so
// the tween does not complete by itself.
constexpr double kInfinite = std::numeric_limits<double>::infinity();

// Add, Sub and Scale are the arithmetic ValueTween needs; animating another type takes an overload
// of each.
float Add(float a, float b) {
  return a + b;
}
Vec2 Add(Vec2 a, Vec2 b) {
  return a + b;
}
// Channels are not clamped, so an overshooting ease can carry one past its end value.
Color Add(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
float Sub(float a, float b) {
  return a - b;
}
Vec2 Sub(Vec2 a, Vec2 b) {
  return a - b;
}
Color Sub(Color a, Color b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
float Scale(float a, float k) {
  return a * k;
}
Vec2 Scale(Vec2 a, float k) {
  return a * k;
}
Color Scale(Color a, float k) {
  return {a.r * k, a.g * k, a.b * k, a.a * k};
}

// A getter/setter pair animated from its value at start to `end`.
template <class T>
class ValueTween : public Tween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    duration_ = std::max(0.0f, duration);
  }

 protected:
  void Capture() override {
    // From start 2 to `end` 5 the change is 3. When relative, 5 is itself the change and the tween
    // finishes at 7.
    start_ = getter_ ? getter_() : T{};
    change_ = relative_ ? end_ : Sub(end_, start_);
  }
  void Apply(float eased, int loopIndex) override {
    if (!setter_) return;
    // Incremental adds the whole loops already run: start 2, change 3, loop 2 at eased 0.5 gives 2
    // + 3 * 2.5 = 9.5.
    const float progress = loopType_ == LoopType::Incremental ? eased + static_cast<float>(loopIndex) : eased;
    setter_(Add(start_, Scale(change_, progress)));
    scene_link::MarkSceneDirty();
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T end_{};
  T start_{};
  T change_{};
};

class EmptyTween : public Tween {
 public:
  explicit EmptyTween(float duration) {
    duration_ = std::max(0.0f, duration);
    ease_ = Ease::Linear;
  }
};

// Runs a copy, so that the callback may replace or clear itself (by killing its tween).
void Call(const std::function<void()>& callback) {
  if (!callback) return;
  auto copy = callback;
  copy();
}

struct Runner {
  std::vector<TweenPtr> tweens;
  // A count rather than a flag, because a callback may call Update again and the list must stay
  // put until the outermost walk ends.
  int updating = 0;
  bool listeningToScene = false;

  // Drops killed tweens and those a sequence took over; never while the list is being walked.
  void Compact() {
    if (updating == 0)
      std::erase_if(tweens, [](const TweenPtr& t) { return !t->isActive() || t->isNested(); });
  }
};

Runner& TheRunner() {
  // Never destroyed: tween callbacks left at exit may refer to other singletons.
  static Runner* runner = new Runner();
  return *runner;
}

// Destroying a node kills its tweens; registered with the scene the first time it matters.
void ListenToScene() {
  Runner& runner = TheRunner();
  // Keeps later calls from registering a second listener.
  if (runner.listeningToScene) return;
  runner.listeningToScene = true;
  scene_link::ListenForDestroyedNodes([](std::uint64_t nodeId) { Tweens::Kill(nodeId); });
}

}  // namespace

// --- Tween -----------------------------------------------------------------------------------

Tween* Tween::SetEase(Ease ease) {
  ease_ = ease;
  customEase_ = false;
  return this;
}

Tween* Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  ease_ = ease;
  customEase_ = true;
  overshootOrAmplitude_ = overshootOrAmplitude;
  period_ = period;
  return this;
}

Tween* Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return this;
}

Tween* Tween::SetLoops(int loops, LoopType type) {
  // Leaves loops_ at -1 or at least 1, which totalSpan and Goto rely on.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return this;
}

Tween* Tween::SetRelative(bool relative) {
  relative_ = relative;
  return this;
}

Tween* Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return this;
}

Tween* Tween::SetTarget(std::uint64_t target) {
  target_ = target;
  if (target != 0) ListenToScene();
  return this;
}

Tween* Tween::OnStart(std::function<void()> fn) {
  onStart_ = std::move(fn);
  return this;
}
Tween* Tween::OnUpdate(std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  return this;
}
Tween* Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return this;
}
Tween* Tween::OnKill(std::function<void()> fn) {
  onKill_ = std::move(fn);
  return this;
}

double Tween::totalSpan() const {
  if (loops_ < 0) return kInfinite;
  // Delay 0.5, duration 2 and 3 loops give 6.5; the delay counts once, not per loop.
  return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

float Tween::Eased(double loopTime) const {
  // A zero duration counts as full progress, so the first Render shows the end value and nothing
  // is divided by zero.
  const float t = duration_ > 0 ? static_cast<float>(loopTime / duration_) : 1.0f;
  return customEase_ ? Evaluate(ease_, t, overshootOrAmplitude_, period_) : Evaluate(ease_, t);
}

float Tween::elapsed() const {
  const double position = std::max(0.0, elapsed_ - delay_);
  if (duration_ <= 0) return 0;
  // At the end of the last loop fmod would wrap round to 0, so a completed tween reports its full
  // duration instead.
  if (completed_) return duration_;
  return static_cast<float>(std::fmod(position, static_cast<double>(duration_)));
}

int Tween::completedLoops() const {
  if (duration_ <= 0) return completed_ ? std::max(loops_, 1) : 0;
  const double position = std::max(0.0, elapsed_ - delay_);
  int loops = static_cast<int>(std::floor(position / duration_));
  if (loops_ > 0) loops = std::min(loops, loops_);
  return loops;
}

void Tween::Render(double loopTime, int loopIndex, bool /*silent*/) {
  Apply(Eased(loopTime), loopIndex);
}

void Tween::Goto(double elapsed, bool silent) {
  if (killed_) return;
  // A callback may drop the last outside reference to this tween.
  const TweenPtr keepAlive = weak_from_this().lock();
  const double total = totalSpan();
  elapsed = std::clamp(elapsed, 0.0, total);
  // Stored before any callback runs. If elapsed_ later differs from the local `elapsed`, a
  // callback has moved this tween through another Goto, and this call must stop rather than
  // overwrite the newer state.
  elapsed_ = elapsed;
  auto mirrored = [this](double time, int loop) {
    // Half a second into an odd yoyo loop of 2 seconds is shown as 1.5.
    return loopType_ == LoopType::Yoyo && loop % 2 == 1 ? duration_ - time : time;
  };

  if (elapsed < delay_) {
    // Back inside the delay (a sequence looping, a rewind): show the start values again.
    if (started_) {
      Render(mirrored(0, 0), 0, silent);
      renderedLoop_ = 0;
    }
    completed_ = false;
    return;
  }
  if (!started_) {
    // Rewind does not clear this flag, so start values are captured once in the tween's life and a
    // Restart replays from those same values.
    started_ = true;
    Capture();
    renderedLoop_ = 0;
    if (!silent) Call(onStart_);
    if (killed_ || elapsed_ != elapsed) return;  // The callback took over.
  }

  const bool atEnd = elapsed >= total;
  int loop = 0;
  double loopTime = 0;
  if (duration_ <= 0) {
    loop = loops_ < 0 ? 0 : loops_ - 1;
  } else if (atEnd) {
    // At the exact end the division below would name one loop too many: duration 2 and 3 loops at
    // position 6 would give loop 3 at 0, whereas the last loop is number 2 at its full 2 seconds.
    loop = loops_ - 1;
    loopTime = duration_;
  } else {
    const double position = elapsed - delay_;
    // With delay 0.5 and duration 2, elapsed 3 is position 2.5: loop 1, 0.5 seconds in.
    loop = static_cast<int>(std::floor(position / duration_));
    loopTime = position - static_cast<double>(loop) * duration_;
  }
  if (renderedLoop_ >= 0 && loop > renderedLoop_) {
    // Finish the loop that was running so that whatever it passes (sequence callbacks, nested
    // completions) still happens before the next loop starts.
    Render(mirrored(duration_, renderedLoop_), renderedLoop_, silent);
    if (killed_ || elapsed_ != elapsed) return;
  }
  Render(mirrored(loopTime, loop), loop, silent);
  renderedLoop_ = loop;
  if (killed_ || elapsed_ != elapsed) return;
  if (!silent) Call(onUpdate_);
  if (killed_ || elapsed_ != elapsed) return;

  if (!atEnd) {
    completed_ = false;
    return;
  }
  if (completed_) return;
  // Set before OnComplete runs, so a Complete() inside the callback returns at once. A Restart
  // there clears the flag, and the test below then leaves the tween alive.
  completed_ = true;
  if (!silent) Call(onComplete_);
  // Nested tweens survive completion because their sequence may loop or play backwards and has to
  // show them again.
  if (completed_ && autoKill_ && !nested_ && !killed_) Kill();
}

void Tween::Advance(float dt) {
  if (!isPlaying()) return;
  Goto(elapsed_ + std::max(0.0f, dt), false);
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete && !completed_) {
    Complete();
    // Completing may already have killed the tween through auto-kill, OnKill included.
    if (killed_) return;
  }
  const TweenPtr keepAlive = weak_from_this().lock();
  // Set first, so a Kill from inside a callback returns at once. AfterKill comes next, so the
  // OnKill callbacks of nested tweens run before this tween's own.
  killed_ = true;
  AfterKill();
  auto onKill = std::move(onKill_);
  // Callbacks often hold the tween or its sequence; dropping them breaks those cycles.
  onKill_ = nullptr;
  onStart_ = nullptr;
  onUpdate_ = nullptr;
  onComplete_ = nullptr;
  if (onKill) onKill();
}

void Tween::Pause() {
  paused_ = true;
}

void Tween::Play() {
  paused_ = false;
}

void Tween::Restart() {
  Rewind();
  paused_ = false;
}

void Tween::Rewind() {
  if (killed_) return;
  // Silent, so showing the start values again runs no callbacks.
  if (started_) Goto(0, true);
  elapsed_ = 0;
  renderedLoop_ = started_ ? 0 : -1;
  completed_ = false;
  paused_ = true;
  // Comes last: the silent render above can mark a sequence's callbacks as fired, and this clears
  // those marks so that they run on the next play.
  AfterRewind();
}

void Tween::Complete() {
  if (killed_ || completed_) return;
  // An endless tween with 2 loops behind it gets loops_ 3 and so a finite span. The change stays,
  // so with auto-kill off a later Restart plays 3 loops.
  if (loops_ < 0) loops_ = std::max(1, completedLoops() + 1);  // End of the current loop.
  Goto(totalSpan(), false);
}

// --- Sequence --------------------------------------------------------------------------------

Sequence* Sequence::Insert(float atSeconds, TweenPtr tween) {
  // A refused tween leaves the sequence's length and lastInsert_ as they were. The nested_ test
  // keeps a tween from being driven by two sequences.
  if (!tween || tween.get() == this || tween->nested_ || !tween->isActive()) return this;
  // From here on Tweens::Update skips the tween and Compact drops it from the runner, so the entry
  // below keeps it alive.
  tween->nested_ = true;
  const double start = std::max(0.0f, atSeconds);
  // An endless tween inside a sequence counts one loop towards the sequence's length.
  const double end = start + static_cast<double>(tween->delay_) +
                     static_cast<double>(tween->duration_) * std::max(tween->loops_, 1);
  // Inserted at 1, a tween with delay 0.5, duration 2 and 3 loops ends at 7.5. This is worked out
  // once, so changing the tween afterwards does not lengthen the sequence.
  duration_ = static_cast<float>(std::max(static_cast<double>(duration_), end));
  lastInsert_ = start;
  entries_.push_back({start, std::move(tween), nullptr, false});
  return this;
}

Sequence* Sequence::Append(TweenPtr tween) {
  return Insert(duration_, std::move(tween));
}

Sequence* Sequence::Join(TweenPtr tween) {
  // After appending A of 1 second and then B, joining C starts C at 1, together with B.
  const double at = lastInsert_;
  Insert(static_cast<float>(at), std::move(tween));
  lastInsert_ = at;
  return this;
}

Sequence* Sequence::AppendInterval(float seconds) {
  // Taken before the length grows, so a Join after the interval starts where the interval starts.
  lastInsert_ = duration_;
  duration_ += std::max(0.0f, seconds);
  return this;
}

Sequence* Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  const double start = std::max(0.0f, atSeconds);
  lastInsert_ = start;
  duration_ = static_cast<float>(std::max(static_cast<double>(duration_), start));
  entries_.push_back({start, nullptr, std::move(fn), false});
  return this;
}

Sequence* Sequence::AppendCallback(std::function<void()> fn) {
  return InsertCallback(duration_, std::move(fn));
}

void Sequence::RenderEntries(double time, bool forward, bool silent) {
  const double at = elapsed_;
  // Entries are walked in the order they were added, or its reverse, and not sorted by start time.
  // The count is fixed here, so entries added by a callback wait for the next render.
  const std::size_t count = entries_.size();
  // Stops early when a callback killed, restarted or rewound this sequence.
  for (std::size_t step = 0; step < count && !killed_ && elapsed_ == at; ++step) {
    const std::size_t i = forward ? step : count - 1 - step;
    // Killing the sequence empties entries_ in mid-walk, which makes the old count too large.
    if (i >= entries_.size()) break;
    Entry& entry = entries_[i];
    if (!entry.tween) {
      const bool passed = forward ? entry.start <= time : entry.start >= time;
      if (passed && !entry.fired) {
        // Marked even when silent, so a silent move uses the callback up without running it until
        // the flags are reset.
        entry.fired = true;
        if (!silent && entry.callback) {
          auto callback = entry.callback;  // The callback may change this sequence.
          callback();
        }
      }
      continue;
    }
    // A copy, since callbacks run by Goto may grow or empty entries_ and leave `entry` dangling.
    TweenPtr tween = entry.tween;
    if (!tween->isActive()) continue;
    // The nested tween's own delay lies inside this time: for an entry at 1, timeline time 1.5 is
    // 0.5, delay included.
    const double local = time - entry.start;
    if (forward) {
      // Not reached yet, or already showing its end: nothing to change.
      if (local < 0 || (tween->completed_ && local >= tween->totalSpan())) continue;
    } else {
      // Going back past its start puts its start values back (if it had ever started).
      if (!tween->started_ || (local <= 0 && tween->elapsed_ <= 0)) continue;
    }
    // A time before the entry's start becomes 0, and Goto cuts a time past the tween's span down
    // to its end, so a large step still completes it.
    tween->Goto(std::max(0.0, local), silent);
  }
}

void Sequence::Render(double loopTime, int loopIndex, bool silent) {
  // The sequence's ease bends the whole timeline: eased progress 0.25 over 4 seconds is time 1.
  // Incremental has no case of its own here, so its loops replay like Restart.
  const double time = duration_ > 0 ? static_cast<double>(Eased(loopTime)) * duration_ : 0.0;
  if (loopIndex != lastLoop_) {
    lastLoop_ = loopIndex;
    for (Entry& entry : entries_) entry.fired = false;
    const bool backwards = loopType_ == LoopType::Yoyo && loopIndex % 2 == 1;
    if (!backwards) {
      // A new forward loop starts from the beginning: put everything back first, latest first,
      // so that the earliest tween's start value is the one left showing.
      RenderEntries(0, false, true);
      // The backward pass to 0 marked the callbacks as fired without running them; clear that so
      // this loop can run them.
      for (Entry& entry : entries_) entry.fired = false;
      lastTimelineTime_ = 0;
    } else {
      // Starting from the end makes the comparison below choose the backward direction.
      lastTimelineTime_ = duration_;
    }
  }
  const bool forward = time >= lastTimelineTime_;
  lastTimelineTime_ = time;
  RenderEntries(time, forward, silent);
}

void Sequence::AfterRewind() {
  for (Entry& entry : entries_) entry.fired = false;
  lastTimelineTime_ = 0;
  lastLoop_ = 0;
}

void Sequence::AfterKill() {
  // Moved out first, because the OnKill callbacks of nested tweens may reach this sequence while
  // the loop runs.
  auto entries = std::move(entries_);
  entries_.clear();
  for (Entry& entry : entries) {
    if (entry.tween) entry.tween->Kill();
  }
}

// --- Tweens ----------------------------------------------------------------------------------

void Tweens::Manage(const TweenPtr& tween) {
  if (!tween) return;
  // To, NewSequence and Delay write target_ directly instead of calling SetTarget, so the scene
  // listener is set up here.
  if (tween->target() != 0) ListenToScene();
  TheRunner().tweens.push_back(tween);
}

TweenPtr Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration, std::uint64_t target) {
  TweenPtr tween(new ValueTween<float>(std::move(getter), std::move(setter), end, duration));
  tween->target_ = target;
  Manage(tween);
  return tween;
}

TweenPtr Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration,
                    std::uint64_t target) {
  TweenPtr tween(new ValueTween<Vec2>(std::move(getter), std::move(setter), end, duration));
  tween->target_ = target;
  Manage(tween);
  return tween;
}

TweenPtr Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration, std::uint64_t target) {
  TweenPtr tween(new ValueTween<Color>(std::move(getter), std::move(setter), end, duration));
  tween->target_ = target;
  Manage(tween);
  return tween;
}

std::shared_ptr<Sequence> Tweens::NewSequence(std::uint64_t target) {
  auto sequence = std::make_shared<Sequence>();
  sequence->target_ = target;
  // Replaces the OutQuad default of Tween, which would distort the timing of the entries.
  sequence->ease_ = Ease::Linear;
  Manage(sequence);
  return sequence;
}

TweenPtr Tweens::Delay(float seconds, std::function<void()> then, std::uint64_t target) {
  TweenPtr tween(new EmptyTween(seconds));
  tween->target_ = target;
  // `then` takes the OnComplete slot: calling OnComplete on the result replaces it, and a plain
  // Kill drops it without running it.
  tween->onComplete_ = std::move(then);
  Manage(tween);
  return tween;
}

int Tweens::KillInside(Tween& tween, std::uint64_t target) {
  auto* sequence = dynamic_cast<Sequence*>(&tween);
  if (!sequence) return 0;
  int killed = 0;
  // Walks a copy because OnKill callbacks may change entries_.
  for (const auto& entry : std::vector(sequence->entries_)) {
    if (!entry.tween || !entry.tween->isActive()) continue;
    // A nested sequence with this target is killed whole and counts as one; one with another
    // target is searched in turn.
    if (entry.tween->target() == target) {
      entry.tween->Kill();
      ++killed;
    } else {
      killed += KillInside(*entry.tween, target);
    }
  }
  return killed;
}

namespace {
// The runner's list may grow while callbacks run, so work on a copy.
std::vector<TweenPtr> ActiveTopLevel(std::uint64_t target) {
  std::vector<TweenPtr> matching;
  for (const TweenPtr& tween : TheRunner().tweens) {
    if (tween->isActive() && !tween->isNested() && tween->target() == target) matching.push_back(tween);
  }
  return matching;
}
}  // namespace

int Tweens::Kill(std::uint64_t target, bool complete) {
  // Runs for every destroyed node, so only the tweens that can be affected are copied (the
  // list may change while kill callbacks run).
  std::vector<TweenPtr> candidates;
  for (const TweenPtr& tween : TheRunner().tweens) {
    if (!tween->isActive() || tween->isNested()) continue;
    // Sequences with other targets are taken too, since matching tweens may sit inside them.
    if (tween->target() == target || dynamic_cast<Sequence*>(tween.get())) candidates.push_back(tween);
  }
  int count = 0;
  for (const TweenPtr& tween : candidates) {
    // Checked again because a callback from an earlier kill may have killed this tween or put it
    // in a sequence.
    if (!tween->isActive() || tween->nested_) continue;
    if (tween->target() == target) {
      tween->Kill(complete);
      ++count;
    } else {
      // `complete` is not passed on, so nested tweens stop where they are.
      count += KillInside(*tween, target);
    }
  }
  // Does nothing during Update; the dead tweens then stay listed until a later Compact.
  TheRunner().Compact();
  return count;
}

int Tweens::Rewind(std::uint64_t target) {
  const auto matching = ActiveTopLevel(target);
  // Leaves each tween paused, so it needs Play to move again.
  for (const TweenPtr& tween : matching) tween->Rewind();
  return static_cast<int>(matching.size());
}

int Tweens::Complete(std::uint64_t target) {
  int count = 0;
  for (const TweenPtr& tween : ActiveTopLevel(target)) {
    // With auto-kill off, a finished tween stays active; it is skipped and not counted again.
    if (tween->isComplete()) continue;
    tween->Complete();
    ++count;
  }
  TheRunner().Compact();
  return count;
}

int Tweens::CountActive(std::uint64_t target) {
  return static_cast<int>(ActiveTopLevel(target).size());
}

void Tweens::Update(float deltaTime) {
  Runner& runner = TheRunner();
  // Must come before the counter goes up, as Compact does nothing during a walk.
  runner.Compact();
  ++runner.updating;
  struct Done {
    Runner& runner;
    // Also runs if a callback throws; a counter left raised would block Compact from then on.
    ~Done() { --runner.updating; }
  } done{runner};
  const std::size_t count = runner.tweens.size();
  for (std::size_t i = 0; i < count && i < runner.tweens.size(); ++i) {
    // Held by value, because a callback that creates a tween may reallocate the list.
    TweenPtr tween = runner.tweens[i];
    if (tween->isActive() && !tween->nested_) tween->Advance(deltaTime);
  }
}

std::size_t Tweens::activeCount() {
  std::size_t count = 0;
  for (const TweenPtr& tween : TheRunner().tweens) {
    if (tween->isActive() && !tween->nested_) ++count;
  }
  return count;
}

void Tweens::Reset() {
  Runner& runner = TheRunner();
  for (const TweenPtr& tween : runner.tweens) {
    tween->onKill_ = nullptr;
    // Sets the flag directly instead of calling Kill, so neither AfterKill nor OnKill runs.
    tween->killed_ = true;
  }
  runner.Compact();
}

}  // namespace platform
