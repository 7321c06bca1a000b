// Draws a sprite (or a plain colour when there is none) into its node's rect, tinted by its
// colour. Filled images show only part of the sprite (progress bars, radial timers).
#pragma once

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace platform {

struct ImageUv;
class ImageEmitter;

class Image : public Graphic {
 public:
  // Tiled repeats the sprite at its native size from the bottom-left corner.
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top,
  // 3 left (where the wipe starts). Radial180 (hinge at the middle of an edge): 0 bottom, 1 left,
  // 2 top, 3 right. Radial90 (hinge at a corner): 0 bottom-left, 1 top-left, 2 top-right,
  // 3 bottom-right.
  using FillOrigin = int;

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);  // Null shows the plain colour (or nothing if alpha is 0).

  Type type() const { return type_; }
  void SetType(Type type);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // Clamped to 0..1.
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on);
  // Border in sprite pixels for Sliced: left, bottom, right, top.
  void SetSliceBorder(float left, float bottom, float right, float top);

  // Sizes the node to the sprite's pixel size (the full, untrimmed size of a trimmed sprite).
  void SetNativeSize();

  // Where a Simple or Filled image draws inside `nodeRect`: preserve-aspect fitting, then a
  // trimmed sprite's pixels at their place in the full canvas scaled to the rect.
  Rect DrawnRect(const Rect& nodeRect) const;

  void Populate(DrawContext& context) override;
  bool HitTest(Vec2 world) const override;
  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;

 private:
  void PopulateSliced(ImageEmitter& emit, const Rect& area, const ImageUv& uv) const;
  void PopulateFilled(ImageEmitter& emit, const Rect& area, const ImageUv& uv) const;
  void PopulateTiled(ImageEmitter& emit, const Rect& area, const ImageUv& uv) const;

  SpritePtr sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  float border_[4] = {0, 0, 0, 0};
};

}  // namespace platform
