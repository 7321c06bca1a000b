/*
 * Wraps template nodes in small widgets that look their parts up once, in the constructor, and
 * from then on only change colours and slide. Button parts are kept as plain pointers, while the
 * nodes themselves are held weakly and checked each time they are used. Columns start inactive
 * beside the screen. Show and Hide both go through one slide helper, which replaces the tween
 * running on the column, so the latest call decides where it ends up.
 */
#include "dress/dress_menu_widgets.h"

#include "core/helper.h"
#include "platform/log.h"
#include "platform/tween/node_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace atelier {
namespace {

// A null parent gives null without a log line, so one missing node is reported once and not again
// for the lookups below it.
platform::Node* Child(platform::Node* node, const char* path) {
  if (node == nullptr) return nullptr;
  platform::Node* child = node->Find(path);
  if (child == nullptr) platform::Log("dress menu: " + node->name() + " has no \"" + path + "\"");
  return child;
}

// A child that exists but lacks the component also gives null, and that case is not logged.
template <class W>
W* ChildWidget(platform::Node* node, const char* path) {
  platform::Node* child = Child(node, path);
  return child ? child->GetComponent<W>() : nullptr;
}

// The shared pointer is released on return, so the result is borrowed from the scene: use it at
// once and don't store it. A node marked destroyed counts as gone even while something still holds
// a reference to it.
platform::Node* Lock(const platform::NodeWeak& weak) {
  platform::NodePtr node = weak.lock();
  return node && !node->isDestroyed() ? node.get() : nullptr;
}

// Slides a column in (made active first) or out (made inactive once it is out of sight: the
// eighteen columns beside the screen would otherwise be drawn every frame for nothing).
void SlideX(const platform::NodeWeak& weak, float x, float seconds, bool in) {
  platform::Node* node = Lock(weak);
  if (node == nullptr) return;
  // A quick show-then-hide must not leave two slides fighting over the column.
  platform::Tweens::Kill(node->id());
  if (in) node->SetActive(true);
  platform::TweenPtr slide = platform::DOAnchorPosX(node, x, seconds);
  if (!in) {
    // The callback holds the weak reference, not the raw node, because the column may be destroyed
    // before the slide ends.
    slide->OnComplete([weak] {
      if (platform::Node* column = Lock(weak)) column->SetActive(false);
    });
  }
}

// Built beside the screen: out of sight until first shown.
void PlaceAside(platform::Node* node, float x) {
  // Only x changes; the y set by the layout is kept.
  if (node == nullptr) return;
  node->SetAnchoredPosition({x, node->anchoredPosition().y});
  node->SetActive(false);
}

platform::NodeWeak WeakOf(platform::Node* node) {
  return node ? node->weak_from_this() : platform::NodeWeak{};
}

}  // namespace

// Selected gives the root alpha 0 and the select image alpha 1; not selected gives the reverse.
// Either image may be null, and the other is still updated.
void SetMenuButtonLook(platform::Image* root, platform::Image* select, bool selected) {
  if (root != nullptr) {
    root->SetColor(platform::Color{1, 1, 1, selected ? 0.0f : 1.0f});
  }
  if (select != nullptr) {
    select->SetColor(platform::Color{1, 1, 1, selected ? 1.0f : 0.0f});
  }
}

// With a null node every part stays null, and SetSelected then changes nothing.
DressMenuButton::DressMenuButton(platform::Node* node) : node_(WeakOf(node)) {
  if (node == nullptr) return;
  rootImage = node->GetComponent<platform::Image>();
  icon = ChildWidget<platform::Image>(node, "Image");
  selectImage = ChildWidget<platform::Image>(node, "select");
  caption = ChildWidget<platform::Text>(node, "Text");
}

platform::Node* DressMenuButton::node() const {
  return Lock(node_);
}

void DressMenuButton::SetSelected(bool selected) {
  SetMenuButtonLook(rootImage, selectImage, selected);
}

DressMenuItem::DressMenuItem(platform::Node* node, int id, bool hasSecondLevel)
    : DressMenuButton(node), id(id), hasSecondLevel(hasSecondLevel) {}

DressMenuVerticleItem::DressMenuVerticleItem(platform::Node* node) : node_(WeakOf(node)) {
  if (node == nullptr) return;
  canvasGroup = node->GetComponent<platform::CanvasGroup>();
  content_ = WeakOf(Child(node, "Viewport/Content"));
  // The built place differs from the hidden one: the first slide in runs from 97 to -132, 229
  // units, and later ones from 140, 272 units, all in the same 0.4 seconds.
  PlaceAside(node, DressMenuPlaces::kSecondColumnBuilt);
}

platform::Node* DressMenuVerticleItem::node() const {
  return Lock(node_);
}
platform::Node* DressMenuVerticleItem::content() const {
  return Lock(content_);
}

void DressMenuVerticleItem::Show() {
  Helper::SetActive(canvasGroup, true);
  SlideX(node_, DressMenuPlaces::kSecondColumnShown, DressMenuPlaces::kColumnSlideSeconds, true);
}

void DressMenuVerticleItem::Hide() {
  // The group stays shown so that the column can be seen leaving; the end of the slide makes the
  // node inactive.
  Helper::SetActive(canvasGroup, true);
  SlideX(node_, DressMenuPlaces::kSecondColumnHidden, DressMenuPlaces::kColumnSlideSeconds, false);
}

DressHorizontalItem::DressHorizontalItem(platform::Node* node, BigEquipType slot)
    : DressMenuButton(node), slot(slot) {}

DressVerticalItem::DressVerticalItem(platform::Node* node, BigEquipType slot)
    : slot(slot), node_(WeakOf(node)) {
  if (node == nullptr) return;
  canvasGroup = node->GetComponent<platform::CanvasGroup>();
  content_ = WeakOf(Child(node, "Viewport/Mask/Content"));
  title = ChildWidget<platform::Text>(node, "Viewport/TitleImg/Text");
  // Built and hidden places are both 140 here, so every full slide covers 271 units, to or from
  // -131.
  PlaceAside(node, DressMenuPlaces::kItemColumnBuilt);
}

platform::Node* DressVerticalItem::node() const {
  return Lock(node_);
}
platform::Node* DressVerticalItem::content() const {
  return Lock(content_);
}

void DressVerticalItem::Show() {
  Helper::SetActive(canvasGroup, true);
  SlideX(node_, DressMenuPlaces::kItemColumnShown, DressMenuPlaces::kColumnSlideSeconds, true);
}

void DressVerticalItem::Hide() {
  Helper::SetActive(canvasGroup, true);
  SlideX(node_, DressMenuPlaces::kItemColumnHidden, DressMenuPlaces::kColumnSlideSeconds, false);
}

}  // namespace atelier
