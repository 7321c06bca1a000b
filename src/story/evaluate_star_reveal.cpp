/*
 * Runs a small timer that switches on star effects one by one and then reports the end. Awake
 * collects the child nodes, the first OnEnable resets the state through Begin, and Update advances
 * one step whenever the countdown runs out. The owner sets revealCount and callback from outside.
 */
#include "story/evaluate_star_reveal.h"
#include "core/common_object.h"

#include <algorithm>
#include <utility>

#include "platform/layout/layout.h"

namespace atelier {

starFxController::starFxController() = default;

starFxController::~starFxController() {
  if (current == this) current = nullptr;
}

void starFxController::Awake() {
  current = this;
  platform::Node* self = node();
  // With fewer than three children the remaining slots are null, which the other methods test for.
  for (std::size_t i = 0; i < effects.size(); ++i)
    effects[i] = i < self->childCount() ? self->child(i) : nullptr;
}

void starFxController::OnEnable() {
  // Hiding and showing the node again does not restart the reveal; it goes on from the stored
  // progress.
  if (!begun_) Begin();
}

void starFxController::OnDestroy() {
  if (current == this) current = nullptr;
}

void starFxController::Begin() {
  begun_ = true;
  for (platform::Node* effect : effects) {
    if (effect != nullptr) effect->SetActive(false);
  }
  progress = 0;
  countdown_ = delay;
  ended = false;
}

int starFxController::shownCount() const {
  int shown = 0;
  for (platform::Node* effect : effects) shown += effect != nullptr && effect->activeSelf() ? 1 : 0;
  return shown;
}

void starFxController::ShowEffect(int index) {
  if (index < 0 || index >= static_cast<int>(effects.size())) return;
  if (platform::Node* effect = effects[static_cast<std::size_t>(index)]) effect->SetActive(true);
}

void starFxController::Update(float deltaTime) {
  if (ended) return;
  countdown_ -= deltaTime;
  if (countdown_ > 0) return;
  countdown_ = delay;
  // With revealCount 2 and delay 0.5, stars appear at about 0.5 and 1.0 seconds and the callback
  // runs at about 1.5. With 0 it runs after one delay.
  if (progress >= std::clamp(revealCount, 0, 3)) {
    ended = true;
    progress = 0;
    // The member is emptied before the call, so the callback can install a new one without it
    // being overwritten afterwards.
    if (callback) std::exchange(callback, nullptr)();
    return;
  }
  ShowEffect(progress);
  CommonObject::Sound(SoundEffect::Star);
  ++progress;
}

void RegisterStarRevealComponent() {
  platform::LayoutRegistry::Register("StarFxController", [](platform::Node& node, const nlohmann::json& desc,
                                                            const platform::LayoutContext& context) {
    auto* reveal = node.AddComponent<starFxController>();
    float delay = reveal->delay;
    if (context.ReadFloat(desc, "delay", delay)) {
      if (delay > 0) {
        reveal->delay = delay;
      } else {
        context.Error("delay", "must be positive");
      }
    }
    return true;
  });
}

}  // namespace atelier
