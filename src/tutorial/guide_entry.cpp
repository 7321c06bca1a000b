/*
 * Gives the screens their entry points to the tutorial mask. The hooks check the tutorial flag in
 * GameData and the current Guide, bring the mask up or hide it, set the counter where needed and
 * hand the widget to the script's Step. SetIndex names the step before the wanted one, because
 * Step adds one first. Reports sent through Report go out on each call, while ReportOnce and
 * ReportLevelSaved keep a mark.
 */
#include "tutorial/guide_entry.h"

#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/prefs_store.h"
#include "platform/log.h"
#include "platform/ui/image.h"
#include "services/analytics_controller.h"
#include "tutorial/guide.h"

namespace atelier {
namespace {

constexpr const char* kLevelSavedKey = "_guideStep10";
constexpr int kLevelSavedStep = 10;
// The dialogue's own steps: 1-4 in the first level, 17-18 in the second.
constexpr int kLastFirstDialogueStep = 4;
constexpr int kLastSecondDialogueStep = 18;

void Send(const AnalyticsValue& step) {
  if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
    analytics->EventTrack("Guide", {{"Step", step}});
  }
}

}  // namespace

bool GuideEntry::IsRunning() {
  return CommonData::Instance().GameData().IsGuide();
}

std::optional<int> GuideEntry::RunningStep() {
  // Empty when the tutorial is off or no mask exists, so a caller can't mistake either for a step
  // number.
  if (!IsRunning() || Guide::Instance == nullptr) return std::nullopt;
  return Guide::Instance->guideConfig.index;
}

Guide* GuideEntry::Existing() {
  return Guide::Instance;
}

Guide* GuideEntry::ShowOrCreate() {
  if (Guide* guide = Guide::Instance) {
    // A mask that was hidden keeps its counter and target, so it goes on where it was.
    guide->node()->SetActive(true);
    return guide;
  }
  return Guide::Create();
}

void GuideEntry::SetIndex(int index) {
  if (Guide* guide = Guide::Instance) guide->guideConfig.index = index;
}

void GuideEntry::TargetAndStep(platform::Image* image) {
  Guide* guide = Guide::Instance;
  if (guide == nullptr) return;
  // Step focuses whatever target holds, so the order of these two lines matters.
  guide->guideConfig.target = image;
  guide->guideConfig.Step();
}

void GuideEntry::TargetPanelNodeAndStep(PanelId panelId, const std::string& path) {
  if (Guide::Instance == nullptr) return;
  const PanelBase* panel =
      PanelController::HasInstance() ? PanelController::Instance().Find(panelId) : nullptr;
  platform::Node* node =
      panel != nullptr && panel->panelTransform != nullptr ? panel->panelTransform->Find(path) : nullptr;
  platform::Image* image = node != nullptr ? node->GetComponent<platform::Image>() : nullptr;
  if (image == nullptr) platform::Log("guide: no image at " + std::string(PanelName(panelId)) + "/" + path);
  // Steps even with a null image: the counter stays in line with the screens, and the script lets
  // taps pass for that step.
  TargetAndStep(image);
}

void GuideEntry::Hide() {
  if (Guide* guide = Guide::Instance) guide->node()->SetActive(false);
}

void GuideEntry::End() {
  // Only deactivates the mask; the flag cleared next is what makes the hooks stop.
  Hide();
  CommonData::Instance().GameData().SetIsGuide(false);
}

void GuideEntry::OnDialogueBuilt() {
  if (IsRunning() && Guide::Instance == nullptr) Guide::Create();
}

void GuideEntry::OnDialogueLine(platform::Image* continueButton) {
  Guide* guide = Guide::Instance;
  if (!IsRunning() || guide == nullptr) return;
  GuideConfig& script = guide->guideConfig;
  // Only the first lines of a dialogue are steps of the script; the lines after them keep the
  // hole on their own continue button instead of running the dress panel's steps early.
  const int lastStep =
      CommonData::Instance().GameData().IsGuidePart1() ? kLastFirstDialogueStep : kLastSecondDialogueStep;
  // In the first dialogue a line at index 3 still steps to 4; the next line finds 4 and only moves
  // the hole to its own button.
  if (script.index < lastStep) {
    TargetAndStep(continueButton);
    return;
  }
  script.target = continueButton;
  script.Refocus();
}

void GuideEntry::OnDialogueLeft(int level) {
  if (!IsRunning()) return;
  Hide();
  if (level == 1) ReportOnce("guidedia1");
  if (level == 2) ReportOnce("guidedia2");
}

void GuideEntry::OnLevelSelectBuilt(platform::Image* startButton) {
  if (!IsRunning()) return;
  constexpr int kBeforeChapterTwo = 14;
  // A new mask only gets its counter and target here. Its own start takes the step 0.1 s later,
  // from 14 to 15, as no step has been shown on it yet.
  if (Guide::Instance == nullptr) {
    Guide* guide = Guide::Create();
    if (guide == nullptr) return;
    guide->guideConfig.index = kBeforeChapterTwo;
    guide->guideConfig.target = startButton;
    return;
  }
  ShowOrCreate();
  SetIndex(kBeforeChapterTwo);
  TargetAndStep(startButton);
}

void GuideEntry::OnLevelDetailsShown(platform::Image* yesButton) {
  if (!IsRunning() || Guide::Instance == nullptr) return;
  ShowOrCreate();
  // Fixes the counter whatever it was before, so this window shows step 16.
  SetIndex(15);
  TargetAndStep(yesButton);
}

void GuideEntry::OnLevelTipShown(platform::Image* yesButton) {
  if (!IsRunning() || Guide::Instance == nullptr) return;
  ShowOrCreate();
  // Steps on from the current counter, so the tip relies on the details window having come before
  // it.
  TargetAndStep(yesButton);
}

void GuideEntry::OnLevelTipClosed(platform::Image* categoryButton) {
  if (!IsRunning() || Guide::Instance == nullptr) return;
  ShowOrCreate();
  TargetAndStep(categoryButton);
}

void GuideEntry::OnEvaluationContinued() {
  // Fills the gap between report 10 of ReportLevelSaved and report 12 of script step 16.
  if (IsRunning()) Report(11);
}

void GuideEntry::ReportOnce(const std::string& step) {
  GuideConfig::ReportOnce(step);
}

void GuideEntry::ReportLevelSaved() {
  PrefsStore& store = PrefsStore::Instance();
  // The stored flag means "still to be sent": a missing key reads as true, and false is written
  // after sending.
  if (!store.GetBool(kLevelSavedKey, true)) return;
  Send(kLevelSavedStep);
  store.SetBool(kLevelSavedKey, false);
}

void GuideEntry::Report(int step) {
  Send(step);
}

void GuideEntry::Report(const std::string& step) {
  Send(step);
}

}  // namespace atelier
