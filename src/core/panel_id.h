// Every screen and window of the game, by the class name it is registered and closed under. A
// library opens a panel of a library above it by ID (PanelController::Open(PanelId::HomePanel)),
// so it never names a screen that does not exist; the app's wiring registers each built type
// against its ID, and a test walks this list against that wiring.
//
// A new screen adds its ID here. While it is being built it also stands in
// kScreensNotYetBuilt, and opening it shows the player a "coming soon" toast; the change that
// registers it takes it off that list.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace atelier {

// The one list: each line is a screen's class name. A new screen adds its line here.
#define ATELIER_PANEL_IDS(X)   \
  /* Front door. */            \
  X(StartPanel)                \
  X(LoadingPanel)              \
  X(OpenAniPanel)              \
  /* Story. */                 \
  X(HomePanel)                 \
  X(LevelSelectPanel)          \
  X(LevelDetailsPanel)         \
  X(LevelTipPanel)             \
  X(PlotGuidePanel)            \
  X(PlotBacklogPanel)          \
  X(EvaluatePanel)             \
  X(GetCoinPanel)              \
  X(NextLoginPanel)            \
  X(RewardPanel)               \
  /* Wardrobe. */              \
  X(DressPanel)                \
  X(BookPanel)                 \
  /* Tutorial. */              \
  X(GuideRewardPanel)          \
  X(GetGuideRewardPanel)       \
  /* Diary and page editor. */ \
  X(RoomPanel)                 \
  X(DiaryPanel)                \
  X(DiaryUnLockPanel)          \
  /* Shared. */                \
  X(SettingsPanel)             \
  X(CreditsPanel)              \
  X(QuitPanel)                 \
  X(ToastTip)

#define ATELIER_PANEL_ID_ENUMERATOR(name) name,
enum class PanelId : int { ATELIER_PANEL_IDS(ATELIER_PANEL_ID_ENUMERATOR) };
#undef ATELIER_PANEL_ID_ENUMERATOR

#define ATELIER_PANEL_ID_ENTRY(name) PanelId::name,
inline constexpr std::array kAllPanelIds = {ATELIER_PANEL_IDS(ATELIER_PANEL_ID_ENTRY)};
#undef ATELIER_PANEL_ID_ENTRY

// Screens with an ID whose panel is not built yet: opening one shows the "coming soon" toast.
// One line each, so that the change that builds one takes its line out.
inline constexpr std::array<PanelId, 0> kScreensNotYetBuilt = {};

// The class name of the panel ("HomePanel"): its key in PanelController::panels.
std::string_view PanelName(PanelId id);
// The ID of a class name; none for a name that is not a screen of the game.
std::optional<PanelId> PanelIdFromName(std::string_view name);
// Whether the screen stands in kScreensNotYetBuilt.
bool IsScreenNotYetBuilt(PanelId id);

}  // namespace atelier
