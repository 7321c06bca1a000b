// The one-time window announcing the diary after the first win of level 2, over the evaluation
// screen (which opens it by name). Its button leads to the level map and closes both windows.
#pragma once

#include "core/panel_base.h"

namespace atelier {

class DiaryUnLockPanel : public PanelBase {
 public:
  static constexpr float kPopOvershootSeconds = 0.1f;
  static constexpr float kPopSettleSeconds = 0.15f;

  void OnInit() override;
  void Inited() override;

  // "bg/YesButton": the level map; this window and the evaluation close.
  void OnYes();

 private:
};

}  // namespace atelier
