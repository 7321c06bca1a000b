#include "dress/dress_data.h"

#include <string>

#include "data/common_data.h"
#include "data/game_data.h"
#include "dress/dress_item.h"
#include "platform/log.h"

namespace atelier {
namespace {

std::uint64_t NextGeneration() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

DressData::DressData() : generation_(NextGeneration()) {}

DressData::~DressData() = default;

bool DressData::IsCurrent(std::uint64_t generation) {
  return HasInstance() && Instance().generation() == generation;
}

DressItem& DressData::AddCell(std::unique_ptr<DressItem> cell) {
  DressItem& added = *cell;
  cells_.push_back(std::move(cell));
  if (!DressAllGridItem.Add(added.id(), &added)) {
    platform::Log("DressData: item " + std::to_string(added.id()) +
                  " has a cell already; the second is not registered");
  }
  return added;
}

void DressData::ReleaseUnlockRegistry(const std::vector<int>& newUnUsered,
                                      const std::vector<int>& newCleared) {
  for (auto& [id, cell] : DressAllLockItem) {
    cell->SetAdsItem(false);
    cell->SetAdsItemSetAsFirstSibling();
  }
  for (int id : newUnUsered) {
    DressItem* const* cell = DressAllLockItem.TryFind(id);
    if (cell == nullptr) {
      platform::Log("DressData: new item " + std::to_string(id) + " has no cell among the offered items");
      continue;
    }
    (*cell)->SetNew(true);
  }
  for (int id : newCleared) {
    DressItem* const* cell = DressAllLockItem.TryFind(id);
    if (cell == nullptr) {
      platform::Log("DressData: seen item " + std::to_string(id) + " has no cell among the offered items");
      continue;
    }
    (*cell)->SetNew(false);
  }
}

void DressData::ReleaseUnlockRegistry() {
  GameData& gameData = CommonData::Instance().GameData();
  ReleaseUnlockRegistry(gameData.GetDressItemNewUnUsered(), gameData.GetDressItemNew());
}

}  // namespace atelier
