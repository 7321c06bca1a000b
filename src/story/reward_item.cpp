/*
 * Puts an item's picture on a reward entry and keeps the node and image for later use.
 */
#include "story/reward_item.h"

#include <string>

#include "core/loader_manager.h"
#include "data/common_data.h"
#include "dress/item_thumbnail.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace atelier {

RewardItem::RewardItem(platform::Node* entry, int id) : node(entry), itemId(id) {
  platform::Node* iconNode = entry != nullptr ? entry->Find("Icon") : nullptr;
  icon = iconNode != nullptr ? iconNode->GetComponent<platform::Image>() : nullptr;
  if (icon == nullptr) {
    platform::Log("RewardItem: the entry has no \"Icon\" image");
    return;
  }
  platform::SpritePtr sprite = ItemThumbnail(itemId);
  if (sprite == nullptr) platform::Log("RewardItem: no picture for item " + std::to_string(itemId));
  // A null sprite is set too, so the entry does not keep an earlier picture; native size is
  // skipped because there is nothing to measure.
  icon->SetSprite(sprite);
  if (sprite != nullptr) icon->SetNativeSize();
}

}  // namespace atelier
