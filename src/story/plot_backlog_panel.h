// The dialogue's backlog: the lines of the open dialogue so far, speaker and text, oldest first,
// scrolled to the newest. The dialogue waits while it is open (no text appears, auto-play does
// not count); closing it (its buttons, L or Escape) returns to the line that was showing.
//
//   PanelController::Instance().Open(PanelId::PlotBacklogPanel);
#pragma once

#include <string>
#include <vector>

#include "core/panel_base.h"
#include "data/table_records.h"

namespace atelier {

class PlotBacklogPanel : public PanelBase {
 public:
  static constexpr const char* kContentPath = "bg/ScrollView/Viewport/Content";

  // One line as the backlog shows it; the narrator's lines have no speaker.
  struct Entry {
    std::string speaker;
    std::string text;
  };
  static std::vector<Entry> EntriesFor(const std::vector<PlotJsonItem>& lines);

  PlotBacklogPanel();
  ~PlotBacklogPanel() override;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelParams& para) override;
  void OnClosing() override;

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  void PauseDialogue(bool paused);

  std::vector<Entry> entries_;
};

}  // namespace atelier
