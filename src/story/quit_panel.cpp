/*
 * Labels and wires a two-button question: Cancel closes the panel, and OK asks the running engine
 * to quit.
 */
#include "story/quit_panel.h"

#include "core/assets_path.h"
#include "platform/app/engine.h"
#include "platform/log.h"

namespace atelier {

void QuitPanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::CanvasWindows;
  panelPath = AssetsPath::Panel_QuitPanel;
}

void QuitPanel::Inited() {
  SetLabel("bg/Text", kQuestionTextId);
  SetLabel("bg/OkButton/Text", kOkTextId);
  SetLabel("bg/CancelButton/Text", kCancelTextId);
  Bind("bg/OkButton", [this] { OnOk(); });
  Bind("bg/CancelButton", [this] { Close(); });
}

void QuitPanel::OnOk() {
  platform::Log("quit: the player chose to quit from the home screen");
  // This only requests the quit and does not close the panel; with no current engine, the press is
  // just logged.
  if (platform::Engine* engine = platform::Engine::Current()) engine->RequestQuit();
}

}  // namespace atelier
