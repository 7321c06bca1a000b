/*
 * Runs one entry of the suit book, which is unlocked by watching rewarded videos and can then be
 * worn. The constructor fills the entry from its table row and shows it as locked or unlocked by
 * comparing the stored video count with AdvUnlockNum. A press on the buy button starts a video,
 * whose payout goes through GrantBookVideo: that records the video first, then updates the open
 * entry, then the open dress panel. The count lives in the game data, not in the entry, so each
 * refresh reads it again.
 */
#include "dress/book_item.h"

#include <string>

#include "core/assets_path.h"
#include "core/game_lanuch.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/language_manager.h"
#include "dress/book_panel.h"
#include "dress/book_wear.h"
#include "dress/dress_data.h"
#include "dress/dress_item.h"
#include "dress/dress_panel.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads_controller.h"

namespace atelier {

namespace {

// A null root or a missing Text component is skipped silently.
void SetText(platform::Node* root, const char* path, const std::string& text) {
  if (root == nullptr) return;
  if (auto* label = root->FindComponent<platform::Text>(path)) label->SetText(text);
}

int Watched(int id) {
  return CommonData::Instance().GameData().GetBookSuit(id);
}

}  // namespace

BookItem::BookItem(platform::Node* entryNode, int id) : node(entryNode) {
  const BookJsonObject* found = CommonData::Instance().BookTable.Find(id);
  if (found == nullptr || node == nullptr) {
    platform::Log("BookItem: no suit book row " + std::to_string(id) + "; the entry stays empty");
    // Only the ID is set on this path, and no button gets a listener.
    row.ID = id;
    return;
  }
  row = *found;
  toBuy = node->Find("ToBuy");
  OneDress = node->Find("OneDress");

  if (auto* picture = node->FindComponent<platform::Image>("showImage")) {
    ILoader* loader = LoaderManager::Instance().loader.get();
    picture->SetSprite(loader ? loader->GetSpriteFromAB(AssetsPath::atlas_SuitBook, std::to_string(id))
                              : nullptr);
  }
  if (auto* buy = node->FindComponent<platform::Button>("ToBuy"))
    buy->onClick.AddListener([this] { ToBuy(); });
  if (auto* wear = OneDress ? OneDress->GetComponent<platform::Button>() : nullptr) {
    // Captures the ID by value, so this listener does not depend on the entry, unlike the buy
    // listener above, which holds `this`.
    wear->onClick.AddListener([id] { GameLanuch::StartCoroutine(WearSuit(id), "BookItem wear"); });
  }
  RefreshVideosText();
  LanguageManager& texts = LanguageManager::Instance();
  SetText(node, "ToBuy/Text", texts.Text(kWatchTextId));
  SetText(node, "OneDress/Text", texts.Text(kWearTextId));
  // With AdvUnlockNum 3, a count of 2 stays locked and 3 unlocks; a row with 0 is unlocked from a
  // count of 0.
  if (Watched(id) >= row.AdvUnlockNum) {
    SetAlreadyBuy();
  } else if (OneDress != nullptr) {
    OneDress->SetActive(false);
  }
}

std::string BookItem::VideosText(const BookJsonObject& entry, int watched) {
  // The required number is passed on both sides of the watched count: 3 required and 1 watched
  // gives the arguments 3, 1, 3.
  return LanguageManager::Instance().Format(kVideosTextId, entry.AdvUnlockNum, watched, entry.AdvUnlockNum);
}

void BookItem::RefreshVideosText() {
  SetText(node, "ToBuy/AdsText", VideosText(row, Watched(row.ID)));
}

void BookItem::SetAlreadyBuy() {
  if (toBuy != nullptr) toBuy->SetActive(false);
  if (OneDress != nullptr) OneDress->SetActive(true);
}

void BookItem::ToBuy() {
  IAds* ads = AdsController::Instance().AdsInstance.get();
  if (ads == nullptr) {
    platform::Log("BookItem: no rewarded-video service; the entry stays locked");
    return;
  }
  // The entry may be gone when the video pays out (the book closed meanwhile): the reward is
  // granted by ID and only touches the entry if the same book is still open.
  const int id = row.ID;
  ads->PlayStimulateAds([id] { GrantBookVideo(id); }, "");
}

void BookItem::OnVideoRewarded() {
  RefreshVideosText();
  if (Watched(row.ID) < row.AdvUnlockNum) return;
  SetAlreadyBuy();
}

void GrantBookVideo(int id) {
  CommonData& common = CommonData::Instance();
  const BookJsonObject* entry = common.BookTable.Find(id);
  if (entry == nullptr) {
    platform::Log("BookItem: a video paid out for suit book row " + std::to_string(id) +
                  ", which does not exist");
    return;
  }
  // Must come before OnVideoRewarded and the check below, since both read the stored count again.
  common.GameData().SetBookSuit(id);
  if (BookItem* item = BookPanel::OpenItem(id)) item->OnVideoRewarded();
  // Tested against the table row, not the entry, so the unlock also reaches the dress panel when
  // the book is closed.
  if (common.GameData().GetBookSuit(id) < entry->AdvUnlockNum) return;
  // Unlocked now: an open dress panel shows the suit's cells (the level tie still applies).
  if (DressPanel::Instance == nullptr) return;
  for (int itemId : entry->group.suitId) {
    // TryFind yields a pointer to the stored cell pointer, so both levels are checked; suit items
    // without a cell are passed over.
    if (DressItem* const* cell = DressData::Instance().DressAllGridItem.TryFind(itemId); cell && *cell)
      (*cell)->Lock(true);
  }
}

}  // namespace atelier
