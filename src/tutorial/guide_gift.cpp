/*
 * Reads the gift lists from the global table, books their items into the game data and supplies
 * the pictures and banner that are drawn. It keeps no state, so nothing here stops a second grant:
 * the caller must see to it that a gift is granted once.
 */
#include "tutorial/guide_gift.h"

#include "core/common_object.h"
#include "core/loader_manager.h"
#include "core/system_language.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/prefs_transaction.h"
#include "dress/item_thumbnail.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace atelier {

std::vector<int> GuideGift::Items(const char* key) {
  return CommonData::Instance().GlobalIntList(key);
}

void GuideGift::Grant(const std::vector<int>& items) {
  GameData& data = CommonData::Instance().GameData();
  {
    // The inner block ends the transaction before the sound is asked for, so all items of one gift
    // are written within it.
    PrefsTransaction gift("tutorial gift");
    for (int id : items) {
      data.SetDressItem(id);
      data.SetDressItemNewUnUsered(id);
    }
  }
  if (!items.empty()) CommonObject::Sound(SoundEffect::Reward);
}

platform::SpritePtr GuideGift::ItemPicture(int itemId) {
  platform::SpritePtr picture = ItemThumbnail(itemId);
  if (picture == nullptr) platform::Log("tutorial gift: no picture for item " + std::to_string(itemId));
  return picture;
}

std::string GuideGift::BannerSpriteName() {
  const std::string language = SystemLanguageName();
  if (language == "Chinese" || language == "ChineseSimplified") return "gongxizw";
  if (language == "ChineseTraditional") return "gongxifanti";
  return "gongxiyw";
}

void GuideGift::ShowBanner(platform::Node* banner) {
  // A missing node, image or loader leaves the banner as it was.
  auto* image = banner != nullptr ? banner->GetComponent<platform::Image>() : nullptr;
  ILoader* loader = LoaderManager::Instance().loader.get();
  if (image == nullptr || loader == nullptr) return;
  image->SetSprite(loader->GetSpriteFromAB(kBannerBundle, BannerSpriteName()));
  image->SetNativeSize();
}

}  // namespace atelier
