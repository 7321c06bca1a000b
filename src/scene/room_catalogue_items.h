// The page editor's catalogue widgets, plain objects over their nodes: a category page
// (RoomVerticalItem, its cells under "Viewport/Content"), a category tab (RoomHorizontalItem,
// highlighted through its "select" child) and a room table cell (RoomGridItem, its picture on
// "showImage"). The editor makes them when it opens and RoomData keeps them.
#pragma once

#include "data/game_enums.h"
#include "data/table_records.h"
#include "platform/scene/node.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
}  // namespace platform

namespace atelier {

class RoomVerticalItem {
 public:
  RoomVerticalItem(platform::Node* node, RoomMoveType category);

  platform::Node* node() const { return node_; }
  RoomMoveType category() const { return category_; }
  // Where the cells go ("Viewport/Content").
  platform::Node* CreateTransform() const { return createTransform_; }
  // Shows (alpha 1, input on) or hides the page.
  void SetCanvasActive(bool on);

 private:
  platform::Node* node_;
  RoomMoveType category_;
  platform::Node* createTransform_ = nullptr;
  platform::CanvasGroup* group_ = nullptr;
};

class RoomHorizontalItem {
 public:
  // The icon is the sprite named by the category's picName in "roomcommon".
  RoomHorizontalItem(platform::Node* node, RoomMoveType category, const PathJsonObject* path);

  platform::Node* node() const { return node_; }
  RoomMoveType category() const { return category_; }
  platform::Button* button() const { return button_; }
  // The highlight: white with alpha 1 (true) or 0 (false).
  void SetActive(bool on);

 private:
  platform::Node* node_;
  RoomMoveType category_;
  platform::Button* button_ = nullptr;
  platform::Image* select_ = nullptr;
};

class RoomGridItem {
 public:
  // The picture is the sprite named by the record's ID in the bundle of the category's picName.
  RoomGridItem(platform::Node* node, const RoomJsonObject& record);

  platform::Node* node() const { return node_; }
  const RoomJsonObject& m_table() const { return record_; }
  platform::Button* button() const { return button_; }
  // Shows (true) or hides (false) the cell.
  void Lock(bool shown);

 private:
  platform::Node* node_;
  RoomJsonObject record_;
  platform::Button* button_ = nullptr;
};

}  // namespace atelier
