// The question the home screen asks when the player presses Escape (the gamepad's B) there:
// quit the game? OK ends the run as closing the window does (what is kept on leaving is kept);
// Cancel, or Escape again, closes the question and the game goes on.
//
//   PanelController::Instance().Open<QuitPanel>();
#pragma once

#include "core/panel_base.h"

namespace atelier {

class QuitPanel : public PanelBase {
 public:
  static constexpr int kQuestionTextId = 10590;
  static constexpr int kOkTextId = 10591;
  static constexpr int kCancelTextId = 10592;

  void OnInit() override;
  void Inited() override;

  // The OK button: the end of the run.
  void OnOk();
};

}  // namespace atelier
