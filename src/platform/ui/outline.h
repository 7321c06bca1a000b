// Text effects: a Shadow draws the text once more behind it, offset and in its own colour; an
// Outline draws four offset copies (left, right, up, down) so the letters get a rim. Put either
// on a node with a Text.
#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace platform {

class Shadow : public Component {
 public:
  Color effectColor() const { return effectColor_; }
  void SetEffectColor(Color color);
  // Offset in the node's local units (y up: a shadow below the text has a negative y).
  Vec2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vec2 distance);
  // The effect fades with the text's own alpha.
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool on);

  // Offsets of the copies to draw behind the text.
  virtual int copyCount() const { return 1; }
  virtual Vec2 copyOffset(int /*index*/) const { return effectDistance_; }

  std::unique_ptr<Component> Clone() const override;

 protected:
  void CopyTo(Shadow& other) const;
  Color effectColor_{0, 0, 0, 0.5f};
  Vec2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

class Outline : public Shadow {
 public:
  int copyCount() const override { return 4; }
  Vec2 copyOffset(int index) const override;
  std::unique_ptr<Component> Clone() const override;
};

}  // namespace platform
