/*
 * Forwards group visibility to the game's own helper and builds the attention shake as one tween
 * sequence.
 */
#include "promo/helper.h"

#include "core/helper.h"
#include "platform/scene/node.h"
#include "platform/tween/node_tweens.h"

namespace matrix {

void Helper::SetActive(platform::CanvasGroup* group, bool on) {
  atelier::Helper::SetActive(group, on);
}

platform::TweenPtr Helper::Shake2D(platform::Node* node, float angle, float delay) {
  // A null node gives a null tween, so callers must check the result before using it.
  if (node == nullptr) return nullptr;
  auto shake = platform::Tweens::NewSequence(node->id());
  shake->AppendInterval(delay);
  shake->Append(platform::DORotate(node, angle, kFirstTurnSeconds));
  platform::TweenPtr swing = platform::DORotate(node, -angle, kSwingSeconds);
  swing->SetLoops(kSwings, platform::LoopType::Yoyo);
  shake->Append(swing);
  shake->Append(platform::DORotate(node, 0, kSettleSeconds));
  // The delay is part of the looped sequence, so it precedes each shake.
  shake->SetLoops(-1, platform::LoopType::Restart);
  return shake;
}

}  // namespace matrix
