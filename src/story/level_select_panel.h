// The level map: one LevelItem per level of the level table, in table order, the coin and
// energy counters, the back button to the home screen and the "+" of the coin window. While
// the tutorial runs it points at the second level's start button.
//
//   PanelController::Instance().Open<LevelSelectPanel>();
#pragma once

#include <functional>
#include <vector>

#include "base/event_center.h"
#include "core/panel_base.h"
#include "story/level_item.h"

namespace platform {
class Text;
}

namespace atelier {

class LevelSelectPanel : public PanelBase {
 public:
  static constexpr const char* kContentPath = "LevelMenu/bg/ScrollRect/ViewPort/Mask/Content";
  static constexpr int kGuideStep = 14;

  // The open map, or null.
  static inline LevelSelectPanel* Instance = nullptr;

  LevelSelectPanel();
  ~LevelSelectPanel() override;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelParams& para) override;

  void OnBack();
  void OnAddCoin();

  const std::vector<LevelItem>& items() const { return items_; }

 private:
  void BuildEntries();
  void PointTutorialAtSecondLevel();
  void SetCoinText(int coins);

  std::vector<LevelItem> items_;
  platform::Text* coinText_ = nullptr;
  platform::Text* powerText_ = nullptr;
  ListenerHandle<int> coinListener_{};
  bool listening_ = false;
  bool tutorialPointed_ = false;
};

// Opens a screen of the game that may not be built in; false (logged) when it is not.
bool OpenStoryScreenByName(const char* typeName);

// Makes the level map, the level windows and the dialogue known to the game by name (the home
// screen, the dress panel and the evaluation open them so).
void WireLevelScreens();

}  // namespace atelier
