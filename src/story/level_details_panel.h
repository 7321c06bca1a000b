// The window of one level, opened from the level map with the level ID: its name, wanted labels,
// the pass, special and coin rewards (marked when already had) and the start button, which
// opens the dialogue and closes the map.
//
//   PanelController::Instance().Open<LevelDetailsPanel>({levelId});
#pragma once

#include <vector>

#include "base/event_center.h"
#include "core/panel_base.h"
#include "story/level_label_tag.h"

namespace platform {
class Text;
}

namespace atelier {

class LevelDetailsPanel : public PanelBase {
 public:
  static constexpr const char* kLabelContentPath = "bg/ScrollView/Viewport/Content";
  static constexpr int kHadTextId = 10057;
  static constexpr int kGuideStep = 15;
  static constexpr float kOpenSeconds = 0.3f;

  LevelDetailsPanel();
  ~LevelDetailsPanel() override;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelParams& para) override;

  void OnStart();
  void OnAddCoin();

  int level() const { return level_; }
  const std::vector<MLabelTag>& labels() const { return labels_; }

 private:
  // Shows the picture of reward item `itemId` under `cellPath` and its "Haved" mark if owned.
  void ShowItemReward(const char* cellPath, int itemId, const std::vector<int>& owned);
  void ShowCoinReward(int coins);
  void SetCoinText(int coins);

  std::vector<MLabelTag> labels_;
  platform::Text* coinText_ = nullptr;
  platform::Text* powerText_ = nullptr;
  ListenerHandle<int> coinListener_{};
  bool listening_ = false;
  bool started_ = false;
  int level_ = 0;
};

}  // namespace atelier
