// The tutorial's two gifts at the end of its first level: the free set ("guideGift1") and the
// set a rewarded video adds ("guideGift2"), both lists of clothing item IDs in the global table.
// Also what both gift windows show: an item's picture and the congratulation banner.
#pragma once

#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace platform {
class Node;
}

namespace atelier {

struct GuideGift {
  static constexpr const char* kFreeGiftKey = "guideGift1";
  static constexpr const char* kVideoGiftKey = "guideGift2";
  static constexpr const char* kBannerBundle = "common";

  // The item IDs under `key`, in table order; empty (logged by the table) when it is missing or
  // malformed, so the window shows and grants nothing.
  static std::vector<int> Items(const char* key);
  // Every item goes to the owned items and to the items won and not yet worn. Lists are not
  // deduplicated: an item in both gifts is appended twice.
  static void Grant(const std::vector<int>& items);
  // The item's picture from the bundle of its slot; null (logged) for an unknown item.
  static platform::SpritePtr ItemPicture(int itemId);

  // "gongxizw" for Chinese and Chinese Simplified, "gongxifanti" for Chinese Traditional,
  // "gongxiyw" for every other device language.
  static std::string BannerSpriteName();
  // Puts the banner on the image of `banner` at its native size.
  static void ShowBanner(platform::Node* banner);
};

}  // namespace atelier
