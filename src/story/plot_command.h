// PlotCommand: the cursor through a level's dialogue lines and its auto-play timer. It shows the
// first line when created; each advance (a tap, or auto-play while CommonData::IsAuto is on)
// shows the next line or, after the last one, ends the dialogue. Lines appear at the player's
// text speed (DialogueSettings, read once when the command is made), one fixed tick at a time;
// a tap while a line still appears completes it instead of advancing. Auto-play lets each fully
// shown line stand for the settings' wait for its length, counted afresh for every line.
// The end runs CallBack exactly once: after endPlot is set nothing advances or ends again, so a
// tap and auto-play landing in the same tick open one dress panel, not two.
//
//   auto command = PlotCommand::Create(lines, panelRoot, [this] { OnPlotEnd(); });
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/dialogue_settings.h"
#include "data/table_records.h"
#include "platform/time/routine.h"

namespace platform {
class Node;
}

namespace atelier {

class PlotItem;

class PlotCommand : public std::enable_shared_from_this<PlotCommand> {
 public:
  static constexpr float kAutoStep = 0.02f;

  // Starts the auto-play routine on the launch object and shows the first line. A script with
  // no lines shows nothing and ends at the first tick.
  static std::shared_ptr<PlotCommand> Create(std::vector<PlotJsonItem> lines, platform::Node* content,
                                             std::function<void()> callBack,
                                             DialogueSettings settings = DialogueSettings{});
  ~PlotCommand();

  std::vector<PlotJsonItem> List_PlotJsonItem;
  int dialogLength = 0;
  int currentIndex = -1;
  platform::Node* Content = nullptr;
  std::function<void()> CallBack;
  std::unique_ptr<PlotItem> currentPlotItem;
  bool endPlot = false;
  float autoTime = 0;  // The auto-play accumulator: seconds the current line has stood complete.
  DialogueSettings settings;
  // While paused (the backlog is open) lines stop appearing and auto-play does not count.
  bool paused = false;

  // A tap on the line box at `lineIndex`: completes the line while it still appears, otherwise
  // the next line, or the end after the last one. Taps on a box that is no longer the current
  // line (it goes at the end of the frame) do nothing.
  void Advance(int lineIndex);
  // One fixed tick: the current line appears further, then auto-play counts.
  void AutoTick();
  // How long auto-play lets the current line stand once it is complete.
  float AutoWaitSeconds() const;
  // The lines shown so far, the current one last.
  std::vector<PlotJsonItem> LinesSoFar() const;
  // The end of the dialogue: sets endPlot and runs CallBack, once.
  void End();

  // The auto-play routine: one AutoTick per fixed tick until endPlot is set or the command is
  // dropped.
  static platform::Routine Auto(std::weak_ptr<PlotCommand> command);

 private:
  PlotCommand() = default;
  void ShowNextLine();
};

}  // namespace atelier
