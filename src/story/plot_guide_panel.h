// The dialogue screen of a level (CommonData::currentSaveID): one line at a time over the level's
// background, the backlog, auto-play and skip in the top bar (the backlog also opens with the
// L key or a wheel step towards earlier lines). The end of the last line and a confirmed skip
// open the dress panel for the level (Create); the back button returns to the level map.
//
//   PanelController::Instance().Open<PlotGuidePanel>();
#pragma once

#include <memory>

#include "core/panel_base.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

namespace atelier {

class PlotCommand;

class PlotGuidePanel : public PanelBase {
 public:
  static constexpr float kBackgroundWiden = 81;
  static inline PlotGuidePanel* Instance = nullptr;

  PlotGuidePanel();
  ~PlotGuidePanel() override;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelParams& para) override;

  // The top-bar and skip-window actions, as their buttons run them.
  void OnAutoPlay();
  void OnBacklog();
  void OnJump();
  void OnJumpConfirmed();
  void OnJumpCancelled();
  void OnBack();

  // Gives the keyboard focus back to the dialogue (after the backlog closes).
  void FocusKeys();

  // The dialogue cursor; null once the dialogue has ended or been left.
  PlotCommand* command() const { return command_.get(); }
  int level() const { return level_; }

 private:
  void OnPlotEnd();
  // Drops the dialogue and goes on to dressing the level.
  void LeaveForDressing();

  std::shared_ptr<PlotCommand> command_;
  platform::Image* autoPlayButton_ = nullptr;
  platform::Image* autoPlaySelect_ = nullptr;
  platform::CanvasGroup* jumpPanel_ = nullptr;
  int level_ = 0;
  bool left_ = false;
};

}  // namespace atelier
