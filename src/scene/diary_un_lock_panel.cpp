/*
 * Shows the announcement with a short pop and leads on to the level map. Inited queues the
 * animation, sets the labels and binds the button to OnYes.
 */
#include "scene/diary_un_lock_panel.h"

#include <utility>

#include "core/assets_path.h"
#include "core/panel_controller.h"
#include "platform/tween/node_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "story/evaluate_panel.h"
#include "story/level_select_panel.h"

namespace atelier {

void DiaryUnLockPanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::Canvas;
  panelPath = AssetsPath::Panel_DiaryUnlockPanel;
}

void DiaryUnLockPanel::Inited() {
  if (platform::Node* bg = FindNode("bg")) {
    auto pop = platform::Tweens::NewSequence(bg->id());
    // The zero-length first step sets the starting scale of 0.9; the window then grows to 1.05 and
    // settles at 1.0, 0.25 seconds in all.
    pop->Append(platform::DOScale(bg, 0.9f, 0));
    for (auto [scale, seconds] :
         {std::pair{1.05f, kPopOvershootSeconds}, std::pair{1.0f, kPopSettleSeconds}}) {
      platform::TweenPtr step = platform::DOScale(bg, scale, seconds);
      step->SetEase(platform::Ease::Linear);
      pop->Append(step);
    }
  }
  SetLabel("bg/Diary/Text", 10160);
  SetLabel("bg/YesButton/Text", 10081);
  SetLabel("bg/Text", 10308);
  Bind("bg/YesButton", [this] { OnYes(); });
  SetBackButtons({"bg/YesButton"});
}

void DiaryUnLockPanel::OnYes() {
  PanelController& panels = PanelController::Instance();
  // The map opens before the two windows close. After Close() only the local `panels` is used.
  panels.Open<LevelSelectPanel>();
  Close();
  panels.Close<EvaluatePanel>();
}

}  // namespace atelier
