/*
 * Keeps the state of one item cell and paints it on whatever node the cell has at the moment. The
 * constructor's ApplyOfferKind decides whether the cell starts shown, locked and in the unlock
 * registry. Lock, SetAdsItem and SetNew store their state and touch the node only if there is one;
 * Bind repaints another node from that state, and Unbind drops what was tied to the old one. A tap
 * goes through OnItemClick to DressItemMgr, while OnSelect and OnDisSelect change the look and
 * pass the layer change to the sink.
 */
#include "dress/dress_item.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/language_manager.h"
#include "dress/dress_data.h"
#include "dress/dress_guide_hooks.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_layer_sink.h"
#include "dress/dress_rules.h"
#include "dress/html_colour.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace atelier {
namespace {

constexpr const char* kCommonAtlas = "common";
constexpr const char* kDressCommonAtlas = "dresscommon";
constexpr int kTryBadgeTextId = 10214;

platform::SpritePtr SpriteFrom(const std::string& atlas, const std::string& name) {
  ILoader* loader = LoaderManager::Instance().loader.get();
  return loader ? loader->GetSpriteFromAB(atlas, name) : nullptr;
}

std::string CellName(int id) {
  return "DressItem " + std::to_string(id);
}

}  // namespace

DressItem::DressItem(platform::Node* cellNode, const DressJsonObject& record) : m_table(record) {
  if (cellNode == nullptr) {
    platform::Log(CellName(id()) + ": no cell node");
  } else {
    AttachNode(cellNode);
  }
  BuildLabels();
  BuildPicture();
  BuildRarity();
  ApplyOfferKind();
}

DressItem::DressItem(const DressJsonObject& record) : m_table(record) {
  ApplyOfferKind();
}

DressItem::~DressItem() {
  if (onGone) onGone(*this);
  // The node may outlive the registry by a frame; its button must not call into a gone cell.
  Unbind();
}

void DressItem::Report(const std::string& line) const {
  // What is wrong with a cell's data or layout is said once, however often a recycled column
  // shows the cell again.
  if (!reported_) platform::Log(line);
}

void DressItem::AttachNode(platform::Node* cellNode) {
  cellNode_ = cellNode->weak_from_this();
  bgImage = cellNode->GetComponent<platform::Image>();
  if (auto* button = cellNode->GetComponent<platform::Button>()) {
    clickListener_ = button->onClick.AddListener([this] { OnItemClick(); });
  } else {
    Report(CellName(id()) + ": the cell has no button");
  }
}

// Works with or without a node. The badge caches are reset with the component pointers, or they
// would go on answering for the old node; shown_, selected_, newShown_ and isLocked stay for the
// next Bind.
void DressItem::Unbind() {
  if (platform::Node* node = cellNode()) {
    if (auto* button = node->GetComponent<platform::Button>()) button->onClick.RemoveListener(clickListener_);
  }
  clickListener_ = 0;
  cellNode_.reset();
  bgImage = nullptr;
  leftLabelText = nullptr;
  rightLabelText = nullptr;
  adsIcon_ = {};
  coinItem_ = {};
  tryItem_ = {};
  newGo_ = {};
}

void DressItem::Bind(platform::Node* cellNode) {
  // Needed even when no node is held: a badge asked for without a node is cached as missing, and
  // this reset lets the new node be searched.
  Unbind();
  if (cellNode == nullptr) return;
  AttachNode(cellNode);
  // The node may have shown another cell: what that one turned on is turned off first.
  for (const char* side : {"LabelLeft", "LabelRight"}) {
    if (platform::Node* tag = cellNode->Find(side)) tag->SetActive(false);
  }
  BuildLabels();
  BuildPicture();
  BuildRarity();
  cellNode->SetActive(shown_);
  ShowBadges();
  SetBackground(selected_ ? "dressItemSelect" : "dressItemUnSelect");
  // Set after the first full pass, so the problems found during it are logged and later binds stay
  // quiet.
  reported_ = true;
}

// Writes each badge off as well as on, since a recycled node may still show those of another cell.
// A locked coin cell (isShowStore 1) gets "coin" on, "ads" and "try" off.
void DressItem::ShowBadges() {
  const bool free = m_table.isShowStore == 0;
  const bool coin = m_table.isShowStore == 1;
  if (platform::Node* badge = AdsIcon()) badge->SetActive(free && isLocked);
  if (platform::Node* badge = TryItem()) badge->SetActive(free && isLocked);
  if (platform::Node* badge = CoinItem()) badge->SetActive(coin && isLocked);
  if (platform::Node* badge = New_go()) badge->SetActive(newShown_);
}

platform::Node* DressItem::cellNode() const {
  platform::NodePtr node = cellNode_.lock();
  // The shared reference ends on return, so callers use the raw pointer at once and do not keep
  // it.
  return node && !node->isDestroyed() ? node.get() : nullptr;
}

platform::Node* DressItem::FindChild(const char* path) const {
  platform::Node* node = cellNode();
  if (node == nullptr) return nullptr;
  platform::Node* child = node->Find(path);
  if (child == nullptr) Report(CellName(id()) + ": the cell has no node \"" + path + "\"");
  return child;
}

void DressItem::BuildLabels() {
  const std::vector<int>& labelIds = m_table.Label.typeId;
  // A 0 anywhere drops all the labels: {3, 0} shows none, whereas {3, 5, 7} shows 3 on the left
  // and 5 on the right.
  if (labelIds.empty() || std::find(labelIds.begin(), labelIds.end(), 0) != labelIds.end()) return;
  const std::array<const char*, 2> sides{"LabelLeft", "LabelRight"};
  std::array<platform::Text**, 2> sideTexts{&leftLabelText, &rightLabelText};
  // A single label fills the left tag only; the right one stays as the layout has it (hidden).
  const std::size_t filled = std::min(labelIds.size(), sides.size());
  for (std::size_t i = 0; i < filled; ++i) {
    const Labelattributes* label = CommonData::Instance().Dic_Labelattributes.TryFind(labelIds[i]);
    if (label == nullptr) {
      Report(CellName(id()) + ": label " + std::to_string(labelIds[i]) + " has no row in " +
             CommonData::Instance().Dic_Labelattributes.Name() + "; its tag is left out");
      // The next label keeps its own side, so an unknown first label does not move the second to
      // the left.
      continue;
    }
    platform::Node* side = FindChild(sides[i]);
    if (side == nullptr) continue;
    side->SetActive(true);
    if (auto* image = side->GetComponent<platform::Image>()) {
      if (platform::SpritePtr sprite = SpriteFrom(kCommonAtlas, label->picTag)) {
        image->SetSprite(std::move(sprite));
      } else {
        Report(CellName(id()) + ": no label sprite \"" + label->picTag + "\" in \"common\"");
      }
    }
    platform::Node* textNode = side->Find("Text");
    auto* text = textNode ? textNode->GetComponent<platform::Text>() : nullptr;
    if (text == nullptr) {
      Report(CellName(id()) + ": " + sides[i] + " has no text");
      continue;
    }
    *sideTexts[i] = text;
    text->SetText(LanguageManager::Instance().Text(label->langTag));
    if (auto colour = ParseHtmlColour("#" + label->colorStroke)) {
      text->SetColor(*colour);
    } else {
      Report("Table/Labelattributes: label " + std::to_string(label->ID) + " has colour \"" +
             label->colorStroke + "\", not six hexadecimal digits");
    }
  }
}

void DressItem::BuildPicture() {
  platform::Node* picture = FindChild("showImage");
  auto* image = picture ? picture->GetComponent<platform::Image>() : nullptr;
  // The slot's row names the atlas and the item ID names the sprite: item 1024 is sprite "1024" in
  // that row's picName.
  const PathJsonObject* path = CommonData::Instance().DressPath.Find(static_cast<int>(slot()));
  platform::SpritePtr sprite = path ? SpriteFrom(path->picName, std::to_string(id())) : nullptr;
  if (sprite == nullptr) {
    Report(CellName(id()) + ": no thumbnail for slot " + SlotName(slot()) + " (" +
           std::to_string(static_cast<int>(slot())) + ") item " + std::to_string(id()));
    return;
  }
  if (image) image->SetSprite(std::move(sprite));
}

void DressItem::BuildRarity() {
  platform::Node* starGroup = FindChild("DressItemStar");
  if (starGroup == nullptr) return;
  starGroup->SetActive(m_table.isRare != 0);
  if (m_table.isRare == 0) return;
  platform::Node* stars = starGroup->Find("ScrollView/Viewport/Content");
  const int starCount = stars ? static_cast<int>(stars->childCount()) : 0;
  if (m_table.isRare > starCount || m_table.isRare < 0) {
    Report(CellName(id()) + ": rarity " + std::to_string(m_table.isRare) + " but the cell has " +
           std::to_string(starCount) + " stars");
  }
  // Rarity 3 on five stars lights children 0 to 2 and turns 3 and 4 off. A rarity of 6 lights all
  // five, a negative one none.
  for (int i = 0; i < starCount; ++i)
    stars->child(static_cast<std::size_t>(i))->SetActive(i < m_table.isRare);
}

// A free item with isUnlock true starts locked and is registered for release; with false it is
// plain free. Coin items start locked but offered. Other kinds start hidden until
// SetAdsItem(false) shows them. The registry holds raw pointers, so a registered cell must stay
// alive while the registry is in use.
void DressItem::ApplyOfferKind() {
  DressData& registry = DressData::Instance();
  switch (m_table.isShowStore) {
    case 0:
      Lock(true);
      SetAdsItem(m_table.isUnlock);
      if (m_table.isUnlock) registry.DressAllLockItem.Add(id(), this);
      break;
    case 1:
      Lock(true);
      SetAdsItem(true);
      registry.DressAllLockItem.Add(id(), this);
      break;
    default:
      Lock(false);
      registry.DressAllLockItem.Add(id(), this);
      break;
  }
}

void DressItem::Lock(bool show) {
  const CommonData& common = CommonData::Instance();
  // An appearPlot of 0 ties the cell to no level. With appearPlot 7 and currentSaveID 5, even
  // Lock(true) leaves it hidden outside FreeDom mode.
  const bool tiedToOtherLevel = common.dressType != DressType::FreeDom && m_table.appearPlot != 0 &&
                                m_table.appearPlot != common.currentSaveID;
  const bool wasShown = shown_;
  shown_ = show && !tiedToOtherLevel;
  if (platform::Node* node = cellNode()) node->SetActive(shown_);
  // Only a real change is passed on, so repeated calls do not make the column refresh.
  if (shown_ != wasShown && onShownChanged) onShownChanged(*this);
}

void DressItem::SetAdsItem(bool locked) {
  switch (m_table.isShowStore) {
    case 0:
      if (platform::Node* badge = AdsIcon()) badge->SetActive(locked);
      if (platform::Node* badge = TryItem()) badge->SetActive(locked);
      break;
    case 1:
      if (platform::Node* badge = CoinItem()) badge->SetActive(locked);
      break;
    default:
      // These kinds have no offer badge: locked means hidden, hence the inverted argument.
      Lock(!locked);
      break;
  }
  isLocked = locked;
}

void DressItem::SetNew(bool on) {
  newShown_ = on;
  if (platform::Node* badge = New_go()) badge->SetActive(on);
}

bool DressItem::IsNewShown() {
  // Without a node the stored flag answers; with one, the badge's own state decides, and a missing
  // badge counts as not shown.
  if (cellNode() == nullptr) return newShown_;
  platform::Node* badge = New_go();
  return badge != nullptr && badge->activeSelf();
}

void DressItem::SetAdsItemSetAsFirstSibling() {
  if (CommonData::Instance().dressType != DressType::FreeDom) return;
  // In a recycled column the child order follows the slots, so the column reorders its cells and
  // the node itself stays where it is.
  if (onMoveToFront) {
    onMoveToFront(*this);
  } else if (platform::Node* node = cellNode()) {
    node->SetAsFirstSibling();
  }
}

void DressItem::SetBackground(const char* spriteName) {
  if (bgImage == nullptr || cellNode() == nullptr) return;
  if (platform::SpritePtr sprite = SpriteFrom(kDressCommonAtlas, spriteName))
    bgImage->SetSprite(std::move(sprite));
}

void DressItem::OnSelect() {
  selected_ = true;
  SetBackground("dressItemSelect");
  // The layer is created even when the cell has no node. Bind repaints the look from selected_
  // without coming here, so scrolling does not create the layer again.
  if (DressLayers::sink) DressLayers::sink->CreateItem(id());
}

void DressItem::OnDisSelect() {
  selected_ = false;
  SetBackground("dressItemUnSelect");
  if (DressLayers::sink) DressLayers::sink->RemoveItem(id());
}

void DressItem::ByReplace() {
  OnDisSelect();
}

void DressItem::OnItemClick() {
  DressGuideHooks& guide = DressGuideHooks::Installed();
  guide.BeforeCellTap();
  // The badge is read before SetNew turns it off; otherwise the tap would not reach the player
  // state.
  if (IsNewShown()) CommonData::Instance().GameData().SetDressItemNew(id());
  SetNew(false);
  DressItemMgr::Instance().OnClickDressItem(*this);
  guide.AfterCellTap();
}

platform::Node* DressItem::Badge(Cached& cache, const char* name) {
  if (!cache.lookedUp) {
    // Set before the search, so a missing badge is remembered too and not searched for again until
    // Unbind.
    cache.lookedUp = true;
    if (platform::Node* node = FindChild(name)) cache.node = node->weak_from_this();
  }
  platform::NodePtr node = cache.node.lock();
  return node && !node->isDestroyed() ? node.get() : nullptr;
}

platform::Node* DressItem::AdsIcon() {
  return Badge(adsIcon_, "ads");
}
platform::Node* DressItem::CoinItem() {
  return Badge(coinItem_, "coin");
}
platform::Node* DressItem::New_go() {
  return Badge(newGo_, "new");
}

platform::Node* DressItem::TryItem() {
  // Read before Badge sets the flag, so the text is written once for each node the cell is bound
  // to.
  const bool first = !tryItem_.lookedUp;
  platform::Node* badge = Badge(tryItem_, "try");
  if (first && badge != nullptr) {
    platform::Node* textNode = badge->Find("Text");
    if (auto* text = textNode ? textNode->GetComponent<platform::Text>() : nullptr) {
      text->SetText(LanguageManager::Instance().Text(kTryBadgeTextId));
    }
  }
  return badge;
}

}  // namespace atelier
