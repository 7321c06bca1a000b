/*
 * Holds raw pointers to the toggles in joining order and switches them by writing isOn_ and
 * calling ShowGraphic directly, so their own setters do not run. The operations that change toggle
 * state call CollectToggles first, so that toggles below the node that have not joined yet are
 * covered too. Toggles elsewhere have to register themselves.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/ui/toggle.h"

namespace platform {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase(toggles_, toggle);
}

void ToggleGroup::CollectToggles() {
  if (!node()) return;
  std::vector<Toggle*> below;
  node()->GetComponentsInChildren<Toggle>(below, true);
  for (Toggle* toggle : below) toggle->group();  // Joins if it names this group.
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  CollectToggles();
  // A listener may add or remove toggles during the loop, which would invalidate iterators into
  // toggles_, so it walks a copy.
  const auto snapshot = toggles_;
  for (Toggle* other : snapshot) {
    if (other == toggle || !other->isOn_) continue;
    other->isOn_ = false;
    other->ShowGraphic();
    if (sendCallback) other->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::EnsureValidState() {
  CollectToggles();
  Toggle* keep = FirstActiveToggle();
  // The flag matters only when none is on: with off, on, on the second is kept and the third goes
  // off either way.
  if (!keep && !allowSwitchOff_ && !toggles_.empty()) {
    keep = toggles_.front();
    keep->isOn_ = true;
    keep->ShowGraphic();
  }
  for (Toggle* toggle : toggles_) {
    if (toggle == keep || !toggle->isOn_) continue;
    toggle->isOn_ = false;
    toggle->ShowGraphic();
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return FirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
  for (Toggle* toggle : toggles_) {
    if (toggle->isOn_) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  CollectToggles();
  const auto snapshot = toggles_;
  for (Toggle* toggle : snapshot) {
    if (!toggle->isOn_) continue;
    toggle->isOn_ = false;
    toggle->ShowGraphic();
    if (sendCallback) toggle->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::OnDestroy() {
  for (Toggle* toggle : toggles_) {
    toggle->group_ = nullptr;
    toggle->groupRef_ = NodeRef{};
  }
  toggles_.clear();
}

std::unique_ptr<Component> ToggleGroup::Clone() const {
  auto copy = std::make_unique<ToggleGroup>();
  // Only the setting is copied; toggles have to join the copy themselves.
  copy->allowSwitchOff_ = allowSwitchOff_;
  return copy;
}

}  // namespace platform
