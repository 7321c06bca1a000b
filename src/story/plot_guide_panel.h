// The dialogue screen of a level (CommonData::currentSaveID): one line at a time over the level's
// background, the backlog, auto-play and skip in the top bar (the backlog also opens with the
// L key or a wheel step towards earlier lines). The end of the last line and a confirmed skip
// open the dress panel for the level (Create); the back button returns to the level map.
// Opened with PlotScript::Ending it plays the story's ending instead (StoryEnding), after which
// every way out leads to the level map.
//
//   PanelController::Instance().Open<PlotGuidePanel>();
//   PanelController::Instance().Open<PlotGuidePanel>({PlotScript::Ending});
#pragma once

#include <memory>
#include <string>

#include "core/panel_base.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

namespace atelier {

class PlotCommand;

// What the dialogue screen plays: the level's own lines before its dressing, or the ending.
enum class PlotScript { Level, Ending };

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
  PlotScript script() const { return script_; }

 private:
  void OnPlotEnd();
  void ShowBackground(const std::string& sprite);
  // Drops the dialogue and goes on to dressing the level, or after the ending to the map.
  void LeaveForDressing();
  void LeaveForMap();

  std::shared_ptr<PlotCommand> command_;
  platform::Image* autoPlayButton_ = nullptr;
  platform::Image* autoPlaySelect_ = nullptr;
  platform::CanvasGroup* jumpPanel_ = nullptr;
  int level_ = 0;
  PlotScript script_ = PlotScript::Level;
  bool left_ = false;
};

}  // namespace atelier
