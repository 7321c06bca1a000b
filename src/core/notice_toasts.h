// Shows the notices posted to the player (base/player_notices.h) as toasts, one after another, each
// given time to rise and fade before the next. The launch object ticks it every frame once the
// start screen is up.
#pragma once

namespace atelier {

class NoticeToasts {
 public:
  // Seconds between two notices: a toast's whole rise and fade (ToastTip) and a short pause.
  static constexpr float kSecondsBetween = 2.0f;

  // Opens the next waiting notice when its turn has come.
  void Tick(float deltaTime);

 private:
  float wait_ = 0;
};

}  // namespace atelier
