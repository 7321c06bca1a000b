/*
 * Spaces out the player's notices by counting down a wait between toasts.
 */
#include "core/notice_toasts.h"

#include <optional>

#include "base/player_notices.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"

namespace atelier {

void NoticeToasts::Tick(float deltaTime) {
  // At 0.5 s per tick, the 2.0 s wait reaches 0 on the fourth tick, which may already open the
  // next toast.
  if (wait_ > 0) wait_ -= deltaTime;
  if (wait_ > 0) return;
  if (std::optional<int> textId = PlayerNotices::Instance().TakeNext()) {
    PanelController::Instance().Open<ToastTip>({ToastType::LangID, *textId});
    wait_ = kSecondsBetween;
  }
}

}  // namespace atelier
