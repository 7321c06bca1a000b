/*
 * Shows a short message that rises, holds and fades, then closes its own panel. OnShow turns the
 * parameters into text, while OpenAnimation resets the node and starts the motion. The end of the
 * rise starts the exit and the timer that leads to Delet, so an opening without a panelTransform
 * never closes itself.
 */
#include "core/toast_tip.h"

#include <any>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/panel_controller.h"
#include "platform/text/text_format.h"
#include "platform/tween/node_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_tweens.h"

namespace atelier {

namespace {

// Needs the exact type held in the std::any, as any_cast converts nothing; on a mismatch the
// stream is left untouched.
template <typename T>
bool AppendIf(const std::any& value, std::ostringstream& out) {
  if (const T* typed = std::any_cast<T>(&value)) {
    out << *typed;
    return true;
  }
  return false;
}

}  // namespace

void ToastTip::OnInit() {
  panelPath = "Windows/Toast";
  panelOrder = PanelOrder::CanvasTips;
  cacheType = CacheType::Cache;
}

void ToastTip::Inited() {
  text_ = FindWidget<platform::Text>("Text");
}

std::string ToastTip::ParamText(const PanelParams& para, std::size_t index) {
  if (index >= para.size()) return {};
  const std::any& value = para[index];
  if (const std::string* text = std::any_cast<std::string>(&value)) return *text;
  // A null C string becomes empty text, since building a std::string from null is undefined.
  if (const char* const* text = std::any_cast<const char*>(&value)) return *text ? *text : "";
  // Spelled out here because a stream would write 1 or 0.
  if (const bool* flag = std::any_cast<bool>(&value)) return *flag ? "True" : "False";
  std::ostringstream out;
  // The chain stops at the first type that fits, so the value is written once.
  if (AppendIf<int>(value, out) || AppendIf<long>(value, out) || AppendIf<long long>(value, out) ||
      AppendIf<unsigned>(value, out) || AppendIf<std::int64_t>(value, out) || AppendIf<float>(value, out) ||
      AppendIf<double>(value, out)) {
    return out.str();
  }
  return {};
}

void ToastTip::OnShow(const PanelParams& para) {
  const PanelParamReader params(typeName(), para);
  // An unreadable kind gives none, which equals no ToastType, so parameter 1 is then shown as
  // plain text.
  if (params.Get<ToastType>(0) == ToastType::LangID) {
    const std::optional<int> id = params.Get<int>(1);
    std::vector<std::string> args;
    // Parameters 0 and 1 are the kind and the text ID, so parameter 2 fills {0} and parameter 3
    // fills {1}.
    for (std::size_t i = 2; i < para.size(); ++i) args.push_back(ParamText(para, i));
    message_ = id ? platform::FormatText(TextFromTable(*id), args) : std::string();
  } else {
    message_ = ParamText(para, 1);
  }
  if (text_ != nullptr) text_->SetText(message_);
}

void ToastTip::OpenAnimation() {
  PanelBase::OpenAnimation();
  // A timer left from the previous showing would close the restarted toast too early.
  platform::Scheduler::Get().Cancel(selfClose_);
  selfClose_ = {};
  if (panelTransform == nullptr) return;
  platform::Node* node = panelTransform;
  // The group sits on the root node, so one target covers the fade and the moves.
  platform::Tweens::Rewind(node->id());
  platform::Tweens::Kill(node->id());

  if (canvasGroup != nullptr) {
    canvasGroup->SetAlpha(0);
    platform::DOFade(canvasGroup, 1, kFadeInSeconds);
  }
  node->SetLocalPosition({0, 0});
  // The exit hangs on the rise's completion. The rise ends at 0.6 s, the hold at 1.1 s and the
  // exit tweens at 1.7 s; the close comes at 0.6 + 1.0 = 1.6 s, just before they finish.
  platform::DOLocalMoveY(node, kRiseY, kRiseSeconds)->OnComplete([this, node] {
    platform::DOLocalMoveY(node, kLeaveY, kLeaveSeconds)->SetDelay(kHoldSeconds);
    if (canvasGroup != nullptr) platform::DOFade(canvasGroup, 0, kLeaveSeconds)->SetDelay(kHoldSeconds);
    // Owned by the layout: the call goes with the panel.
    selfClose_ = platform::Scheduler::Get().Invoke(
        kCloseAfterRise, [this] { Delet(); }, node->id());
  });
}

// Runs from the timer, so the handle is already spent and is cleared before closing.
void ToastTip::Delet() {
  selfClose_ = {};
  PanelController::Instance().Close(typeName());
}

}  // namespace atelier
