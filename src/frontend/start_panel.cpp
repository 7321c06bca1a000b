/*
 * Sets up the title screen and carries out a press on its start button. Inited shows the art for
 * the system language and starts a coroutine that binds the button after a short wait. OnStart
 * then may show the opening, asks ChooseStartDestination where to go, and closes this panel only
 * after opening another one in its place.
 */
#include "frontend/start_panel.h"

#include "core/assets_path.h"
#include "core/panel_controller.h"
#include "core/system_language.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/game_data.h"
#include "data/game_enums.h"
#include "frontend/open_ani_panel.h"
#include "platform/log.h"
#include "platform/ui/text.h"
#include "services/analytics_controller.h"

namespace atelier {

void StartPanel::OnInit() {
  panelPath = AssetsPath::StartPanel;
  panelOrder = PanelOrder::Canvas;
  cacheType = CacheType::RealTime;
}

void StartPanel::Inited() {
  // The cross-promotion strip runs by itself once visible.
  if (platform::Node* matrix = FindNode("Matrix")) matrix->SetActive(true);
  const bool chinese = IsChineseSystemLanguage();
  if (platform::Node* art = FindNode(chinese ? "BG/cn" : "BG/en")) art->SetActive(true);
  SetLabel("BG/Start/Text", kStartTextId);
  StartCoroutine(BindStartLater(), "StartPanel::BindStartLater");
}

platform::Routine StartPanel::BindStartLater() {
  co_await platform::WaitSeconds{kBindDelaySeconds};
  if (Bind("BG/Start", [this] { OnStart(); }) != nullptr) startBound_ = true;
  // Cleared whether or not the button was found, and without waiting for a press.
  CommonData::Instance().GameData().SetIsFirstGame(false);
}

void StartPanel::OnStart() {
  EventTempData& flags = EventTempData::Instance();
  // The flag is cleared even when there is no analytics object, so a first press without one is
  // not tracked on a later press.
  if (flags.GetFirstFlag("Event_IsFirstClickStartBtn")) {
    if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
      analytics->EventTrack("Corissa_FirstStartBtn");
    }
    flags.SetFirstFlag("Event_IsFirstClickStartBtn", false);
  }
  // There is no return after this: the same press goes on to open the destination panel, after the
  // opening.
  if (flags.GetFirstFlag(OpenAniPanel::kFlagKey)) PanelController::Instance().Open<OpenAniPanel>();

  CommonData& common = CommonData::Instance();
  GameData& data = common.GameData();
  const StartDestination destination =
      ChooseStartDestination(data.IsGuide(), data.IsGuidePart1(), data.IsGuidePart2());
  if (destination == StartDestination::Stay) return;
  if (destination == StartDestination::FirstLevelDialogue) {
    // Set ahead of the Open call below, so both values are in place when the dialogue panel opens.
    common.dressType = DressType::Level;
    common.currentSaveID = 1;
  }
  const std::optional<PanelId> panel = StartDestinationPanel(destination);
  if (!panel) return;
  // A destination not built into the game leaves the player on the start screen.
  if (!PanelController::IsRegistered(*panel)) {
    platform::Log("StartPanel: " + std::string(PanelName(*panel)) +
                  " is not part of this build yet; staying on the start screen");
    return;
  }
  PanelController::Instance().Open(*panel);
  Close();
}

}  // namespace atelier
