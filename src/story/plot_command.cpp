/*
 * Steps through a dialogue's lines and decides when one gives way to the next. Create starts a
 * coroutine that calls AutoTick after each fixed update; both that tick and a tap sent to Advance
 * move on through ShowNextLine or End. The cursor, currentIndex, is moved by the PlotItem
 * constructor, so building an item is what advances the dialogue. endPlot is the shared stop flag
 * for ticks, taps and the coroutine.
 */
#include "story/plot_command.h"

#include <algorithm>
#include <utility>

#include "core/game_lanuch.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "platform/log.h"
#include "story/plot_item.h"

namespace atelier {

std::shared_ptr<PlotCommand> PlotCommand::Create(std::vector<PlotJsonItem> lines, platform::Node* content,
                                                 std::function<void()> callBack, DialogueSettings settings) {
  std::shared_ptr<PlotCommand> command(new PlotCommand());
  command->List_PlotJsonItem = std::move(lines);
  command->dialogLength = static_cast<int>(command->List_PlotJsonItem.size());
  command->Content = content;
  command->CallBack = std::move(callBack);
  command->settings = settings;
  GameLanuch::StartCoroutine(Auto(command), "PlotCommand::Auto");
  if (command->dialogLength > 0) {
    command->currentPlotItem = std::make_unique<PlotItem>(*command, content, settings.CharactersPerSecond());
  } else {
    platform::Log("PlotCommand: the dialogue has no lines; it ends at once");
  }
  return command;
}

PlotCommand::~PlotCommand() = default;

void PlotCommand::Advance(int lineIndex) {
  if (endPlot || lineIndex != currentIndex) return;
  if (currentPlotItem && currentPlotItem->IsRevealing()) {
    currentPlotItem->CompleteReveal();
    return;
  }
  if (currentIndex < dialogLength - 1) {
    ShowNextLine();
  } else {
    End();
  }
}

void PlotCommand::AutoTick() {
  if (endPlot) return;
  if (dialogLength == 0) {
    End();
    return;
  }
  if (paused) return;
  if (currentPlotItem) currentPlotItem->Reveal(kAutoStep);
  if (!CommonData::Instance().IsAuto()) {
    autoTime = 0;
    return;
  }
  if (currentPlotItem && currentPlotItem->IsRevealing()) return;
  // For a wait of 1 second, the fiftieth tick brings autoTime to about 1.0, and the added 0.01
  // lets it pass even when the sum is slightly short.
  autoTime += kAutoStep;
  // Compared with a little slack: sums of 0.02 in float fall just short of whole seconds.
  if (autoTime + kAutoStep * 0.5f < AutoWaitSeconds()) return;
  if (currentIndex < dialogLength - 1) {
    ShowNextLine();
  } else {
    End();
  }
  // End may have dropped the command, but Auto still holds a strong reference during its tick, so
  // this write is valid.
  autoTime = 0;
}

float PlotCommand::AutoWaitSeconds() const {
  return settings.AutoPlayWaitSeconds(currentPlotItem ? currentPlotItem->characterCount() : 0);
}

std::vector<PlotJsonItem> PlotCommand::LinesSoFar() const {
  // The cursor is an index, so 2 gives three lines, and -1, before any line, gives none.
  const int shown = std::clamp(currentIndex + 1, 0, dialogLength);
  return {List_PlotJsonItem.begin(), List_PlotJsonItem.begin() + shown};
}

void PlotCommand::End() {
  if (endPlot) return;
  endPlot = true;
  // The end action usually drops the command that runs it.
  std::shared_ptr<PlotCommand> keepAlive = shared_from_this();
  if (CallBack) {
    // The copy stays valid even if the callback replaces or clears CallBack while it runs.
    std::function<void()> callBack = CallBack;
    callBack();
  }
}

void PlotCommand::ShowNextLine() {
  std::unique_ptr<PlotItem> previous = std::move(currentPlotItem);
  currentPlotItem = std::make_unique<PlotItem>(*this, Content, settings.CharactersPerSecond());
  autoTime = 0;
  if (previous) previous->Destroy();
  if (LoaderManager::HasInstance()) LoaderManager::Instance().ReleaseUnreferencedAtEndOfFrame();
}

platform::Routine PlotCommand::Auto(std::weak_ptr<PlotCommand> command) {
  while (true) {
    co_await platform::WaitFixedUpdate{};
    std::shared_ptr<PlotCommand> alive = command.lock();
    if (!alive || alive->endPlot) co_return;
    // The strong reference ends with this pass of the loop, so waiting for the next tick does not
    // keep a dropped command alive.
    alive->AutoTick();
  }
}

}  // namespace atelier
