// Small UI operations of the cross-promotion module.
#pragma once

#include "platform/tween/tween.h"

namespace platform {
class CanvasGroup;
class Node;
}  // namespace platform

namespace matrix {

class Helper {
 public:
  // Shows (alpha 1, interactable, blocks pointer input) or hides a widget group; null is ignored.
  static void SetActive(platform::CanvasGroup* group, bool on);
  // The endless attention shake: after `delay` seconds the node turns to `angle` degrees in
  // 0.03 s, then swings to -angle and back six times (0.06 s each way), settles to 0 in 0.05 s, and
  // starts over. It stops when the node goes.
  static platform::TweenPtr Shake2D(platform::Node* node, float angle, float delay);

  static constexpr float kFirstTurnSeconds = 0.03f;
  static constexpr float kSwingSeconds = 0.06f;
  static constexpr int kSwings = 6;
  static constexpr float kSettleSeconds = 0.05f;
};

}  // namespace matrix
