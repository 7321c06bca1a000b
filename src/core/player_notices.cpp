/*
 * Queues text IDs and shows them as toasts, one per Tick at most and kSecondsBetween apart.
 */
#include "core/player_notices.h"

#include "core/panel_controller.h"
#include "core/toast_tip.h"

namespace atelier {

void PlayerNotices::Post(int textId) {
  // Tick leaves seen_ alone, so a repeat is dropped even after its toast was shown.
  if (!seen_.insert(textId).second) return;
  posted_.push_back(textId);
  queue_.push_back(textId);
}

void PlayerNotices::Tick(float deltaTime) {
  if (wait_ > 0) wait_ -= deltaTime;
  if (queue_.empty() || wait_ > 0) return;
  const int textId = queue_.front();
  queue_.pop_front();
  PanelController::Instance().Open<ToastTip>({ToastType::LangID, textId});
  wait_ = kSecondsBetween;
}

}  // namespace atelier
