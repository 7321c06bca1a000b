/*
 * Draws a saved character as image nodes under a parent, one for each known item ID in the
 * record's order. Draw works out the tints once, collects the IDs the clothing table lacks, and
 * passes the others to AddLayer, which builds the node, sets its picture and adds an overlay to
 * hand and hair layers. In the returned drawing, layers and layerIds grow together, so the same
 * index in both means the same item.
 */
#include "dress/saved_outfit_view.h"

#include "core/loader_manager.h"
#include "data/common_data.h"
#include "dress/hair_color.h"
#include "dress/role_item.h"
#include "platform/log.h"
#include "platform/ui/image.h"

namespace atelier {
namespace {

// Required is used for an item's own picture and Optional for the overlays; the choice decides
// which loader call is made.
enum class Picture { Optional, Required };

platform::SpritePtr LayerSprite(const std::string& name, Picture picture) {
  ILoader* loader = LoaderManager::Instance().loader.get();
  if (loader == nullptr) return nullptr;
  return picture == Picture::Required ? loader->GetRequiredABSprite(name) : loader->GetABSprite(name);
}

// An empty path or a layout that yields no node falls back to a bare node, and an Image is added
// if there is none. Callers can therefore use the Image without a null check.
platform::NodePtr NewImageNode(const std::string& layoutPath, const char* fallbackName) {
  platform::NodePtr node;
  if (!layoutPath.empty()) node = LoaderManager::Instance().Instantiate(layoutPath);
  if (!node) node = platform::Node::Create(fallbackName);
  if (node->GetComponent<platform::Image>() == nullptr) {
    node->AddComponent<platform::Image>()->SetRaycastTarget(false);
  }
  return node;
}

// A picture that is missing switches the image off rather than showing its plain rectangle.
void ShowSprite(platform::Image& image, const std::string& spriteName, Picture picture) {
  platform::SpritePtr sprite = LayerSprite(spriteName, picture);
  // RoleItem::SetSprite differs here: on null it keeps the picture it had.
  image.SetEnabled(sprite != nullptr);
  if (!sprite) return;
  image.SetSprite(sprite);
  image.SetNativeSize();
}

void AddOverlay(platform::Node& layer, const std::string& spriteName,
                const std::optional<platform::Color>& tint, const SavedOutfitOptions& options) {
  platform::NodePtr overlay = NewImageNode(options.overlayTemplate, "AddImage");
  // The image pointer is fetched before the move, since overlay must not be used after it.
  auto* image = overlay->GetComponent<platform::Image>();
  layer.AddChild(std::move(overlay));
  image->SetColor(tint.value_or(platform::Color::White()));
  ShowSprite(*image, spriteName, Picture::Optional);
}

}  // namespace

OutfitTints OutfitTints::Of(const LocalRoleData& record) {
  OutfitTints tints;
  const std::string where = "Saved character " + std::to_string(record.SaveNameID) + " hair colour";
  // A record without a hair colour is read as empty text, which means no tint and no log line.
  tints.hair = ReadColourDigits(record.HairColor.value_or(""), where);
  tints.bodyLine = ColourTableEntry(record.BodyColor);
  return tints;
}

platform::Node* SavedOutfitView::AddLayer(int id, platform::Node& parent, const OutfitTints& tints,
                                          const SavedOutfitOptions& options) {
  const DressJsonObject* record = CommonData::Instance().DressTableData.TryFind(id);
  if (record == nullptr) {
    platform::Log("Saved character: no clothing item " + std::to_string(id) + "; drawn without it");
    return nullptr;
  }
  platform::NodePtr made = NewImageNode(options.layerTemplate, "RoleItem");
  // The plain pointer is kept because made is moved into the parent below; it is also what the
  // caller gets back.
  platform::Node* layer = made.get();
  auto* image = layer->GetComponent<platform::Image>();
  parent.AddChild(std::move(made));
  ShowSprite(*image, std::to_string(id), Picture::Required);

  const std::string name = std::to_string(id);
  // For a hand item with ID 1201 the overlay is "1201line", and only that overlay takes the body
  // colour. For a hair item it is the other way round: the picture itself is tinted and the
  // overlay "1201light" stays white.
  if (record->SmallEquipType == CommonData::Instance().GlobalInt("handSmall")) {
    AddOverlay(*layer, name + "line", tints.bodyLine, options);
  } else if (record->BigEquipTypeID == BigEquipType::FrontHair ||
             record->BigEquipTypeID == BigEquipType::BackHair) {
    image->SetColor(tints.hair.value_or(platform::Color::White()));
    AddOverlay(*layer, name + "light", std::nullopt, options);
  }

  // A still item gets no RoleItem added here. One that came with the layer template is reused, so
  // the node does not end up with two animating the same image.
  if (options.animate && record->aminType != AnimType::None) {
    auto* item = layer->GetComponent<RoleItem>();
    if (item == nullptr) item = layer->AddComponent<RoleItem>();
    item->SetRecord(*record);
  }
  return layer;
}

SavedOutfitDrawing SavedOutfitView::Draw(const LocalRoleData& record, platform::Node& parent,
                                         const SavedOutfitOptions& options) {
  SavedOutfitDrawing drawing;
  // A record with no item list gives an empty drawing and adds nothing to the parent.
  if (!record.roleData) return drawing;
  const OutfitTints tints = OutfitTints::Of(record);
  for (int id : *record.roleData) {
    // Checking here gathers the unknown IDs into a single log line after the loop; AddLayer's own
    // check covers callers that use it directly.
    if (!CommonData::Instance().DressTableData.Contains(id)) {
      drawing.missingIds.push_back(id);
      continue;
    }
    if (platform::Node* layer = AddLayer(id, parent, tints, options)) {
      drawing.layers.push_back(layer);
      drawing.layerIds.push_back(id);
    }
  }
  if (!drawing.missingIds.empty()) {
    std::string list;
    // The separator goes before every ID but the first, so 5 and 9 give "5, 9".
    for (int id : drawing.missingIds) list += (list.empty() ? "" : ", ") + std::to_string(id);
    platform::Log("Saved character " + std::to_string(record.SaveNameID) + ": no clothing item " + list +
                  " any more; drawn without it");
  }
  return drawing;
}

}  // namespace atelier
