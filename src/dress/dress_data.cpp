/*
 * Owns the item cells of one opening and makes them findable by item ID. Cells come in through
 * AddCell; once they all exist, the release step unlocks the registered ones and then sets their
 * "new" badges. Each registry draws its own generation number, by which work started earlier can
 * tell whether its opening is still in place.
 */
#include "dress/dress_data.h"

#include <algorithm>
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
  // Each cell goes to the front in turn, so in FreeDom mode cells of one column registered as 5,
  // 8, 9 end up as 9, 8, 5.
  for (auto& [id, cell] : DressAllLockItem) {
    cell->SetAdsItem(false);
    cell->SetAdsItemSetAsFirstSibling();
  }
  std::vector<int> unknown;
  auto setNew = [&](int id, bool on) {
    if (DressItem* const* cell = DressAllLockItem.TryFind(id)) {
      (*cell)->SetNew(on);
    } else if (DressAllGridItem.TryFind(id) == nullptr &&
               std::find(unknown.begin(), unknown.end(), id) == unknown.end()) {
      unknown.push_back(id);
    }
  };
  for (int id : newUnUsered) setNew(id, true);
  // Clearing runs last, so an ID in both lists ends with its badge off.
  for (int id : newCleared) setNew(id, false);
  if (!unknown.empty()) {
    std::string ids;
    for (int id : unknown) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    platform::Log("DressData: the \"new\" item lists name items with no cell in the clothing table: " + ids);
  }
}

void DressData::ReleaseUnlockRegistry() {
  GameData& gameData = CommonData::Instance().GameData();
  ReleaseUnlockRegistry(gameData.GetDressItemNewUnUsered(), gameData.GetDressItemNew());
}

}  // namespace atelier
