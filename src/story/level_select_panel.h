// The level map: one LevelItem per level of the level table, in table order, the coin and
// energy counters, the back button to the home screen and the "+" of the coin window. The row
// opens on the chapter to play next and turns a page with its arrows (LevelMapPaging). While
// the tutorial runs it points at the second level's start button.
//
//   PanelController::Instance().Open<LevelSelectPanel>();
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/event_center.h"
#include "core/panel_base.h"
#include "core/panel_id.h"
#include "story/level_item.h"
#include "story/level_map_paging.h"

namespace platform {
class Text;
}

namespace atelier {

class LevelSelectPanel : public PanelBase {
 public:
  static constexpr const char* kContentPath = "LevelMenu/bg/ScrollRect/ViewPort/Mask/Content";
  static constexpr const char* kScrollPath = "LevelMenu/bg/ScrollRect";
  static constexpr const char* kBackArrowPath = "LevelMenu/bg/PrevBtn";
  static constexpr const char* kForwardArrowPath = "LevelMenu/bg/NextBtn";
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
  LevelMapPaging* paging() const { return paging_.get(); }

 private:
  void BuildEntries();
  void PointTutorialAtSecondLevel();
  void SetCoinText(int coins);

  std::vector<LevelItem> items_;
  std::unique_ptr<LevelMapPaging> paging_;
  platform::Text* coinText_ = nullptr;
  platform::Text* powerText_ = nullptr;
  ListenerHandle<int> coinListener_{};
  bool listening_ = false;
  bool tutorialPointed_ = false;
};

// Opens a screen of the game; false when it is not built in (a screen not built yet shows the
// player the coming-soon toast), so the caller stays.
bool OpenStoryScreen(PanelId id, PanelParams para = {});

}  // namespace atelier
