// The opening story, played over everything the first time the player presses start. The skip
// button pauses it and asks for confirmation; "no" resumes where it paused, "yes" ends it. It
// ends by itself once played through; ending fades it out, closes it and clears the one-time
// flag, so it is shown until it has once ended.
#pragma once

#include <string>

#include "core/panel_base.h"

namespace platform {
class CanvasGroup;
}

namespace atelier {

class OpeningAnimator;

class OpenAniPanel : public PanelBase {
 public:
  // The one-time flag of the player state store: the opening is still to be played.
  static constexpr const char* kFlagKey = "IsFirstOpenAni";
  static constexpr float kFadeSeconds = 1.5f;

  void OnInit() override;
  void Inited() override;

  OpeningAnimator* animator = nullptr;  // On the layout root.
  platform::Node* JumpBtn = nullptr;
  // The last normalized time read from the animation.
  float animatorInfo = 0;
  // True until the screen starts to end.
  bool IsCanClose = true;

  // The controls, as their buttons run them.
  void OnJump();
  void OnJumpNo();
  void OnJumpYes();
  // Fades out and closes, reporting `result` ("finish" or "skip"); only the first call counts.
  void End(const std::string& result);

  platform::CanvasGroup* jumpPanel() const { return jumpPanel_; }

 private:
  void SetTexts();
  void WatchAnimation(float deltaTime);

  platform::CanvasGroup* jumpPanel_ = nullptr;
  platform::CallbackHandle watch_;
};

}  // namespace atelier
