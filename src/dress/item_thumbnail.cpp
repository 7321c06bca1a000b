/*
 * Reaches the sprite through two tables: the item's row gives its slot, and the slot's row gives
 * the bundle in which the loader looks for the item's ID. A missing row or loader ends the search
 * with null.
 */
#include "dress/item_thumbnail.h"

#include <string>

#include "core/loader_manager.h"
#include "data/common_data.h"

namespace atelier {

platform::SpritePtr ItemThumbnail(int itemId) {
  CommonData& common = CommonData::Instance();
  const DressJsonObject* item = common.DressTableData.Find(itemId);
  if (item == nullptr) return nullptr;
  const PathJsonObject* slot = common.DressPath.Find(static_cast<int>(item->BigEquipTypeID));
  ILoader* loader = LoaderManager::Instance().loader.get();
  if (slot == nullptr || loader == nullptr) return nullptr;
  return loader->GetSpriteFromAB(slot->picName, std::to_string(itemId));
}

}  // namespace atelier
