// Sizes its own node to the minimum or preferred size of what the node holds (a layout group's
// children, a text), per axis. The usual use: a scroll view's content grows with its items.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/layout_rebuilder.h"

namespace platform {

class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return horizontalFit_; }
  FitMode verticalFit() const { return verticalFit_; }
  void SetHorizontalFit(FitMode mode);
  void SetVerticalFit(FitMode mode);

  Node* controlledNode() const override { return node(); }
  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnRectChanged() override;
  void OnChildrenChanged() override;
  void OnLayout() override;

 private:
  void Fit(int axis);
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace platform
