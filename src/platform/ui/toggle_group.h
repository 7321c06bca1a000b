// Makes its toggles exclusive: turning one on turns the others off. Unless switching off is
// allowed, the toggle that is on stays on when tapped again.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

  // Called by toggles that name this group.
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // `toggle` was turned on: every other toggle of the group goes off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);

  // Exactly one toggle on (the first that is) unless switching off is allowed; no callbacks.
  void EnsureValidState();

  bool AnyTogglesOn() const;
  Toggle* FirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  const std::vector<Toggle*>& toggles() const { return toggles_; }
  // Toggles below this node that name the group join it even before their first frame.
  void CollectToggles();

  std::unique_ptr<Component> Clone() const override;

 protected:
  void OnDestroy() override;

 private:
  std::vector<Toggle*> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace platform
