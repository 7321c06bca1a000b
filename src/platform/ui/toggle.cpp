/*
 * Keeps an on/off state and mirrors it in the enabled flag of a check graphic. Clicks and code
 * both end in Set, where the toggle's group can refuse switching off or is told about switching
 * on. The graphic and the group may be given as paths; these are looked up on demand, and Update
 * completes the lookup.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/toggle_group.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  // Looked up before the state is compared, so even a call that changes nothing can join a pending
  // group.
  ToggleGroup* owner = group();
  if (on == isOn_) {
    ShowGraphic();
    return;
  }
  // The last toggle on in a group that does not allow switching off stays on.
  if (!on && owner && !owner->allowSwitchOff()) {
    owner->CollectToggles();
    bool othersOn = false;
    for (Toggle* other : owner->toggles()) othersOn = othersOn || (other != this && other->isOn_);
    // Refused: the state stays on and nobody is notified.
    if (!othersOn) return;
  }
  // Stored before the group and the listeners are called, so code they run already reads the new
  // state.
  isOn_ = on;
  ShowGraphic();
  if (on && owner) owner->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  shownOnce_ = true;
  if (Graphic* check = graphic()) {
    if (check->enabled() != isOn_) {
      check->SetEnabled(isOn_);
      Scene::Get().MarkDirty();
    }
  }
}

// Nothing is looked up here; the next Update shows the state on the new graphic.
void Toggle::SetGraphicPath(std::string path) {
  graphicRef_.SetPath(std::move(path));
  shownOnce_ = false;
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphicRef_.SetNode(graphic ? graphic->node() : nullptr);
  ShowGraphic();
}

Graphic* Toggle::graphic() {
  Node* holder = graphicRef_.Get(node());
  return holder ? holder->role<Graphic>() : nullptr;
}

// Leaves the old group at once, while the new one is joined when group() next finds it.
void Toggle::SetGroupPath(std::string path) {
  if (group_) group_->UnregisterToggle(this);
  group_ = nullptr;
  groupRef_.SetPath(std::move(path));
  groupResolved_ = false;
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_ == group && groupResolved_) return;
  if (group_) group_->UnregisterToggle(this);
  groupRef_.SetNode(group ? group->node() : nullptr);
  group_ = group;
  // Also set for a null group, which ends the lookups.
  groupResolved_ = true;
  // Joining changes nobody's state; the next toggle turned on makes the group exclusive.
  if (group_) group_->RegisterToggle(this);
}

// Retries on each call until the path leads to a group, then registers through SetGroup.
ToggleGroup* Toggle::group() {
  if (!groupResolved_ && groupRef_.isSet()) {
    Node* holder = groupRef_.Get(node());
    if (ToggleGroup* found = holder ? holder->GetComponent<ToggleGroup>() : nullptr) SetGroup(found);
  }
  return group_;
}

void Toggle::OnPointerClick(PointerEventData& event) {
  // A click that ends outside the toggle is ignored and left unused.
  if (!IsInteractable() || !Contains(event.position)) return;
  event.used = true;
  SetIsOn(!isOn_);
}

void Toggle::Update(float /*deltaTime*/) {
  if (!shownOnce_ || (!groupResolved_ && groupRef_.isSet())) {
    group();
    ShowGraphic();
  }
}

void Toggle::OnDestroy() {
  // The group was given this pointer on registration, so it has to be withdrawn before the toggle
  // goes away.
  if (group_) group_->UnregisterToggle(this);
  group_ = nullptr;
}

std::unique_ptr<Component> Toggle::Clone() const {
  auto copy = std::make_unique<Toggle>();
  CopySelectableTo(*copy);
  // Copied directly, so no group or listener hears of it.
  copy->isOn_ = isOn_;
  // Node references are paths and stay relative in the copy; a direct reference is not copied.
  if (!graphicRef_.path().empty()) copy->graphicRef_.SetPath(graphicRef_.path());
  if (!groupRef_.path().empty()) copy->groupRef_.SetPath(groupRef_.path());
  return copy;
}

}  // namespace platform
