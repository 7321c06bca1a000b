// The reward window: a row of the icons of clothing items the player has just received and a
// mannequin wearing them, with an OK button. It grants nothing; the caller has already added
// the items. A row wider than the screen scrolls to its end by itself until the player taps it.
//
//   PanelController::Instance().Open(PanelId::RewardPanel, {std::string("11015#15010")});
#pragma once

#include <string>
#include <vector>

#include "core/panel_base.h"
#include "platform/tween/tween.h"
#include "story/reward_item.h"

namespace atelier {

class RewardPanel : public PanelBase {
 public:
  static constexpr const char* kContentPath = "Content/Scroll View/Viewport/Content";
  static constexpr int kOkTextId = 10066;
  static constexpr float kEntryWidth = 223;
  static constexpr float kScrollUnitsPerSecond = 100;
  static constexpr float kOpenSeconds = 0.3f;

  void OnInit() override;
  void Inited() override;
  // One parameter: the item IDs separated by "#".
  void OnShow(const PanelParams& para) override;
  void OpenAnimation() override;

  // The row's width for `count` entries under the content's layout group.
  float RowWidth(int count) const;
  // The width of the strip the row shows through (the scroll view's viewport).
  float VisibleWidth() const;
  // Stops the row's auto-scroll where it is.
  void StopAutoScroll();

  const std::vector<RewardItem>& items() const { return items_; }
  const platform::TweenPtr& autoScroll() const { return autoScroll_; }

 private:
  void StartAutoScroll();

  platform::Node* content_ = nullptr;
  std::vector<RewardItem> items_;
  platform::TweenPtr autoScroll_;
};

}  // namespace atelier
