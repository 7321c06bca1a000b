#include <algorithm>
#include <utility>

#include "dress/dress_data.h"
#include "dress/dress_item.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_panel.h"
#include "dress/dress_role.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace atelier {
namespace {

// A change is a step once the character has stayed the same this long: a tap that replaces an
// item passes through a frame with the sub-slot empty, and that frame is no step of its own.
constexpr float kSettleSeconds = 0.25f;
// A button with nothing to do is drawn faded, as a phone greys a control that does nothing.
constexpr float kIdleButtonAlpha = 0.35f;

void ShowPressable(platform::Button* button, bool pressable) {
  if (button == nullptr || button->interactable() == pressable) return;
  button->SetInteractable(pressable);
  if (auto* image = button->node()->GetComponent<platform::Image>()) {
    image->SetColor(platform::Color::White().WithAlpha(pressable ? 1.0f : kIdleButtonAlpha));
  }
}

}  // namespace

OutfitState DressPanel::CurrentOutfit() const {
  OutfitState state;
  for (const auto& [slot, cells] : DressData::Instance().DressThumbItemDict) {
    for (const auto& [number, cell] : cells) state.wornIds.push_back(cell->id());
  }
  std::sort(state.wornIds.begin(), state.wornIds.end());
  if (const DressRole* dressRole = role()) {
    state.hairColour = dressRole->HairColorID();
    state.bodyColour = dressRole->BodyColorID();
  }
  return state;
}

void DressPanel::ShowHistoryButtons() {
  // A change not yet settled is undone by the next press, so it already counts.
  const bool changing = IsChangingOutfit();
  const bool unsettled = history_.Current() != nullptr && !changing && !(watched_ == *history_.Current());
  ShowPressable(undoButton_, !changing && (CanUndo() || unsettled));
  ShowPressable(redoButton_, !changing && CanRedo() && !unsettled);
}

void DressPanel::WatchOutfit(float deltaTime) {
  // A closing panel has discarded its registry already; asking for it would make a new one.
  if (!DressData::HasInstance()) return;
  ShowHistoryButtons();
  if (!watchingOutfit_) return;
  if (IsChangingOutfit()) {
    watchedFor_ = 0;
    return;
  }
  OutfitState now = CurrentOutfit();
  if (!(now == watched_)) {
    watched_ = std::move(now);
    watchedFor_ = 0;
    return;
  }
  watchedFor_ += deltaTime;
  if (watchedFor_ >= kSettleSeconds) history_.Record(watched_);
}

void DressPanel::RecordUnsettledChange() {
  // Before the first step the outfit may still be loading: nothing to undo yet.
  if (history_.Current() != nullptr && DressData::HasInstance()) history_.Record(CurrentOutfit());
}

void DressPanel::Undo() {
  if (IsChangingOutfit()) return;
  RecordUnsettledChange();
  if (const OutfitState* step = history_.Undo()) PutOnStep(*step);
}

void DressPanel::Redo() {
  if (IsChangingOutfit()) return;
  RecordUnsettledChange();
  if (const OutfitState* step = history_.Redo()) PutOnStep(*step);
}

void DressPanel::PutOnStep(const OutfitState& step) {
  if (mask_ != nullptr) mask_->SetActive(true);
  DressItemMgr::Instance().ClearAll(true);
  StartCoroutine(PutOnStepRoutine(step), "PutOnStepRoutine");
}

platform::Routine DressPanel::PutOnStepRoutine(OutfitState step) {
  puttingOnStep_ = true;
  // The layers taken off go at the end of this frame; the step's go into fresh layer images.
  co_await platform::WaitNextFrame{};
  DressData& data = DressData::Instance();
  for (int id : step.wornIds) {
    if (DressItem* const* cell = data.DressAllGridItem.TryFind(id); cell != nullptr && *cell != nullptr) {
      DressItemMgr::Instance().CreateByData(**cell);
    }
  }
  if (DressRole* dressRole = role()) {
    dressRole->SetHairColorID(step.hairColour);
    dressRole->SetBodyColorID(step.bodyColour);
  }
  watched_ = std::move(step);
  watchedFor_ = 0;
  if (mask_ != nullptr) mask_->SetActive(false);
  puttingOnStep_ = false;
}

}  // namespace atelier
