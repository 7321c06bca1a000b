// Layout factories for the scene's own components: Image, CanvasGroup, CanvasScaler, RectMask
// (also under the name "Mask") and Canvas.
#include "platform/layout/layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"

namespace platform {
namespace {

bool MakeImage(Node& node, const nlohmann::json& desc, const LayoutContext& ctx) {
  auto* image = node.AddComponent<Image>();
  std::string sprite;
  if (ctx.ReadString(desc, "sprite", sprite) && !sprite.empty())
    image->SetSprite(ctx.ResolveSprite("sprite", sprite));
  Color color = image->color();
  ctx.ReadColor(desc, "color", color);
  ctx.ReadFloat(desc, "alpha", color.a);
  image->SetColor(color);
  bool flag = false;
  if (ctx.ReadBool(desc, "raycastTarget", flag)) image->SetRaycastTarget(flag);
  int index = 0;
  if (ctx.ReadEnum(desc, "imageType", {"Simple", "Sliced", "Tiled", "Filled"}, index)) {
    image->SetType(static_cast<Image::Type>(index));
  }
  if (ctx.ReadEnum(desc, "fillMethod", {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"},
                   index)) {
    image->SetFillMethod(static_cast<Image::FillMethod>(index));
  }
  if (ctx.ReadInt(desc, "fillOrigin", index)) {
    if (index < 0 || index > 3) {
      ctx.Error("fillOrigin", "expected 0 to 3");
    } else {
      image->SetFillOrigin(index);
    }
  }
  float amount = 1;
  if (ctx.ReadFloat(desc, "fillAmount", amount)) image->SetFillAmount(amount);
  if (ctx.ReadBool(desc, "fillClockwise", flag)) image->SetFillClockwise(flag);
  if (ctx.ReadBool(desc, "preserveAspect", flag)) image->SetPreserveAspect(flag);
  float border[4];
  if (ctx.ReadFloats(desc, "border", border, 4))
    image->SetSliceBorder(border[0], border[1], border[2], border[3]);
  if (ctx.ReadBool(desc, "nativeSize", flag) && flag) image->SetNativeSize();
  return true;
}

bool MakeCanvasGroup(Node& node, const nlohmann::json& desc, const LayoutContext& ctx) {
  auto* group = node.AddComponent<CanvasGroup>();
  float alpha = 1;
  if (ctx.ReadFloat(desc, "alpha", alpha)) group->SetAlpha(alpha);
  bool flag = true;
  if (ctx.ReadBool(desc, "interactable", flag)) group->SetInteractable(flag);
  if (ctx.ReadBool(desc, "blocksRaycasts", flag)) group->SetBlocksRaycasts(flag);
  if (ctx.ReadBool(desc, "ignoreParentGroups", flag)) group->SetIgnoreParentGroups(flag);
  return true;
}

bool MakeCanvasScaler(Node& node, const nlohmann::json& desc, const LayoutContext& ctx) {
  auto* scaler = node.AddComponent<CanvasScaler>();
  int mode = 0;
  if (ctx.ReadEnum(desc, "uiScaleMode", {"ConstantPixelSize", "ScaleWithScreenSize"}, mode)) {
    scaler->SetUiScaleMode(static_cast<CanvasScaler::ScaleMode>(mode));
  }
  Vec2 reference;
  if (ctx.ReadVec2(desc, "referenceResolution", reference)) {
    if (reference.x <= 0 || reference.y <= 0) {
      ctx.Error("referenceResolution", "expected two positive numbers");
    } else {
      scaler->SetReferenceResolution(reference);
    }
  }
  if (ctx.ReadEnum(desc, "screenMatchMode", {"MatchWidthOrHeight", "Expand", "Shrink"}, mode)) {
    scaler->SetScreenMatchMode(static_cast<CanvasScaler::ScreenMatchMode>(mode));
  }
  float value = 0;
  if (ctx.ReadFloat(desc, "matchWidthOrHeight", value)) scaler->SetMatchWidthOrHeight(value);
  if (ctx.ReadFloat(desc, "scaleFactor", value)) {
    if (value <= 0) {
      ctx.Error("scaleFactor", "expected a positive number");
    } else {
      scaler->SetConstantScaleFactor(value);
    }
  }
  return true;
}

bool MakeRectMask(Node& node, const nlohmann::json& desc, const LayoutContext& ctx) {
  auto* mask = node.AddComponent<RectMask>();
  bool show = true;
  if (ctx.ReadBool(desc, "showMaskGraphic", show)) mask->SetShowMaskGraphic(show);
  return true;
}

bool MakeCanvas(Node& node, const nlohmann::json&, const LayoutContext&) {
  node.AddComponent<Canvas>();
  return true;
}

}  // namespace

void RegisterSceneComponents() {
  LayoutRegistry::Register("Image", MakeImage);
  LayoutRegistry::Register("CanvasGroup", MakeCanvasGroup);
  LayoutRegistry::Register("CanvasScaler", MakeCanvasScaler);
  LayoutRegistry::Register("RectMask", MakeRectMask);
  LayoutRegistry::Register("Mask", MakeRectMask);
  LayoutRegistry::Register("Canvas", MakeCanvas);
}

}  // namespace platform
