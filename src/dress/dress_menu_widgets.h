// The dress panel's menu widgets, plain objects over the nodes of their layout templates: the
// first-level category buttons, the second-level columns of slot buttons, the slot buttons and the
// item columns. They know their looks and their slides; what a tap does is the panel's business.
#pragma once

#include <string>

#include "data/game_enums.h"
#include "platform/scene/node.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace atelier {

// Where the columns and the category bar stand, in anchored x under the menu area.
struct DressMenuPlaces {
  static constexpr float kItemColumnBuilt = 140;
  static constexpr float kItemColumnShown = -131;
  static constexpr float kItemColumnHidden = 140;
  static constexpr float kSecondColumnBuilt = 97;
  static constexpr float kSecondColumnShown = -132;
  static constexpr float kSecondColumnHidden = 140;
  static constexpr float kColumnSlideSeconds = 0.4f;
  static constexpr float kBarShown = -132;
  static constexpr float kBarAside = 140;
  static constexpr float kBarSlideSeconds = 0.3f;
};

// The selected / not-selected look shared by the category and slot buttons: the root image and
// the "select" image swap alpha, both white.
void SetMenuButtonLook(platform::Image* root, platform::Image* select, bool selected);

// The parts of a menu button ("Prefabs/Dress/DressHorizontalItem"), shared by category and slot
// buttons, which use the same template.
class DressMenuButton {
 public:
  platform::Image* rootImage = nullptr;
  platform::Image* icon = nullptr;         // "Image"
  platform::Image* selectImage = nullptr;  // "select"
  platform::Text* caption = nullptr;       // "Text"

  platform::Node* node() const;
  void SetSelected(bool selected);

 protected:
  explicit DressMenuButton(platform::Node* node);

 private:
  platform::NodeWeak node_;
};

// A first-level button ("Prefabs/Dress/DressHorizontalItem"): entry `id` of the vertical menu
// table; with a second level it opens a column of slot buttons, without one the item column
// registered under its ID.
class DressMenuItem : public DressMenuButton {
 public:
  DressMenuItem(platform::Node* node, int id, bool hasSecondLevel);

  int id;
  bool hasSecondLevel;
};

// A second-level column ("Prefabs/Dress/DressVerticalItem"): slot buttons under "Viewport/Content".
class DressMenuVerticleItem {
 public:
  explicit DressMenuVerticleItem(platform::Node* node);

  platform::CanvasGroup* canvasGroup = nullptr;
  platform::Node* node() const;
  platform::Node* content() const;  // "Viewport/Content"

  // Both slide with the canvas group shown.
  void Show();
  void Hide();

 private:
  platform::NodeWeak node_;
  platform::NodeWeak content_;
};

// A slot button ("Prefabs/Dress/DressHorizontalItem"), the same template as a category button.
class DressHorizontalItem : public DressMenuButton {
 public:
  DressHorizontalItem(platform::Node* node, BigEquipType slot);

  BigEquipType slot;
};

// An item column ("Prefabs/Dress/VerticalItem"): the cells of one slot under
// "Viewport/Mask/Content" and the slot's caption in "Viewport/TitleImg/Text".
class DressVerticalItem {
 public:
  DressVerticalItem(platform::Node* node, BigEquipType slot);

  BigEquipType slot;
  platform::CanvasGroup* canvasGroup = nullptr;
  platform::Text* title = nullptr;
  // The column's cells, recycled as it scrolls (on the column's node).
  class DressCellList* cells = nullptr;
  platform::Node* node() const;
  platform::Node* content() const;  // "Viewport/Mask/Content"

  void Show();
  // Slides away; the canvas group stays shown.
  void Hide();

 private:
  platform::NodeWeak node_;
  platform::NodeWeak content_;
};

}  // namespace atelier
