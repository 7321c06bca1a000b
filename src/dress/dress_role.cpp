/*
 * Builds the character from one container node per layer index, each showing a RoleItem image, and
 * turns that tree into a save record and back. CreateItem finds or makes the container, reuses its
 * live image or adds one, then applies overlays and tints. LayerItemIDs reads the outfit off the
 * node tree, and saving and the evaluation check both depend on it. Loading and the suit book go
 * the other way, looking up panel cells in DressData and handing them to DressItemMgr. Hair and
 * hand line images are held weakly, so colours can be set before those images exist.
 */
#include "dress/dress_role.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/language_manager.h"
#include "data/local_data_manager.h"
#include "dress/dress_data.h"
#include "dress/dress_item.h"
#include "dress/dress_item_mgr.h"
#include "dress/hair_color.h"
#include "dress/role_item.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace atelier {
namespace {

// The bare default character: six layers holding these five items (and a body).
constexpr std::array<int, 5> kBareCharacterItems{40213, 40315, 4045, 4052, 4061};
// One more than the five listed items: the sixth layer may hold any item, since IsCanEvaluate
// checks just the total and the presence of these five. The two constants have to be changed
// together.
constexpr std::size_t kBareCharacterLayerCount = 6;
constexpr int kNickNameTextId = 10022;

// The whole name must be a number that fits an int: "12" gives 12, while "12a", an empty name or
// an overflowing one gives nothing.
std::optional<int> NumericName(const std::string& name) {
  int value = 0;
  const char* end = name.data() + name.size();
  auto [ptr, error] = std::from_chars(name.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The layer image a container shows: its first child that is not on its way out.
RoleItem* LiveLayerImage(const platform::Node& container) {
  for (const auto& child : container.children()) {
    // A destroyed image can stay among the children until the frame ends. Reusing it would make
    // the new item vanish together with the old one.
    if (child->isDestroyPending() || child->isDestroyed()) continue;
    if (auto* item = child->GetComponent<RoleItem>()) return item;
  }
  return nullptr;
}

platform::Image* ImageOf(const platform::NodeWeak& weak) {
  platform::NodePtr node = weak.lock();
  if (!node || node->isDestroyPending() || node->isDestroyed()) return nullptr;
  return node->GetComponent<platform::Image>();
}

// White stands for no tint, so passing no colour also removes a tint set earlier.
void Tint(platform::Image* image, const std::optional<platform::Color>& colour) {
  if (image) image->SetColor(colour.value_or(platform::Color::White()));
}

// The overlay of a layer image: its first child, made from "Prefabs/Role/AddImage" when it has
// none. `created` tells which.
platform::Image* OverlayOf(platform::Node& layer, bool& created) {
  created = false;
  // The first child is taken to be the overlay, so nothing else may be placed in front of it under
  // a layer image. A reused layer image keeps the overlay of the item before it.
  platform::Node* overlay = layer.childCount() > 0 ? layer.child(0) : nullptr;
  if (overlay == nullptr) {
    platform::NodePtr made = LoaderManager::Instance().Instantiate(AssetsPath::AddImage);
    if (!made) made = platform::Node::Create("AddImage");
    overlay = made.get();
    layer.AddChild(std::move(made));
    created = true;
  }
  auto* image = overlay->GetComponent<platform::Image>();
  if (image == nullptr) {
    image = overlay->AddComponent<platform::Image>();
    image->SetRaycastTarget(false);
  }
  return image;
}

void ShowOverlaySprite(platform::Image& overlay, const std::string& spriteName) {
  platform::SpritePtr sprite = LayerSprite(spriteName);
  // An item without an overlay picture switches the overlay off; otherwise a reused layer would go
  // on showing the previous item's highlight or line.
  overlay.SetEnabled(sprite != nullptr);
  if (!sprite) return;
  overlay.SetSprite(sprite);
  overlay.SetNativeSize();
}

struct SaveFamily {
  const char* folder;  // "BodyDir"
  const char* stem;    // "BodySave_"
};
constexpr SaveFamily kBodyFamily{"BodyDir", "BodySave_"};
constexpr SaveFamily kDiaryFamily{"DiaryBodyDir", "DiaryBodySave_"};

// For the body family and save 3 this gives "/BodyDir/BodySave_3.data". SaveRole spells out the
// same folders and stems itself, so a renamed family has to be changed there and in IsExistData
// too.
std::string RelativeSaveName(const SaveFamily& family, int saveId) {
  return std::string("/") + family.folder + "/" + family.stem + std::to_string(saveId) + ".data";
}

}  // namespace

// The character that woke last takes over both the instance pointer and the layer sink. The button
// handler looks at onTapped at the moment of the tap, so the callback may be set or replaced
// later.
void DressRole::Awake() {
  SetWantsUpdate(false);
  instance = this;
  DressLayers::sink = this;
  if (ILoader* loader = LoaderManager::Instance().loader.get()) {
    layerTemplate = loader->LoadTemplate(AssetsPath::RoleItem);
  }
  if (auto* button = node()->GetComponent<platform::Button>()) {
    button->onClick.AddListener([this] {
      if (onTapped) onTapped();
    });
  }
}

void DressRole::OnDestroy() {
  // Both pointers are cleared only if they still point here, so an old character destroyed after a
  // newer one woke does not disconnect the newer one.
  if (instance == this) instance = nullptr;
  if (DressLayers::sink == this) DressLayers::sink = nullptr;
}

platform::Image* DressRole::frontHairImage() const {
  return ImageOf(frontHair_);
}
platform::Image* DressRole::backHairImage() const {
  return ImageOf(backHair_);
}
platform::Image* DressRole::handLineImage() const {
  return ImageOf(handLine_);
}

// The row is kept even when no hand line is on the character; AddHandLine applies it when it makes
// one.
void DressRole::SetBodyColorID(int rowId) {
  bodyColorId_ = rowId;
  ApplyBodyTint();
}

void DressRole::SetHairColorID(std::string value) {
  // A colour that is not six digits is reported once here and kept as "no tint", so it is
  // neither drawn as black nor written back into the next save.
  if (!value.empty() && !IsColourDigits(value)) {
    ReadColourDigits(value, "Hair colour");
    value.clear();
  }
  hairColorId_ = std::move(value);
  ApplyHairTint();
}

void DressRole::ApplyHairTint() {
  const std::optional<platform::Color> colour = ReadColourDigits(hairColorId_, "Hair colour");
  Tint(frontHairImage(), colour);
  Tint(backHairImage(), colour);
}

void DressRole::ApplyBodyTint() {
  platform::Image* line = handLineImage();
  if (line == nullptr) return;
  Tint(line, ColourTableEntry(bodyColorId_));
}

// Returns the container of a layer, making a new one if the cached node has expired or is about to
// be destroyed. The drawing order comes from the sibling order, not from the map, whose text keys
// would put "12" before "7".
platform::Node* DressRole::ContainerFor(short layer) {
  const std::string key = std::to_string(layer);
  if (auto found = layerContainers.find(key); found != layerContainers.end()) {
    if (platform::NodePtr container = found->second.lock(); container && !container->isDestroyPending()) {
      return container.get();
    }
  }
  // Containers stay ordered by their numeric names; the new one goes before the first greater.
  platform::Node& role = *node();
  // Starts at the end, for a layer above all the others. With containers 3, 7 and 12, layer 9 gets
  // place 2: it is appended at index 3 and then moved, giving 3, 7, 9, 12. Children whose names
  // are not numbers are passed over.
  int place = static_cast<int>(role.childCount());
  for (std::size_t i = 0; i < role.childCount(); ++i) {
    std::optional<int> number = NumericName(role.child(i)->name());
    if (number && *number > layer) {
      place = static_cast<int>(i);
      break;
    }
  }
  platform::NodePtr container = platform::Node::Create(key);
  platform::Node* raw = container.get();
  role.AddChild(std::move(container));
  raw->SetLocalPosition({0, 0});
  raw->SetLocalScale(1.0f);
  raw->SetSiblingIndex(place);
  layerContainers[key] = raw->weak_from_this();
  return raw;
}

RoleItem* DressRole::NewLayerImage(platform::Node& container) {
  platform::NodePtr image = layerTemplate ? platform::Instantiate(*layerTemplate) : nullptr;
  // Without a usable template a plain image node stands in, with raycasts off so that it does not
  // catch taps itself.
  if (!image) {
    image = platform::Node::Create("RoleItem");
    image->AddComponent<platform::Image>()->SetRaycastTarget(false);
  }
  platform::Node* raw = image.get();
  container.AddChild(std::move(image));
  auto* item = raw->GetComponent<RoleItem>();
  if (item == nullptr) item = raw->AddComponent<RoleItem>();
  item->registeredInDressData = true;
  return item;
}

// A layer shows one item at a time, so putting on an item replaces whatever its layer held, even
// an item of another slot. An ID without a record changes nothing.
void DressRole::CreateItem(int id) {
  const DressJsonObject* record = CommonData::Instance().DressTableData.Find(id);
  if (record == nullptr) return;
  auto& layers = DressData::Instance().RoleItemDict;
  platform::Node* container = ContainerFor(record->layerIndex01);
  RoleItem* item = LiveLayerImage(*container);
  if (item != nullptr) {
    // Another item of this layer gives its image to the new one.
    auto previous = layers.find(item->m_table.ID);
    // Must happen before SetRecord, which gives the image its new item; the old ID is the key
    // needed here. If 40220 takes over the image of 40213, the entry 40213 goes and 40220 then
    // points to the same image. An entry that points to another image is left alone.
    if (previous != layers.end() && previous->second == item) layers.erase(previous);
  } else {
    item = NewLayerImage(*container);
  }
  item->SetRecord(*record);
  layers[id] = item;

  // Hair images are remembered before the tint is applied, because ApplyHairTint finds them
  // through these references. A body brings its own colour row, which replaces the current one.
  switch (record->BigEquipTypeID) {
    case BigEquipType::BackHair:
      AddHairLight(*item);
      backHair_ = item->node()->weak_from_this();
      ApplyHairTint();
      break;
    case BigEquipType::FrontHair:
      frontHair_ = item->node()->weak_from_this();
      AddHairLight(*item);
      ApplyHairTint();
      break;
    case BigEquipType::Body:
      SetBodyColorID(record->colorId);
      break;
    default:
      break;
  }
  if (record->SmallEquipType == CommonData::Instance().GlobalInt("handSmall")) AddHandLine(*item);
}

void DressRole::AddHairLight(RoleItem& layer) {
  bool created = false;
  platform::Image* overlay = OverlayOf(*layer.node(), created);
  ShowOverlaySprite(*overlay, std::to_string(layer.m_table.ID) + "light");
}

void DressRole::AddHandLine(RoleItem& layer) {
  bool created = false;
  platform::Image* overlay = OverlayOf(*layer.node(), created);
  ShowOverlaySprite(*overlay, std::to_string(layer.m_table.ID) + "line");
  // Only a newly made overlay is remembered and tinted here; on a reused one just the sprite
  // changes.
  if (created) {
    handLine_ = overlay->node()->weak_from_this();
    ApplyBodyTint();
  }
}

// From the Destroy call on, LiveLayerImage and LayerItemIDs pass over the image, so an item put on
// the same layer in the same frame gets a fresh image and a save made then leaves the removed item
// out.
void DressRole::RemoveItem(int id) {
  if (!DressData::HasInstance()) return;
  auto& layers = DressData::Instance().RoleItemDict;
  auto found = layers.find(id);
  if (found == layers.end() || found->second == nullptr) return;
  found->second->node()->Destroy();
}

// The back-to-front order follows from ContainerFor keeping the containers sorted by layer.
std::vector<int> DressRole::LayerItemIDs() const {
  std::vector<int> ids;
  for (const auto& container : node()->children()) {
    if (container->isDestroyPending()) continue;
    for (const auto& image : container->children()) {
      if (image->isDestroyPending() || image->isDestroyed()) continue;
      if (auto* item = image->GetComponent<RoleItem>()) ids.push_back(item->m_table.ID);
    }
  }
  return ids;
}

LocalRoleData DressRole::Snapshot(int saveNameId) const {
  LocalRoleData record;
  record.SaveNameID = saveNameId;
  record.BodyColor = bodyColorId_;
  // An empty colour leaves the field unset, and CreateBuyLocalData reads an unset field back as
  // empty, so "no tint" survives saving and loading.
  if (!hairColorId_.empty()) record.HairColor = hairColorId_;
  record.NickName = LanguageManager::Instance().Format(kNickNameTextId, CommonData::Instance().currentSaveID);
  record.roleData = LayerItemIDs();
  return record;
}

// The dress mode decides both the ID and the folder: diary mode writes CurrentDiaryBodySaveID
// under DiaryBodyDir, and the other modes write currentSaveID under BodyDir. The folder is created
// on demand, and failure to do so ends the save before any file is written.
bool DressRole::SaveRole() {
  CommonData& common = CommonData::Instance();
  const bool diary = common.dressType == DressType::Diary;
  const int saveId = diary ? common.CurrentDiaryBodySaveID : common.currentSaveID;
  const std::string folder = platform::Paths::DataDir() + (diary ? "//DiaryBodyDir" : "//BodyDir");
  if (!platform::DirectoryExists(folder) && !platform::CreateDirectories(folder)) {
    platform::Log("Write:cannot create the folder " + folder);
    return false;
  }
  return LocalDataManager::Instance().SaveData(
      Snapshot(saveId), diary ? "//DiaryBodyDir/DiaryBodySave_" : "//BodyDir/BodySave_");
}

platform::Routine DressRole::CreateBuyLocalData(int saveID) {
  // Save 0 is read from the BodyDir family even in diary mode; any other ID there comes from the
  // diary family.
  const bool diary = CommonData::Instance().dressType == DressType::Diary && saveID != 0;
  const std::string relative = RelativeSaveName(diary ? kDiaryFamily : kBodyFamily, saveID);
  LocalDataManager& saves = LocalDataManager::Instance();
  // A character the player has not saved yet starts from the shipped one of the same name.
  std::optional<LocalRoleData> record = saves.ReadDataWithDefault<LocalRoleData>(relative);
  if (!record) {
    platform::Log("Saved character " + relative + " could not be read; the character stays as it was");
    co_return;
  }
  // The hair colour is set before the items go on, since CreateItem tints each new hair image with
  // the colour held at that moment. Nothing worn is taken off here, so a caller wanting exactly
  // the saved outfit clears the old one first, as the panel does.
  SetHairColorID(record->HairColor.value_or(""));
  // Every ID is looked up on its own: an item a content update removed is skipped, and the rest
  // of the outfit is still put on.
  std::vector<int> missing;
  for (int id : record->RoleDataIDList()) {
    DressItem* const* cell = DressData::Instance().DressAllGridItem.TryFind(id);
    if (cell == nullptr || *cell == nullptr) {
      missing.push_back(id);
      continue;
    }
    DressItemMgr::Instance().CreateByData(**cell);
  }
  if (!missing.empty()) {
    std::string list;
    for (int id : missing) list += (list.empty() ? "" : ", ") + std::to_string(id);
    platform::Log("Saved character " + relative + ": no item " + list + " any more; put on without it");
  }
  co_return;
}

// Looks only in the player's data folder. It can be false for an ID that CreateBuyLocalData could
// still load from the shipped characters.
bool DressRole::IsExistData(int saveID) {
  return platform::FileExists(platform::Paths::DataDir() + "//BodyDir/BodySave_" + std::to_string(saveID) +
                              ".data");
}

bool DressRole::IsCanEvaluate() {
  std::vector<int> ids = LayerItemIDs();
  // Order does not matter, but the count does: the five default items plus one more are bare,
  // while the same six with a seventh layer, or with 4045 swapped for another item, are not. On a
  // bare character the stored evaluation IDs stay unchanged.
  const bool bare = ids.size() == kBareCharacterLayerCount &&
                    std::all_of(kBareCharacterItems.begin(), kBareCharacterItems.end(),
                                [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
  if (bare) return false;
  CommonData::Instance().localRoleDataItems = std::move(ids);
  return true;
}

// Adds the suit to what is worn without clearing first. An item missing from the panel is logged
// and the rest still goes on.
void DressRole::CreateByBook(int id) {
  const BookJsonObject* entry = CommonData::Instance().BookTable.Find(id);
  if (entry == nullptr) return;
  for (int itemId : entry->group.suitId) {
    DressItem* const* cell = DressData::Instance().DressAllGridItem.TryFind(itemId);
    if (cell == nullptr || *cell == nullptr) {
      platform::Log("Suit book entry " + std::to_string(id) + ": no item " + std::to_string(itemId) +
                    " on the dress panel; skipped");
      continue;
    }
    DressItemMgr::Instance().CreateByData(**cell);
  }
}

}  // namespace atelier
