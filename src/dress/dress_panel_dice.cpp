#include <random>

#include "dress/dress_data.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_panel.h"
#include "dress/random_outfit.h"

namespace atelier {
namespace {

std::uint32_t NextDiceSeed() {
  if (auto& injected = DressPanelServices::Installed().nextDiceSeed) return injected();
  return std::random_device{}();
}

}  // namespace

void DressPanel::PutOnRandomOutfit() {
  if (reloading_ || diceRolling_) return;
  if (mask_ != nullptr) mask_->SetActive(true);
  DressItemMgr::Instance().ClearAll(false);
  StartCoroutine(RandomOutfitRoutine(NextDiceSeed()), "RandomOutfitRoutine");
  SendButtonClick("DiceButton");
}

platform::Routine DressPanel::RandomOutfitRoutine(std::uint32_t seed) {
  diceRolling_ = true;
  // The layers taken off go at the end of this frame; the new ones go into fresh layer images.
  co_await platform::WaitNextFrame{};
  RandomOutfit dice(seed);
  dice.PutOn(DressData::Instance());
  if (mask_ != nullptr) mask_->SetActive(false);
  diceRolling_ = false;
}

}  // namespace atelier
