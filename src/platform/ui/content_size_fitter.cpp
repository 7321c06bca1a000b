/*
 * Resizes the node to its measured layout size, one axis at a time. Setters and change callbacks
 * only mark the fitter dirty with LayoutRebuilder; the resizing itself happens in Fit, reached
 * through the layout controller methods. Awake registers the fitter and OnDestroy must undo that.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/scene/node.h"
#include "platform/ui/layout_element.h"

namespace platform {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  horizontalFit_ = mode;
  LayoutRebuilder::MarkDirty(this);
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  verticalFit_ = mode;
  LayoutRebuilder::MarkDirty(this);
}

void ContentSizeFitter::Awake() {
  LayoutRebuilder::Register(this);
}
void ContentSizeFitter::OnDestroy() {
  LayoutRebuilder::Unregister(this);
}
void ContentSizeFitter::OnEnable() {
  LayoutRebuilder::MarkDirty(this);
}
void ContentSizeFitter::OnRectChanged() {
  LayoutRebuilder::MarkDirty(this);
}
void ContentSizeFitter::OnChildrenChanged() {
  LayoutRebuilder::MarkDirty(this);
}
void ContentSizeFitter::OnLayout() {
  LayoutRebuilder::UpdateAll();
}

void ContentSizeFitter::Fit(int axis) {
  if (!node()) return;
  const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  if (mode == FitMode::Unconstrained) return;
  const LayoutSizes sizes = GetLayoutSizes(*node(), axis);
  // Unconstrained has already returned, so whatever is not MinSize is PreferredSize.
  const float size = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
  const Rect rect = node()->rect();
  // Skips a size that already matches, since OnRectChanged marks the fitter dirty and needless
  // writes could keep layout going.
  if ((axis == 0 ? rect.width : rect.height) != size) node()->SetSizeWithCurrentAnchors(axis == 0, size);
}

std::unique_ptr<Component> ContentSizeFitter::Clone() const {
  auto copy = std::make_unique<ContentSizeFitter>();
  // Written directly, not through the setters, which would mark the copy dirty before its Awake
  // has registered it.
  copy->horizontalFit_ = horizontalFit_;
  copy->verticalFit_ = verticalFit_;
  return copy;
}

}  // namespace platform
