// The transient message that floats up over everything on the tips layer and fades away. Opened
// with a kind and a message; it closes itself 1.6 s later and stays cached for the next one.
//   PanelController::Instance().Open<ToastTip>({ToastType::LangID, 10035});
//   PanelController::Instance().Open<ToastTip>({ToastType::LangID, 10037, folder});  // fills {0}
//   PanelController::Instance().Open<ToastTip>({ToastType::Text, std::string("Hello")});
// Opening it again while it shows restarts the whole rise and fade with the new message.
#pragma once

#include <string>

#include "core/panel_base.h"
#include "platform/time/scheduler.h"

namespace platform {
class Text;
}

namespace atelier {

enum class ToastType : int {
  LangID = 0,  // The message is a text ID; the parameters after it fill its {0}, {1}, ...
  Text = 1,    // The message is shown as it is (string, number).
};

class ToastTip : public PanelBase {
 public:
  // The rise and fade, in seconds and local units.
  static constexpr float kFadeInSeconds = 0.2f;
  static constexpr float kRiseSeconds = 0.6f;
  static constexpr float kRiseY = 80.0f;
  static constexpr float kHoldSeconds = 0.5f;
  static constexpr float kLeaveSeconds = 0.6f;
  static constexpr float kLeaveY = 160.0f;
  static constexpr float kCloseAfterRise = 1.0f;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelParams& para) override;
  void OpenAnimation() override;

  // The message last shown.
  const std::string& message() const { return message_; }

  // The text form of a parameter (string, C string, integer, float, bool); empty for others.
  static std::string ParamText(const PanelParams& para, std::size_t index);

 private:
  void Delet();

  platform::Text* text_ = nullptr;
  std::string message_;
  platform::CallbackHandle selfClose_;
};

}  // namespace atelier
