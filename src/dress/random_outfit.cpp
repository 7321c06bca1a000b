#include "dress/random_outfit.h"

#include <algorithm>
#include <map>

#include "data/common_data.h"
#include "dress/dress_data.h"
#include "dress/dress_item.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_rules.h"

namespace atelier {
namespace {

// An item carrying one wanted label is this many times likelier than one carrying none, two
// wanted labels twice that again.
constexpr std::uint32_t kWeightPerWantedLabel = 3;

bool IsOffered(const DressItem& cell) {
  return cell.IsShown();
}

bool IsDeleteCell(const DressItem& cell) {
  const PathJsonObject* path = CommonData::Instance().DressPath.TryFind(static_cast<int>(cell.slot()));
  return path != nullptr && path->DeleteID == cell.id();
}

std::uint32_t Weight(const DressItem& cell, const std::vector<int>& wantedLabels) {
  std::uint32_t weight = 1;
  for (int label : cell.m_table.Label.typeId) {
    if (std::find(wantedLabels.begin(), wantedLabels.end(), label) != wantedLabels.end())
      weight *= kWeightPerWantedLabel;
  }
  return weight;
}

std::vector<int> WantedLabelsOfThisLevel() {
  const CommonData& common = CommonData::Instance();
  if (common.dressType != DressType::Level) return {};
  const Condition* condition = common.Dic_condition.TryFind(common.currentSaveID);
  return condition != nullptr ? condition->passLabel : std::vector<int>{};
}

}  // namespace

std::vector<DressItem*> RandomOutfit::Choose(const DressData& data, const std::vector<int>& wantedLabels) {
  // By slot, so the draws follow the slot order and not the order the cells were registered in.
  std::map<BigEquipType, std::vector<DressItem*>> offered;
  for (const auto& [id, cell] : data.DressAllGridItem) {
    if (cell == nullptr || cell->slot() == BigEquipType::Body) continue;
    if (!IsOffered(*cell) || IsDeleteCell(*cell)) continue;
    offered[cell->slot()].push_back(cell);
  }
  std::vector<DressItem*> chosen;
  for (const auto& [slot, candidates] : offered) {
    // Hair and face always; a garment slot only on a coin flip, or every outfit would wear a
    // wing, a bag and a mask at once.
    const bool wear = IsBaseSlot(slot) || CoinFlip();
    if (!wear) continue;
    chosen.push_back(Pick(candidates, wantedLabels));
  }
  return chosen;
}

std::vector<DressItem*> RandomOutfit::PutOn(DressData& data) {
  std::vector<DressItem*> chosen = Choose(data, WantedLabelsOfThisLevel());
  for (DressItem* cell : chosen) DressItemMgr::Instance().PutOnExclusive(*cell);
  return chosen;
}

DressItem* RandomOutfit::Pick(const std::vector<DressItem*>& candidates,
                              const std::vector<int>& wantedLabels) {
  std::uint64_t total = 0;
  for (const DressItem* cell : candidates) total += Weight(*cell, wantedLabels);
  // The engine's own output is the same on every standard library; the distributions are not.
  std::uint64_t draw = engine_() % total;
  for (DressItem* cell : candidates) {
    const std::uint32_t weight = Weight(*cell, wantedLabels);
    if (draw < weight) return cell;
    draw -= weight;
  }
  return candidates.back();
}

bool RandomOutfit::CoinFlip() {
  return (engine_() & 1U) != 0;
}

}  // namespace atelier
