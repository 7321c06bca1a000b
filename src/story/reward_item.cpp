#include "story/reward_item.h"

#include <string>

#include "core/loader_manager.h"
#include "data/common_data.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace atelier {

namespace {

platform::SpritePtr ItemPicture(int itemId) {
  CommonData& common = CommonData::Instance();
  const DressJsonObject* item = common.DressTableData.TryFind(itemId);
  if (item == nullptr) return nullptr;
  const PathJsonObject* slot = common.DressPath.TryFind(static_cast<int>(item->BigEquipTypeID));
  ILoader* loader = LoaderManager::Instance().loader.get();
  if (slot == nullptr || loader == nullptr) return nullptr;
  return loader->GetSpriteFromAB(slot->picName, std::to_string(itemId));
}

}  // namespace

RewardItem::RewardItem(platform::Node* entry, int id) : node(entry), itemId(id) {
  platform::Node* iconNode = entry != nullptr ? entry->Find("Icon") : nullptr;
  icon = iconNode != nullptr ? iconNode->GetComponent<platform::Image>() : nullptr;
  if (icon == nullptr) {
    platform::Log("RewardItem: the entry has no \"Icon\" image");
    return;
  }
  platform::SpritePtr sprite = ItemPicture(itemId);
  if (sprite == nullptr) platform::Log("RewardItem: no picture for item " + std::to_string(itemId));
  icon->SetSprite(sprite);
  if (sprite != nullptr) icon->SetNativeSize();
}

}  // namespace atelier
