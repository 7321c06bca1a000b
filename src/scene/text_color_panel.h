// The speech bubble text colour palette of the page editor: one swatch per colour table row of
// type 2, in table order, under "Grid". A tap colours the selected bubble's text (nothing when no
// bubble is selected); the first such tap of an installation also sends "ButtonClick" with
// {"Click": "WordColorBtn"}.
#pragma once

#include <functional>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace platform {
class CanvasGroup;
}

namespace atelier {

class TextColorPanel : public platform::Component {
 public:
  static inline TextColorPanel* _instance = nullptr;
  static constexpr const char* kFirstTapKey = "IsFirstClickWordColorBtn";

  // Called after a colour was applied to a bubble (the editor's undo history).
  std::function<void()> onColoured;

  void Show(bool on);
  // Colours the selected bubble's text; false when no bubble is selected.
  bool ApplyColour(platform::Color colour);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Build();
  platform::CanvasGroup* group_ = nullptr;
};

}  // namespace atelier
