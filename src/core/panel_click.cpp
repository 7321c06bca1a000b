#include "core/panel_base.h"

#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/press_effect.h"

namespace atelier {

void PanelBase::OnClickEventForButton(platform::Button* button, std::function<void()> callback) {
  if (button == nullptr) {
    platform::Log("panel " + typeName_ + ": click handler for a missing button");
    return;
  }
  // The press effect closes the button's click gate until the callback has run, so a double tap
  // inside the 0.2 s effect runs the action once.
  platform::AddPressEffectListener(*button, std::move(callback));
}

platform::Button* PanelBase::Bind(std::string_view path, std::function<void()> action) {
  return Bind(FindWidget<platform::Button>(path), std::move(action));
}

platform::Button* PanelBase::Bind(platform::Button* button, std::function<void()> action) {
  if (button != nullptr) OnClickEventForButton(button, std::move(action));
  return button;
}

}  // namespace atelier
