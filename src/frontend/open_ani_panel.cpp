/*
 * Takes the opening from its first frame to its close. A per-frame watcher reads the animation's
 * position and calls End when it is through, and the skip dialog reaches the same End through its
 * yes button. IsCanClose is the shared gate: End clears it, after which the watcher and the
 * buttons do nothing while the picture fades and the panel closes.
 */
#include "frontend/open_ani_panel.h"

#include "core/assets_path.h"
#include "core/helper.h"
#include "data/event_temp_data.h"
#include "data/language_manager.h"
#include "frontend/opening_animator.h"
#include "platform/log.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_tweens.h"
#include "services/analytics_controller.h"

namespace atelier {

namespace {

// In the order of the name nodes listed in SetTexts; the two lists are paired by index.
constexpr int kNameTexts[] = {10082, 10239, 10240};
// Each number is both a text ID and a node name: 10235 fills TextContent/10235.
constexpr int kStoryLineTexts[] = {10235, 10236, 10237, 10238, 10241, 10242, 10243, 10244, 10245};

}  // namespace

void OpenAniPanel::OnInit() {
  panelPath = AssetsPath::Panel_OpenAniPanel;
  panelOrder = PanelOrder::CanvasTips;
  cacheType = CacheType::RealTime;
}

void OpenAniPanel::Inited() {
  animator = FindWidget<OpeningAnimator>("");
  JumpBtn = FindNode("JumpBtn");
  jumpPanel_ = FindWidget<platform::CanvasGroup>("JumpPanel");
  SetTexts();
  Helper::SetActive(jumpPanel_, false);

  Bind("JumpBtn", [this] { OnJump(); });
  Bind("JumpPanel/bg/NoButton", [this] { OnJumpNo(); });
  Bind("JumpPanel/bg/YesButton", [this] { OnJumpYes(); });
  watch_ = platform::Scheduler::Get().AddUpdate([this](float deltaTime) { WatchAnimation(deltaTime); },
                                                panelTransform->id());
}

void OpenAniPanel::SetTexts() {
  LanguageManager& language = LanguageManager::Instance();
  const char* names[] = {"Names/Name1", "Names/Name2", "Names/Name3"};
  for (std::size_t i = 0; i < std::size(kNameTexts); ++i) {
    if (auto* label = FindWidget<platform::Text>(names[i])) label->SetText(language.Text(kNameTexts[i]));
  }
  for (int textId : kStoryLineTexts) {
    const std::string path = "TextContent/" + std::to_string(textId);
    if (auto* line = FindWidget<platform::Text>(path)) line->SetText(language.Text(textId));
  }
  if (auto* label = FindWidget<platform::Text>("JumpBtn/Text")) label->SetText(language.Text(10204));
  if (auto* label = FindWidget<platform::Text>("JumpPanel/bg/Text")) label->SetText(language.Text(10332));
  if (auto* label = FindWidget<platform::Text>("JumpPanel/bg/YesButton/Text"))
    label->SetText(language.Text(10018));
  if (auto* label = FindWidget<platform::Text>("JumpPanel/bg/NoButton/Text"))
    label->SetText(language.Text(10019));
}

void OpenAniPanel::WatchAnimation(float) {
  if (!IsCanClose || animator == nullptr) return;
  animatorInfo = animator->normalizedTime();
  // Played through is 1; >= also catches a frame that steps past it.
  if (animatorInfo >= 1) {
    if (JumpBtn != nullptr) JumpBtn->SetActive(false);
    End("finish");
  }
}

void OpenAniPanel::OnJump() {
  if (!IsCanClose) return;
  // Held at speed 0, the animation does not run to its end while the question is open.
  if (animator != nullptr) animator->speed = 0;
  Helper::SetActive(jumpPanel_, true);
}

void OpenAniPanel::OnJumpNo() {
  if (!IsCanClose) return;
  if (animator != nullptr) animator->speed = 1;
  Helper::SetActive(jumpPanel_, false);
}

void OpenAniPanel::OnJumpYes() {
  End("skip");
}

void OpenAniPanel::End(const std::string& result) {
  if (!IsCanClose) return;
  // Cleared before the fade starts, so a second press or the watcher cannot start another ending
  // during its 1.5 seconds.
  IsCanClose = false;
  auto finish = [this] {
    Helper::SetActive(canvasGroup, false);
    Close();
    // The flag is cleared only once the fade is over, so an ending cut short before that leaves it
    // set.
    EventTempData::Instance().SetFirstFlag(kFlagKey, false);
  };
  if (canvasGroup != nullptr) {
    platform::DOFade(canvasGroup, 0, kFadeSeconds)->OnComplete(finish);
  } else {
    // Without a group to fade, the same wait keeps the ending as long as usual.
    platform::Tweens::Delay(kFadeSeconds, finish, panelTransform->id());
  }
  if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
    analytics->EventTrack("OpenAni", {{"Ani", result}});
  }
}

}  // namespace atelier
