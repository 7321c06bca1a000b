/*
 * Builds one icon of the promotion strip and the detail card it opens. Create hands the icon to
 * DataManager's list, clears its mark and selects it on request; a tap clears the mark of each
 * listed icon before OnClick marks this one. OnClick hides the cards that are still alive, then
 * shows this icon's card again or has BuildCard make it.
 */
#include "promo/icon_item.h"

#include <memory>

#include "core/tools.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "promo/asset_manager.h"
#include "promo/const_center.h"
#include "promo/data_manager.h"
#include "promo/matrix_manager.h"
#include "promo/text_manager.h"

namespace matrix {

IconITem::IconITem(platform::Node* node, const ItemData& data, platform::Node* parent)
    : detailParent(parent), entry(data) {
  icon = node->FindComponent<platform::Image>("icon");
  iconbg = node->FindComponent<platform::Image>("iconbg");
  if (icon != nullptr)
    icon->SetSprite(
        AssetManager::Instance().GetSpriteFromAB(ConstCenter::Path_matrix_icon, entry.rotate_Game));
  // The listener captures this, so the icon must outlive the button's clicks. The list holds
  // unique_ptrs, so the address stays valid when the vector grows.
  if (auto* button = node->FindComponent<platform::Button>("icon"))
    button->onClick.AddListener([this] { OnTap(); });
}

IconITem* IconITem::Create(platform::Node* node, const ItemData& entry, platform::Node* detailParent,
                           bool select) {
  auto& list = DataManager::Instance().ListIconItem;
  list.push_back(std::unique_ptr<IconITem>(new IconITem(node, entry, detailParent)));
  IconITem* item = list.back().get();
  // Clears the mark first, whatever state the layout gave it, so an unselected icon starts
  // unmarked.
  item->OnCancel();
  if (select) item->OnClick();
  return item;
}

void IconITem::OnTap() {
  for (const auto& item : DataManager::Instance().ListIconItem) item->OnCancel();
  OnClick();
}

void IconITem::OnCancel() {
  if (iconbg != nullptr) iconbg->node()->SetActive(false);
}

void IconITem::OnClick() {
  if (iconbg != nullptr) iconbg->node()->SetActive(true);
  // The list holds weak pointers: a card already destroyed fails to lock and is passed over.
  for (const platform::NodeWeak& card : DataManager::Instance().ListDisItem)
    if (platform::NodePtr shown = card.lock()) shown->SetActive(false);
  if (platform::NodePtr card = detailCard.lock()) {
    card->SetActive(true);
    return;
  }
  BuildCard();
}

void IconITem::BuildCard() {
  // The promoted game's identifier doubles as the layout name: "siblingB" is looked up as the
  // prefix followed by siblingB.
  const std::string resource = ConstCenter::Path_Prefabs + entry.rotate_Game;
  auto layout = AssetManager::Instance().Layout(resource);
  // On failure detailCard stays empty, so the next selection tries to build the card again.
  if (!layout || detailParent == nullptr) {
    platform::Log("Matrix: no detail card " + resource + " for " + entry.main_Game);
    return;
  }
  platform::NodePtr created = platform::Instantiate(*layout);
  platform::Node* card = created.get();
  detailParent->AddChild(std::move(created));
  // Held weakly because the parent node owns the card; once that is destroyed, lock() fails and
  // OnClick builds a new one.
  detailCard = card->weak_from_this();
  DataManager::Instance().ListDisItem.push_back(detailCard);

  auto* description = card->FindComponent<platform::Text>("bg/Text");
  auto* caption = card->FindComponent<platform::Text>("DownLoadBtn/Text");
  // The studio's teaser card carries its message in its art.
  if (entry.rotate_Game == kTextlessGame) {
    if (caption != nullptr) caption->SetText("");
    if (description != nullptr) description->SetText("");
  } else {
    TextManager::SetTextContent(description, entry.rotate_language);
    TextManager::SetTextContent(caption, kDownloadTextId);
  }
  if (auto* download = card->FindComponent<platform::Button>("DownLoadBtn"))
    download->onClick.AddListener([this] { Download(); });
  if (auto* close = card->FindComponent<platform::Button>("bg/close"))
    close->onClick.AddListener([] { MatrixManager::CloseMatrixPanel(); });
}

void IconITem::Download() const {
  // An entry not offered on this store ignores the tap silently, while a missing link is logged.
  if (!entry.app_Google) return;
  const auto& links = DataManager::Instance().DicLink;
  auto link = links.find(entry.id_Google);
  if (link == links.end()) {
    platform::Log("Matrix: no link " + std::to_string(entry.id_Google) + " for " + entry.rotate_Game);
    return;
  }
  atelier::Tools::Instance().OpenURL(link->second);
}

}  // namespace matrix
