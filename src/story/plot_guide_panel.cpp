/*
 * Runs the dialogue screen from opening to exit. Inited wires the buttons and keys and fixes the
 * level; OnShow picks the lines and background and starts a PlotCommand. The end of the lines, a
 * confirmed skip and the back button then go through LeaveForDressing or LeaveForMap, which drop
 * the command and open the next panel. left_ is set on the first way out, so that later exits and
 * shows do nothing more.
 */
#include "story/plot_guide_panel.h"
#include "core/common_object.h"

#include <utility>
#include <vector>

#include "core/assets_path.h"
#include "core/helper.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/panel_params.h"
#include "core/widen_background.h"
#include "data/common_data.h"
#include "data/dialogue_settings.h"
#include "data/game_enums.h"
#include "data/prefs_store.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/backlog_input.h"
#include "story/level_select_panel.h"
#include "story/plot_backlog_panel.h"
#include "story/plot_command.h"
#include "story/story_ending.h"
#include "tutorial/guide.h"
#include "tutorial/guide_entry.h"

namespace atelier {

PlotGuidePanel::PlotGuidePanel() = default;

PlotGuidePanel::~PlotGuidePanel() {
  // A tick or End further up the stack may still own the command, so it is stopped through endPlot
  // before this pointer is dropped. That also keeps its callback from reaching a destroyed panel.
  if (command_) command_->endPlot = true;
  command_.reset();
  // The line boxes go with the screen; the auto-play switch must not reach them afterwards.
  if (CommonData::HasInstance()) CommonData::Instance().DialogIsAutoCallBack = nullptr;
  // Another panel may have put itself in Instance since, and its entry must stay.
  if (Instance == this) Instance = nullptr;
}

void PlotGuidePanel::OnInit() {
  Instance = this;
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::Canvas;
  panelPath = AssetsPath::Panel_PlotGuidePanel;
}

void PlotGuidePanel::Inited() {
  if (GuideEntry::IsRunning() && GuideEntry::Existing() == nullptr) Guide::Create();

  jumpPanel_ = FindWidget<platform::CanvasGroup>("JumpPanel");
  SetLabel("JumpPanel/bg/Text", 10218);
  SetLabel("JumpPanel/bg/YesButton/Text", 10018);
  SetLabel("JumpPanel/bg/NoButton/Text", 10019);
  Bind("JumpPanel/bg/NoButton", [this] { OnJumpCancelled(); });
  Bind("JumpPanel/bg/YesButton", [this] { OnJumpConfirmed(); });

  // Read once, so the lines, the background and the later dress panel use the same level even if
  // currentSaveID changes meanwhile.
  level_ = CommonData::Instance().currentSaveID;
  if (platform::Node* background = FindNode("BG")) {
    WidenBackground(*background, kBackgroundWiden, panelTransform->rect().height);
  }

  autoPlayButton_ = FindWidget<platform::Image>("Top/AutoPlayBtn");
  autoPlaySelect_ = FindWidget<platform::Image>("Top/AutoPlayBtn/AutoPlaySelect");
  Bind("Top/JumpBtn", [this] { OnJump(); });
  Bind("Top/BackButton", [this] { OnBack(); });
  Bind("Top/AutoPlayBtn", [this] { OnAutoPlay(); });
  Bind("Top/BacklogBtn", [this] { OnBacklog(); });
  auto* input = panelTransform->AddComponent<BacklogInput>();
  input->onToggle = [this] { OnBacklog(); };
  input->onWheelBack = [this] { OnBacklog(); };
}

void PlotGuidePanel::OnShow(const PanelParams& para) {
  CommonObject::ShowTrack(MusicTrack::Story);
  // Showing the panel again must not restart a dialogue in progress or begin one after leaving.
  // The music is requested before this check, so it is set on every show.
  if (command_ || left_) return;
  script_ = PanelParamReader(typeName(), para).GetOptional<PlotScript>(0).value_or(PlotScript::Level);
  std::vector<PlotJsonItem> lines;
  if (script_ == PlotScript::Ending) {
    lines = StoryEnding::Lines();
    ShowBackground(StoryEnding::Scene());
  } else {
    // A level without a script leaves the list empty. The command then ends at its first tick, and
    // the screen passes on to dressing.
    if (const auto* script = CommonData::Instance().Dic_PlotlevelItem.Find(level_)) lines = *script;
    if (const PlotLevelData* level = CommonData::Instance().Dic_PlotLevelData.Find(level_)) {
      ShowBackground(level->dialogSene);
    }
  }
  command_ = PlotCommand::Create(
      std::move(lines), panelTransform, [this] { OnPlotEnd(); },
      DialogueSettings::Read(PrefsStore::Instance()));
  FocusKeys();
}

void PlotGuidePanel::ShowBackground(const std::string& sprite) {
  platform::Node* background = FindNode("BG");
  auto* image = background != nullptr ? background->GetComponent<platform::Image>() : nullptr;
  // When the image, the name or the loader is missing, the background keeps the picture it already
  // has.
  if (image == nullptr || sprite.empty() || !LoaderManager::Instance().loader) return;
  image->SetSprite(LoaderManager::Instance().loader->GetSpriteFromAB(AssetsPath::atlas_choosescene, sprite));
}

void PlotGuidePanel::OnBacklog() {
  if (left_ || !command_) return;
  PanelController::Instance().Open<PlotBacklogPanel>();
}

void PlotGuidePanel::FocusKeys() {
  if (auto* input = panelTransform != nullptr ? panelTransform->GetComponent<BacklogInput>() : nullptr) {
    input->Focus();
  }
}

void PlotGuidePanel::OnAutoPlay() {
  CommonData& common = CommonData::Instance();
  common.SetIsAuto(!common.IsAuto());
  const bool on = common.IsAuto();
  if (autoPlayButton_ != nullptr)
    autoPlayButton_->SetColor(platform::Color::White().WithAlpha(on ? 0.0f : 1.0f));
  // The mark is a child of the button, so the two are swapped by alpha: deactivating the button
  // would hide the mark with it and stop further taps.
  if (autoPlaySelect_ != nullptr)
    autoPlaySelect_->SetColor(platform::Color::White().WithAlpha(on ? 1.0f : 0.0f));
}

void PlotGuidePanel::OnJump() {
  if (jumpPanel_ == nullptr) return;
  // Line boxes are added as the last children: the question goes over the one on screen, so
  // its buttons are never under the box and the box cannot be tapped behind it.
  if (jumpPanel_->node() != nullptr) jumpPanel_->node()->SetAsLastSibling();
  Helper::SetActive(jumpPanel_, true);
}

void PlotGuidePanel::OnJumpCancelled() {
  if (jumpPanel_ != nullptr) Helper::SetActive(jumpPanel_, false);
}

void PlotGuidePanel::OnJumpConfirmed() {
  if (left_) return;
  LeaveForDressing();
}

void PlotGuidePanel::OnBack() {
  if (left_) return;
  LeaveForMap();
}

void PlotGuidePanel::LeaveForMap() {
  left_ = true;
  // left_ and endPlot are set before the next panel opens, so anything that opening triggers
  // already finds this dialogue finished.
  if (command_) command_->endPlot = true;
  command_.reset();
  PanelController::Instance().Open<LevelSelectPanel>();
  Close();
}

void PlotGuidePanel::OnPlotEnd() {
  if (left_) return;
  // This drops command_ while its End is still running, which works because End holds its own
  // reference until the callback returns.
  LeaveForDressing();
  // Only lines that run to their end get here. A confirmed skip calls LeaveForDressing directly,
  // so it neither hides the guide nor reports.
  if (!GuideEntry::IsRunning()) return;
  GuideEntry::Hide();
  if (level_ == 1) GuideEntry::ReportOnce("guidedia1");
  if (level_ == 2) GuideEntry::ReportOnce("guidedia2");
}

void PlotGuidePanel::LeaveForDressing() {
  // The ending has no level to dress, so its end and a confirmed skip are both sent to the map
  // before anything is changed here.
  if (script_ == PlotScript::Ending) {
    LeaveForMap();
    return;
  }
  left_ = true;
  if (command_) command_->endPlot = true;
  command_.reset();
  PanelController::Instance().Open(PanelId::DressPanel, {DressOpenType::Create, level_});
  Close();
}

}  // namespace atelier
