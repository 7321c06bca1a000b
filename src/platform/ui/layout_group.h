// Layout groups place the active children of their node: in a row (HorizontalLayoutGroup), in a
// column (VerticalLayoutGroup) or in a grid of equal cells (GridLayoutGroup), inside the node's
// rect less its padding. Children are anchored to the top-left corner of the node. A group also
// reports the size its children need, which a ContentSizeFitter on the same node uses (scroll
// view contents grow with their items). Children with LayoutElement.ignoreLayout are left alone.
#pragma once

#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/text_anchor.h"

namespace platform {

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  constexpr float horizontal() const { return left + right; }
  constexpr float vertical() const { return top + bottom; }
  bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  const Padding& padding() const { return padding_; }
  void SetPadding(Padding padding);
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment);

  // Rebuild on the next layout step.
  void MarkDirty();

  Node* controlledNode() const override { return node(); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override;
  void OnChildrenChanged() override;
  void OnLayout() override;

  std::vector<Node*> LayoutChildren() const;
  // Offset from the padded start (left or top) for content of `requiredSpace` along `axis`.
  float StartOffset(int axis, float requiredSpace) const;
  float AlignmentOnAxis(int axis) const;
  // Places `child` along `axis` at `position` from the node's left (axis 0) or top (axis 1)
  // edge, sizing it to `size` when given.
  static void SetChildAlongAxis(Node& child, int axis, float position, const float* size = nullptr);
  void CopyBaseTo(LayoutGroup& other) const;

  Padding padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  // The group sets the children's sizes from their layout sizes (otherwise it only moves them).
  bool childControlWidth() const { return childControlWidth_; }
  bool childControlHeight() const { return childControlHeight_; }
  void SetChildControlWidth(bool on);
  void SetChildControlHeight(bool on);
  // Spare space goes to the children (as if each were at least flexible 1).
  bool childForceExpandWidth() const { return childForceExpandWidth_; }
  bool childForceExpandHeight() const { return childForceExpandHeight_; }
  void SetChildForceExpandWidth(bool on);
  void SetChildForceExpandHeight(bool on);

  float minWidth() const override { return Calc(0).min; }
  float preferredWidth() const override { return Calc(0).preferred; }
  float flexibleWidth() const override { return Calc(0).flexible; }
  float minHeight() const override { return Calc(1).min; }
  float preferredHeight() const override { return Calc(1).preferred; }
  float flexibleHeight() const override { return Calc(1).flexible; }

  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : isVertical_(isVertical) {}
  void CopyTo(HorizontalOrVerticalLayoutGroup& other) const;

 private:
  LayoutSizes ChildSizes(const Node& child, int axis) const;
  LayoutSizes Calc(int axis) const;
  void SetChildrenAlongAxis(int axis);

  bool isVertical_;
  float spacing_ = 0;
  bool childControlWidth_ = false;
  bool childControlHeight_ = false;
  bool childForceExpandWidth_ = true;
  bool childForceExpandHeight_ = true;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  std::unique_ptr<Component> Clone() const override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  std::unique_ptr<Component> Clone() const override;
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };  // Which way cells fill first.
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size);
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner);
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis);
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint constraint);
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count);  // At least 1.

  float minWidth() const override;
  float preferredWidth() const override;
  float minHeight() const override;
  float preferredHeight() const override;

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  std::unique_ptr<Component> Clone() const override;

 private:
  void PlaceCells(int axis);
  int FittingCount(int axis) const;

  Vec2 cellSize_{100, 100};
  Vec2 spacing_;
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace platform
