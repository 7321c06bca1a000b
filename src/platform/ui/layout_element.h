// Layout sizes. Anything a layout group or a content size fitter can size reports a minimum,
// a preferred and a flexible size per axis (texts, layout groups). The LayoutElement component
// overrides them for its node or takes the node out of its parent's layout.
#pragma once

#include "platform/scene/component.h"

namespace platform {

class Node;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const { return 0; }
  virtual float flexibleWidth() const { return 0; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const { return 0; }
  virtual float flexibleHeight() const { return 0; }
};

class LayoutElement : public Component {
 public:
  // Negative: not set (the node's other layout sources decide).
  float minWidth() const { return minWidth_; }
  float minHeight() const { return minHeight_; }
  float preferredWidth() const { return preferredWidth_; }
  float preferredHeight() const { return preferredHeight_; }
  float flexibleWidth() const { return flexibleWidth_; }
  float flexibleHeight() const { return flexibleHeight_; }
  void SetMinWidth(float v);
  void SetMinHeight(float v);
  void SetPreferredWidth(float v);
  void SetPreferredHeight(float v);
  void SetFlexibleWidth(float v);
  void SetFlexibleHeight(float v);

  // The parent's layout group skips this node and leaves its rect alone.
  bool ignoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool on);

  std::unique_ptr<Component> Clone() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  bool ignoreLayout_ = false;
};

// The sizes of a node along one axis (0 = horizontal, 1 = vertical) as its layout sources say:
// a LayoutElement's set values win over everything else; otherwise the largest value any
// ILayoutElement component reports; a node with none reports zeros.
struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};
LayoutSizes GetLayoutSizes(const Node& node, int axis);
// Whether the node takes part in its parent's layout (active and not ignoring layout).
bool TakesPartInLayout(const Node& node);

}  // namespace platform
