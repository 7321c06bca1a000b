// Tweens: a value animated from its current state to a target over a duration, with an ease,
// an optional delay, loops and callbacks; sequences chain and overlap tweens. Every tween has a
// target id (normally the id of the node it animates): killing a target's tweens, or destroying
// the node, stops them. Tweens advance once per frame in the app loop, on game time.
//
//   auto t = platform::Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.3f, node->id());
//   t->SetEase(platform::Ease::OutBack)->SetDelay(0.5f)->OnComplete([] { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/tween/ease.h"

namespace platform {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  Tween* SetEase(Ease ease);
  Tween* SetDelay(float seconds);
  // loops = -1 repeats for ever. Each loop lasts the duration.
  Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween* SetRelative(bool relative = true);  // The end value is an offset from the start.
  Tween* SetAutoKill(bool autoKill);          // False: stays alive after completing (can Restart).
  Tween* OnStart(std::function<void()> fn);
  Tween* OnUpdate(std::function<void()> fn);
  Tween* OnComplete(std::function<void()> fn);
  Tween* OnKill(std::function<void()> fn);

  // Stops it; with `complete`, jumps to the end first (running OnComplete).
  void Kill(bool complete = false);
  void Pause();
  void Play();
  void Restart();   // From the start, including the delay.
  void Rewind();    // Back to the start values and paused.
  void Complete();  // To the end values at once.

  bool isActive() const;   // Not killed.
  bool isPlaying() const;
  bool isComplete() const;
  float duration() const;  // One loop, without the delay.
  float elapsed() const;   // Of the current loop.
  std::uint64_t target() const;

  // Called by the tween runner / sequences: advances by `dt` seconds.
  virtual void Advance(float dt);

 protected:
  Tween() = default;
  // Applies eased progress p (0..1, may overshoot for Back/Elastic) of one loop.
  virtual void Apply(float eased, bool firstApplyOfLoop) = 0;
  // Captures start values when the tween first runs (after its delay).
  virtual void Capture() {}

  friend class Tweens;
  friend class Sequence;
  std::uint64_t target_ = 0;
  Ease ease_ = Ease::OutQuad;
  float duration_ = 0;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool relative_ = false;
  bool autoKill_ = true;
  float position_ = 0;  // Seconds into the whole tween (delay excluded).
  float delayElapsed_ = 0;
  bool started_ = false;
  bool killed_ = false;
  bool paused_ = false;
  bool completed_ = false;
  std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;
};

// Chains and overlaps tweens and callbacks on one timeline.
class Sequence : public Tween {
 public:
  Sequence* Append(TweenPtr tween);
  Sequence* Join(TweenPtr tween);  // At the start of the last appended tween.
  Sequence* Insert(float atSeconds, TweenPtr tween);
  Sequence* AppendInterval(float seconds);
  Sequence* AppendCallback(std::function<void()> fn);
  Sequence* InsertCallback(float atSeconds, std::function<void()> fn);

  void Advance(float dt) override;

 protected:
  void Apply(float eased, bool firstApplyOfLoop) override;
  friend class Tweens;
  struct Entry {
    float start = 0;
    TweenPtr tween;
    std::function<void()> callback;
    bool fired = false;
  };
  std::vector<Entry> entries_;
  float lastStart_ = 0;
};

// Creating and managing tweens.
class Tweens {
 public:
  static TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float end,
                     float duration, std::uint64_t target = 0);
  static TweenPtr To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
                     float duration, std::uint64_t target = 0);
  static TweenPtr To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                     float duration, std::uint64_t target = 0);
  static std::shared_ptr<Sequence> NewSequence(std::uint64_t target = 0);
  // A tween that does nothing for `seconds` then completes (delayed calls on the tween clock).
  static TweenPtr Delay(float seconds, std::function<void()> then, std::uint64_t target = 0);

  // Kill / rewind / complete every tween whose target is `target`. Return how many.
  static int Kill(std::uint64_t target, bool complete = false);
  static int Rewind(std::uint64_t target);
  static int Complete(std::uint64_t target);
  static int CountActive(std::uint64_t target);

  // Advances every running tween; called once per frame by the app loop.
  static void Update(float deltaTime);
  static std::size_t activeCount();
  static void Reset();  // Kills everything (tests).
};

}  // namespace platform
