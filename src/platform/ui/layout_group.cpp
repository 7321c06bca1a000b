/*
 * Measures a node's children and places them in a line or a grid. Setters and component events
 * mark the group in LayoutRebuilder, which later calls SetLayoutHorizontal and then
 * SetLayoutVertical; both end in SetChildAlongAxis, the one place that writes to a child. The size
 * getters compute from the current children on each call, so nothing cached can go stale, but each
 * call walks the children again. Width has to be settled before height, because a flexible grid
 * derives its row count from the current width.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/node.h"

namespace platform {

// --- LayoutGroup ---------------------------------------------------------------------------------

void LayoutGroup::SetPadding(Padding padding) {
  padding_ = padding;
  MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  childAlignment_ = alignment;
  MarkDirty();
}

// The first call reaches only this group's own entry. The second also marks other controllers on
// the same node, such as a size fitter, and those on the parent.
void LayoutGroup::MarkDirty() {
  LayoutRebuilder::MarkDirty(this);
  // This group's preferred size may have changed for the controller above it.
  if (node()) LayoutRebuilder::MarkForRebuild(node());
}

// The registry keeps a plain pointer to this group, so OnDestroy has to take it out again.
void LayoutGroup::Awake() {
  LayoutRebuilder::Register(this);
}
void LayoutGroup::OnDestroy() {
  LayoutRebuilder::Unregister(this);
}
void LayoutGroup::OnEnable() {
  MarkDirty();
}
// The entry stays registered while the group is disabled; RebuildSubtree passes over disabled
// components.
void LayoutGroup::OnDisable() {
  if (node()) LayoutRebuilder::MarkForRebuild(node());
}
// Marks this group alone, unlike MarkDirty, which also reaches the parent's controllers. During a
// rebuild the mark is ignored, so rects set by the rebuild do not queue another one.
void LayoutGroup::OnRectChanged() {
  LayoutRebuilder::MarkDirty(this);
}
void LayoutGroup::OnChildrenChanged() {
  MarkDirty();
}
// Handles all registered controllers, not just this group. When several groups get this call in
// one pass, the first does the work and later ones mostly find clean entries.
void LayoutGroup::OnLayout() {
  LayoutRebuilder::UpdateAll();
}

// Keeps the node's child order, which is the order in which children are placed. The pointers are
// not owned and hold only while the children stay attached.
std::vector<Node*> LayoutGroup::LayoutChildren() const {
  std::vector<Node*> children;
  if (!node()) return children;
  children.reserve(node()->childCount());
  for (const auto& child : node()->children()) {
    if (TakesPartInLayout(*child)) children.push_back(child.get());
  }
  return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFraction(childAlignment_);
}

// requiredSpace excludes the padding, which is added here. In a rect 300 wide with 10 padding on
// each side, content of 100 leaves a surplus of 180; an alignment fraction of 0.5 gives 10 + 90 =
// 100. Content that is too large makes the surplus negative, so a fraction of 0 keeps the start
// fixed and a larger one lets content spill over the start too.
float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
  const Rect rect = node()->rect();
  const float available = axis == 0 ? rect.width : rect.height;
  const float padded = requiredSpace + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  const float surplus = available - padded;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Node& child, int axis, float position, const float* size) {
  // Setters are only called on a real change: each one notifies the child's own components.
  Vec2 anchorMin = child.anchorMin();
  Vec2 anchorMax = child.anchorMax();
  // Both anchors go to one point, the left edge or the top edge, so that sizeDelta along this axis
  // is the child's size itself.
  const float anchor = axis == 0 ? 0.0f : 1.0f;
  if ((axis == 0 ? anchorMin.x : anchorMin.y) != anchor ||
      (axis == 0 ? anchorMax.x : anchorMax.y) != anchor) {
    (axis == 0 ? anchorMin.x : anchorMin.y) = anchor;
    (axis == 0 ? anchorMax.x : anchorMax.y) = anchor;
    child.SetAnchors(anchorMin, anchorMax);
  }
  // Read after the anchors are set, since moving them can change the rect.
  const Rect childRect = child.rect();
  float extent = axis == 0 ? childRect.width : childRect.height;
  if (size) {
    Vec2 sizeDelta = child.sizeDelta();
    float& component = axis == 0 ? sizeDelta.x : sizeDelta.y;
    if (component != *size) {
      component = *size;
      child.SetSizeDelta(sizeDelta);
    }
    extent = *size;
  }
  Vec2 anchored = child.anchoredPosition();
  const Vec2 pivot = child.pivot();
  // The anchored position refers to the pivot, and y grows upwards while layout positions grow
  // downwards. With position 10, extent 40 and a centred pivot, x becomes 10 + 20 = 30 and y
  // becomes -10 - 20 = -30.
  const float target = axis == 0 ? position + extent * pivot.x : -position - extent * (1 - pivot.y);
  float& component = axis == 0 ? anchored.x : anchored.y;
  if (component != target) {
    component = target;
    child.SetAnchoredPosition(anchored);
  }
}

// Writes the fields directly, so copying marks nothing dirty.
void LayoutGroup::CopyBaseTo(LayoutGroup& other) const {
  other.padding_ = padding_;
  other.childAlignment_ = childAlignment_;
}

// --- Horizontal and vertical ---------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
  spacing_ = spacing;
  MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on) {
  childControlWidth_ = on;
  MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on) {
  childControlHeight_ = on;
  MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on) {
  childForceExpandWidth_ = on;
  MarkDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on) {
  childForceExpandHeight_ = on;
  MarkDirty();
}

// A child whose size the group does not control counts with its current rect as both minimum and
// preferred, so the calculation never plans to shrink it. Force expand raises flexible to at least
// 1 and leaves larger values alone.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const Node& child, int axis) const {
  const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  LayoutSizes sizes;
  if (control) {
    sizes = GetLayoutSizes(child, axis);
  } else {
    const Rect rect = child.rect();
    sizes.min = sizes.preferred = axis == 0 ? rect.width : rect.height;
  }
  if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Calc(int axis) const {
  const float padding = axis == 0 ? padding_.horizontal() : padding_.vertical();
  LayoutSizes total{padding, padding, 0};
  // True when a column measures widths or a row measures heights. Children then lie side by side
  // in that direction, so the largest one decides instead of the sum.
  const bool acrossAxis = isVertical_ != (axis == 1);
  const auto children = LayoutChildren();
  for (const Node* child : children) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    if (acrossAxis) {
      total.min = std::max(total.min, sizes.min + padding);
      total.preferred = std::max(total.preferred, sizes.preferred + padding);
      total.flexible = std::max(total.flexible, sizes.flexible);
    } else {
      total.min += sizes.min + spacing_;
      // Two children preferring 50 and 30 with spacing 10 and padding 20 in total give 20 + 60 +
      // 40 = 120, and 110 once the trailing gap is taken off below.
      total.preferred += sizes.preferred + spacing_;
      total.flexible += sizes.flexible;
    }
  }
  // The loop adds a gap after every child, one more than there are gaps between them. An empty
  // group added none and must not subtract one.
  if (!acrossAxis && !children.empty()) {
    total.min -= spacing_;
    total.preferred -= spacing_;
  }
  total.preferred = std::max(total.preferred, total.min);
  return total;
}

// Across the axis each child is fitted by itself. Along the axis the children share the space:
// they grow together from minimum to preferred size, and only space beyond that is split by
// flexible weight.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  if (!node()) return;
  const Rect rect = node()->rect();
  const float size = axis == 0 ? rect.width : rect.height;
  const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
  const float alignment = AlignmentOnAxis(axis);
  const float padding = axis == 0 ? padding_.horizontal() : padding_.vertical();
  const bool acrossAxis = isVertical_ != (axis == 1);
  const auto children = LayoutChildren();

  if (acrossAxis) {
    const float inner = size - padding;
    for (Node* child : children) {
      const LayoutSizes sizes = ChildSizes(*child, axis);
      const float required = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
      const float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, &required);
      } else {
        const Rect childRect = child->rect();
        const float own = axis == 0 ? childRect.width : childRect.height;
        // The child keeps its own size and is aligned inside the slot planned for it: a slot of
        // 180 with a child of 60 and a fraction of 0.5 shifts it by 60.
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }

  const LayoutSizes total = Calc(axis);
  float position = axis == 0 ? padding_.left : padding_.top;
  float flexibleShare = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0) {
      // Alignment matters only when no child takes the surplus. The total already contains the
      // padding and StartOffset adds it again, so it is taken off here.
      position = StartOffset(axis, total.preferred - padding);
    } else {
      // With size 300, preferred total 200 and weights 1 and 3, the share is 100 / 4 = 25, so the
      // children gain 25 and 75.
      flexibleShare = surplus / total.flexible;
    }
  }
  float minToPreferred = 0;
  // Avoids a division by zero. If the totals are equal, each child's preferred size equals its
  // minimum, and the factor has no effect.
  if (total.min != total.preferred) {
    // With a minimum total of 100, a preferred total of 200 and size 150 the factor is 0.5, so
    // each child gets halfway to its preferred size. Below the minimum total it stays 0 and the
    // children overflow.
    minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  }
  for (Node* child : children) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    const float childSize =
        sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleShare;
    if (control) {
      SetChildAlongAxis(*child, axis, position, &childSize);
    } else {
      const Rect childRect = child->rect();
      const float own = axis == 0 ? childRect.width : childRect.height;
      SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment);
    }
    // Advances by the planned slot, not by the child's own size, so uncontrolled children stay in
    // step with the calculation.
    position += childSize + spacing_;
  }
}

// The direction is not copied; the constructor of the concrete class has already fixed it.
void HorizontalOrVerticalLayoutGroup::CopyTo(HorizontalOrVerticalLayoutGroup& other) const {
  CopyBaseTo(other);
  other.spacing_ = spacing_;
  other.childControlWidth_ = childControlWidth_;
  other.childControlHeight_ = childControlHeight_;
  other.childForceExpandWidth_ = childForceExpandWidth_;
  other.childForceExpandHeight_ = childForceExpandHeight_;
}

std::unique_ptr<Component> HorizontalLayoutGroup::Clone() const {
  auto copy = std::make_unique<HorizontalLayoutGroup>();
  CopyTo(*copy);
  return copy;
}

std::unique_ptr<Component> VerticalLayoutGroup::Clone() const {
  auto copy = std::make_unique<VerticalLayoutGroup>();
  CopyTo(*copy);
  return copy;
}

// --- Grid ----------------------------------------------------------------------------------------

void GridLayoutGroup::SetCellSize(Vec2 size) {
  cellSize_ = size;
  MarkDirty();
}
void GridLayoutGroup::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  MarkDirty();
}
void GridLayoutGroup::SetStartCorner(Corner corner) {
  startCorner_ = corner;
  MarkDirty();
}
void GridLayoutGroup::SetStartAxis(Axis axis) {
  startAxis_ = axis;
  MarkDirty();
}
void GridLayoutGroup::SetConstraint(Constraint constraint) {
  constraint_ = constraint;
  MarkDirty();
}
void GridLayoutGroup::SetConstraintCount(int count) {
  constraintCount_ = std::max(1, count);
  MarkDirty();
}

namespace {
// Division rounded up: 7 cells in lines of 3 need (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) {
  return b <= 0 ? 0 : (a + b - 1) / b;
}
}  // namespace

// How many cells fit across the padded rect along `axis` (at least 1).
int GridLayoutGroup::FittingCount(int axis) const {
  const Rect rect = node()->rect();
  const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
  const float gap = axis == 0 ? spacing_.x : spacing_.y;
  if (cell + gap <= 0) return std::numeric_limits<int>::max();
  const float inner = (axis == 0 ? rect.width - padding_.horizontal() : rect.height - padding_.vertical());
  // n cells need only n - 1 gaps, so one gap is added before dividing: 320 inside with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps float rounding from losing a
  // cell that fits exactly.
  return std::max(1, static_cast<int>(std::floor((inner + gap + 0.001f) / (cell + gap))));
}

// A flexible grid can wrap down to a single column, so its minimum is one cell wide.
float GridLayoutGroup::minWidth() const {
  const int n = static_cast<int>(LayoutChildren().size());
  int columns = 1;
  if (constraint_ == Constraint::FixedColumnCount) columns = constraintCount_;
  if (constraint_ == Constraint::FixedRowCount) columns = CeilDiv(n, constraintCount_);
  return padding_.horizontal() + std::max(0.0f, (cellSize_.x + spacing_.x) * columns - spacing_.x);
}

float GridLayoutGroup::preferredWidth() const {
  const int n = static_cast<int>(LayoutChildren().size());
  // Aims at a roughly square grid: 7 children give a root of about 2.65, so 3 columns.
  int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  if (constraint_ == Constraint::FixedColumnCount) columns = constraintCount_;
  if (constraint_ == Constraint::FixedRowCount) columns = CeilDiv(n, constraintCount_);
  // With no columns the formula yields minus one gap; the max turns that into 0 and leaves just
  // the padding.
  return padding_.horizontal() + std::max(0.0f, (cellSize_.x + spacing_.x) * columns - spacing_.x);
}

// Height cannot give way once the columns are known, so minimum and preferred are the same.
float GridLayoutGroup::minHeight() const {
  return preferredHeight();
}

float GridLayoutGroup::preferredHeight() const {
  const int n = static_cast<int>(LayoutChildren().size());
  int rows = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    rows = CeilDiv(n, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
  } else {
    // Uses the node's current width, so the answer is right only after the horizontal pass has set
    // it.
    rows = CeilDiv(n, FittingCount(0));
  }
  return padding_.vertical() + std::max(0.0f, (cellSize_.y + spacing_.y) * rows - spacing_.y);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  PlaceCells(0);
}
void GridLayoutGroup::SetLayoutVertical() {
  PlaceCells(1);
}

// Runs once per axis and works out the whole grid each time, so the vertical pass sees the width
// set before it.
void GridLayoutGroup::PlaceCells(int axis) {
  if (!node()) return;
  const auto children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;

  int columns = 1;
  int rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = constraintCount_;
    rows = CeilDiv(n, columns);
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
    columns = CeilDiv(n, rows);
  } else {
    columns = FittingCount(0);
    rows = FittingCount(1);
  }

  const bool fillRowsFirst = startAxis_ == Axis::Horizontal;
  const int perLine = std::max(1, fillRowsFirst ? columns : rows);
  int usedColumns = 0;
  int usedRows = 0;
  // The used counts cover only occupied lines, so alignment works on the real block of cells. Four
  // cells with 3 fixed columns, filled column by column, make 2 rows and occupy just 2 columns.
  if (fillRowsFirst) {
    usedColumns = std::clamp(columns, 1, n);
    usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
  } else {
    usedRows = std::clamp(rows, 1, n);
    usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
  }
  // Flexible grids may overflow downwards (or sideways) when the rect is too small.
  if (constraint_ == Constraint::Flexible) {
    // If 2 rows fit but 7 cells at 3 per line need 3, all 3 count towards the block's size.
    if (fillRowsFirst)
      usedRows = CeilDiv(n, perLine);
    else
      usedColumns = CeilDiv(n, perLine);
  }

  const float required = axis == 0 ? usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x
                                   : usedRows * cellSize_.y + (usedRows - 1) * spacing_.y;
  const float start = StartOffset(axis, required);
  const bool flipX = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
  const bool flipY = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int column = fillRowsFirst ? i % perLine : i / perLine;
    int row = fillRowsFirst ? i / perLine : i % perLine;
    // Mirrors within the used cells, so an incomplete last line starts at the chosen corner. With
    // 3 columns, cell 3 falls in column 0 and moves to column 2.
    if (flipX) column = usedColumns - 1 - column;
    if (flipY) row = usedRows - 1 - row;
    if (axis == 0) {
      // The cell size is always imposed; sizes set on a child's LayoutElement play no part in a
      // grid.
      SetChildAlongAxis(*children[i], 0, start + (cellSize_.x + spacing_.x) * column, &cellSize_.x);
    } else {
      SetChildAlongAxis(*children[i], 1, start + (cellSize_.y + spacing_.y) * row, &cellSize_.y);
    }
  }
}

std::unique_ptr<Component> GridLayoutGroup::Clone() const {
  auto copy = std::make_unique<GridLayoutGroup>();
  CopyBaseTo(*copy);
  copy->cellSize_ = cellSize_;
  copy->spacing_ = spacing_;
  copy->startCorner_ = startCorner_;
  copy->startAxis_ = startAxis_;
  copy->constraint_ = constraint_;
  copy->constraintCount_ = constraintCount_;
  return copy;
}

}  // namespace platform
