// The reminder window of the dress panel's tip button: the whole dialogue of the level as plain
// text and its wanted labels.
//
//   PanelController::Instance().Open<LevelTipPanel>({levelId});
#pragma once

#include <vector>

#include "core/panel_base.h"
#include "story/level_label_tag.h"

namespace atelier {

class LevelTipPanel : public PanelBase {
 public:
  static constexpr const char* kLineContentPath = "bg/PlotScrollRect/ViewPort/Mask/Content";
  static constexpr const char* kLabelContentPath = "bg/PlotTipScrollRect/Viewport/Content";
  static constexpr const char* kDressBarContentPath = "UI/Scroll/Horizontal/Viewport/mask/Content";

  LevelTipPanel();
  ~LevelTipPanel() override;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelParams& para) override;

  void OnYes();

  int level() const { return level_; }
  std::size_t lineCount() const { return lineCount_; }

 private:
  std::vector<MLabelTag> labels_;
  std::size_t lineCount_ = 0;
  int level_ = 0;
};

}  // namespace atelier
