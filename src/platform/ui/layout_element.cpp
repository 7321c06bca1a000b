/*
 * Stores size overrides for a node and merges them with the sizes its other components report.
 * Each setter ends in Changed, which marks the controllers on the node and on its parent for a
 * rebuild. Layout groups then query GetLayoutSizes and TakesPartInLayout for their children, and
 * both only read the node.
 */
#include "platform/ui/layout_element.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rebuilder.h"

namespace platform {

void LayoutElement::Changed() {
  LayoutRebuilder::MarkForRebuild(node());
}

void LayoutElement::SetMinWidth(float v) {
  minWidth_ = v;
  Changed();
}
void LayoutElement::SetMinHeight(float v) {
  minHeight_ = v;
  Changed();
}
void LayoutElement::SetPreferredWidth(float v) {
  preferredWidth_ = v;
  Changed();
}
void LayoutElement::SetPreferredHeight(float v) {
  preferredHeight_ = v;
  Changed();
}
void LayoutElement::SetFlexibleWidth(float v) {
  flexibleWidth_ = v;
  Changed();
}
void LayoutElement::SetFlexibleHeight(float v) {
  flexibleHeight_ = v;
  Changed();
}
void LayoutElement::SetIgnoreLayout(bool on) {
  ignoreLayout_ = on;
  Changed();
}
void LayoutElement::OnEnable() {
  Changed();
}
// Both queries below skip a disabled element, so the controllers have to measure again without its
// overrides.
void LayoutElement::OnDisable() {
  Changed();
}

std::unique_ptr<Component> LayoutElement::Clone() const {
  auto copy = std::make_unique<LayoutElement>();
  copy->minWidth_ = minWidth_;
  copy->minHeight_ = minHeight_;
  copy->preferredWidth_ = preferredWidth_;
  copy->preferredHeight_ = preferredHeight_;
  copy->flexibleWidth_ = flexibleWidth_;
  copy->flexibleHeight_ = flexibleHeight_;
  copy->ignoreLayout_ = ignoreLayout_;
  return copy;
}

LayoutSizes GetLayoutSizes(const Node& node, int axis) {
  LayoutSizes sizes;
  bool reported = false;
  const LayoutElement* overrides = nullptr;
  for (const auto& component : node.components()) {
    if (!component->enabled()) continue;
    if (auto* element = dynamic_cast<const LayoutElement*>(component.get())) {
      // With several enabled LayoutElements on one node the last in component order wins outright;
      // their values are not merged.
      overrides = element;
      continue;
    }
    if (auto* source = dynamic_cast<const ILayoutElement*>(component.get())) {
      reported = true;
      sizes.min = std::max(sizes.min, axis == 0 ? source->minWidth() : source->minHeight());
      sizes.preferred =
          std::max(sizes.preferred, axis == 0 ? source->preferredWidth() : source->preferredHeight());
      sizes.flexible =
          std::max(sizes.flexible, axis == 0 ? source->flexibleWidth() : source->flexibleHeight());
    }
  }
  // One enabled ILayoutElement is enough to turn this fallback off, even if it reports only zeros.
  if (!reported) {
    // A picture prefers its sprite's size.
    if (auto* image = node.GetComponent<Image>(); image && image->enabled() && image->sprite()) {
      const auto& sprite = *image->sprite();
      // A sprite 200 wide at 100 pixelsPerUnit prefers 200 * 0.01 = 2. Zero or less counts as 1,
      // which avoids a division by zero.
      const float units = sprite.pixelsPerUnit > 0 ? 1.0f / sprite.pixelsPerUnit : 1.0f;
      sizes.preferred = (axis == 0 ? sprite.size().x : sprite.size().y) * units;
    }
  }
  if (overrides) {
    const float min = axis == 0 ? overrides->minWidth() : overrides->minHeight();
    const float preferred = axis == 0 ? overrides->preferredWidth() : overrides->preferredHeight();
    const float flexible = axis == 0 ? overrides->flexibleWidth() : overrides->flexibleHeight();
    // Zero is a real override and can shrink a reported size; only a negative value leaves it as
    // it was.
    if (min >= 0) sizes.min = min;
    if (preferred >= 0) sizes.preferred = preferred;
    if (flexible >= 0) sizes.flexible = flexible;
  }
  // Groups rely on preferred >= min when they interpolate: a minimum of 50 over a preferred 30
  // gives 50 for both.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

bool TakesPartInLayout(const Node& node) {
  if (!node.activeSelf()) return false;
  const auto* element = node.GetComponent<LayoutElement>();
  return !(element && element->enabled() && element->ignoreLayout());
}

}  // namespace platform
