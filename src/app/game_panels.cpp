/*
 * Fills PanelController's table that maps a PanelId to the class behind it. The registrations are
 * static calls, made while the start scene is being built, and the scene's wiring functions follow
 * them. Nothing is opened here; the launch routine starts with the first frame, by which time the
 * table is complete.
 */
#include "app/game_panels.h"

#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "dress/book_panel.h"
#include "dress/dress_panel.h"
#include "frontend/loading_panel.h"
#include "frontend/open_ani_panel.h"
#include "frontend/start_panel.h"
#include "scene/diary_panel.h"
#include "scene/diary_un_lock_panel.h"
#include "scene/room_panel.h"
#include "story/credits_panel.h"
#include "story/evaluate_panel.h"
#include "story/get_coin_panel.h"
#include "story/home_panel.h"
#include "story/level_details_panel.h"
#include "story/level_select_panel.h"
#include "story/level_tip_panel.h"
#include "story/next_login_panel.h"
#include "story/plot_backlog_panel.h"
#include "story/plot_guide_panel.h"
#include "story/quit_panel.h"
#include "story/reward_panel.h"
#include "story/settings_panel.h"
#include "tutorial/get_guide_reward_panel.h"
#include "tutorial/guide_reward_panel.h"

namespace atelier {

// BuildStartScene calls this on the first start and again whenever LoadScene rebuilds the start
// scene, so it runs more than once in a process and whatever is added must bear repeating. Each
// class is paired with the ID of the same name; a new panel needs its header included above and
// its own line here.
void RegisterGamePanels() {
  using Panels = PanelController;
  Panels::RegisterPanelType<StartPanel>(PanelId::StartPanel);
  Panels::RegisterPanelType<LoadingPanel>(PanelId::LoadingPanel);
  Panels::RegisterPanelType<OpenAniPanel>(PanelId::OpenAniPanel);
  Panels::RegisterPanelType<HomePanel>(PanelId::HomePanel);
  Panels::RegisterPanelType<LevelSelectPanel>(PanelId::LevelSelectPanel);
  Panels::RegisterPanelType<LevelDetailsPanel>(PanelId::LevelDetailsPanel);
  Panels::RegisterPanelType<LevelTipPanel>(PanelId::LevelTipPanel);
  Panels::RegisterPanelType<PlotGuidePanel>(PanelId::PlotGuidePanel);
  Panels::RegisterPanelType<PlotBacklogPanel>(PanelId::PlotBacklogPanel);
  Panels::RegisterPanelType<EvaluatePanel>(PanelId::EvaluatePanel);
  Panels::RegisterPanelType<GetCoinPanel>(PanelId::GetCoinPanel);
  Panels::RegisterPanelType<NextLoginPanel>(PanelId::NextLoginPanel);
  Panels::RegisterPanelType<RewardPanel>(PanelId::RewardPanel);
  Panels::RegisterPanelType<DressPanel>(PanelId::DressPanel);
  Panels::RegisterPanelType<BookPanel>(PanelId::BookPanel);
  Panels::RegisterPanelType<GuideRewardPanel>(PanelId::GuideRewardPanel);
  Panels::RegisterPanelType<GetGuideRewardPanel>(PanelId::GetGuideRewardPanel);
  Panels::RegisterPanelType<RoomPanel>(PanelId::RoomPanel);
  Panels::RegisterPanelType<DiaryPanel>(PanelId::DiaryPanel);
  Panels::RegisterPanelType<DiaryUnLockPanel>(PanelId::DiaryUnLockPanel);
  Panels::RegisterPanelType<SettingsPanel>(PanelId::SettingsPanel);
  Panels::RegisterPanelType<CreditsPanel>(PanelId::CreditsPanel);
  Panels::RegisterPanelType<QuitPanel>(PanelId::QuitPanel);
  // The tip is registered like the full panels, so its ID resolves through the same table.
  Panels::RegisterPanelType<ToastTip>(PanelId::ToastTip);
}

}  // namespace atelier
