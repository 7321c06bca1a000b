/*
 * Binds catalogue widgets to their nodes and gives them their pictures. The constructors look up
 * child nodes and components once and keep raw pointers, so the nodes must outlive the widgets.
 * Missing picture children or category records are skipped, while the root node passed in must not
 * be null.
 */
#include "scene/room_catalogue_items.h"

#include <string>

#include "core/assets_path.h"
#include "core/helper.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace atelier {
namespace {

// Without a loader the result is null, and the callers still pass it to SetSprite.
platform::SpritePtr CatalogueSprite(const std::string& atlas, const std::string& name) {
  ILoader* loader = LoaderManager::Instance().loader.get();
  return loader ? loader->GetSpriteFromAB(atlas, name) : nullptr;
}

platform::Image* ImageAt(platform::Node* node, const char* path) {
  platform::Node* child = node ? node->Find(path) : nullptr;
  return child ? child->GetComponent<platform::Image>() : nullptr;
}

}  // namespace

RoomVerticalItem::RoomVerticalItem(platform::Node* node, RoomMoveType category)
    : node_(node), category_(category) {
  createTransform_ = node->Find("Viewport/Content");
  group_ = node->GetComponent<platform::CanvasGroup>();
}

void RoomVerticalItem::SetCanvasActive(bool on) {
  Helper::SetActive(group_, on);
}

RoomHorizontalItem::RoomHorizontalItem(platform::Node* node, RoomMoveType category,
                                       const PathJsonObject* path)
    : node_(node), category_(category) {
  button_ = node->GetComponent<platform::Button>();
  select_ = ImageAt(node, "select");
  if (platform::Image* icon = ImageAt(node, "Image"); icon && path) {
    icon->SetSprite(CatalogueSprite(AssetsPath::atlas_Roomcommon, path->picName));
  }
  // Tabs start without a highlight; RoomData::OpenGroup lights the one it opens.
  SetActive(false);
}

void RoomHorizontalItem::SetActive(bool on) {
  // Only the colour changes, so the highlight's node stays active.
  if (select_ != nullptr) select_->SetColor(platform::Color::White().WithAlpha(on ? 1.0f : 0.0f));
}

RoomGridItem::RoomGridItem(platform::Node* node, const RoomJsonObject& record)
    : node_(node), record_(record) {
  button_ = node->GetComponent<platform::Button>();
  // The category's record names the atlas and the cell's ID names the sprite: ID 305 asks for
  // "305" there. Without a category record the picture stays as it is.
  const PathJsonObject* path = CommonData::Instance().RoomPath.TryFind(static_cast<int>(record.categoryId));
  if (platform::Image* picture = ImageAt(node, "showImage"); picture && path) {
    picture->SetSprite(CatalogueSprite(path->picName, std::to_string(record.ID)));
  }
  for (const char* badge : {"ads", "new"}) {
    if (platform::Node* child = node->Find(badge)) child->SetActive(false);
  }
  // A cell that only a room suit brings stays hidden until the suits are applied.
  Lock(!record.isShow);
}

void RoomGridItem::Lock(bool shown) {
  node_->SetActive(shown);
}

}  // namespace atelier
