// Small shared UI operations.
#pragma once

namespace platform {
class CanvasGroup;
}

namespace atelier {

class Helper {
 public:
  // Shows (alpha 1, interactable, blocks pointer input) or hides (alpha 0, none of these) a
  // widget group. A null group is ignored.
  static void SetActive(platform::CanvasGroup* group, bool on);
};

}  // namespace atelier
