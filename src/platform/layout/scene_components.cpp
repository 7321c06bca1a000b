// Layout factories for the scene's own components: Image, CanvasGroup, CanvasScaler, RectMask
// (also under the name "Mask") and Canvas.
#include <array>
#include <optional>
#include <string>

#include "platform/layout/component_recipe.h"
#include "platform/layout/layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"

namespace platform {
namespace {

// Members are read now, and each one found adds a step that runs for every node built. Steps must
// capture values and use the context passed to them: the ctx here is local to PrepareComponent and
// carries no list for deferred actions.
LayoutComponentApplier PrepareImage(const nlohmann::json& desc, const LayoutContext& ctx) {
  ComponentRecipe<Image> recipe;
  std::string sprite;
  // An empty string counts as absent. The name is kept and the sprite looked up on each
  // instantiation, not once per template.
  if (ctx.ReadString(desc, "sprite", sprite) && !sprite.empty()) {
    recipe.Then([sprite](Image& image, const LayoutContext& at) {
      image.SetSprite(at.ResolveSprite("sprite", sprite));
    });
  }
  std::optional<Color> color;
  // The optional separates a missing member from one that was given, which the step below needs.
  if (Color read; ctx.ReadColor(desc, "color", read)) color = read;
  std::optional<float> alpha;
  if (float read; ctx.ReadFloat(desc, "alpha", read)) alpha = read;
  // Colour and alpha share one step because they meet in one value. With color FF0000 and alpha
  // 0.5 the image turns red at alpha 0.5; with alpha alone it keeps its own red, green and blue.
  // With neither, its colour is set back unchanged.
  recipe.Then([color, alpha](Image& image, const LayoutContext&) {
    Color c = color.value_or(image.color());
    if (alpha) c.a = *alpha;
    image.SetColor(c);
  });
  bool flag = false;
  if (ctx.ReadBool(desc, "raycastTarget", flag))
    recipe.Then([flag](Image& image, const LayoutContext&) { image.SetRaycastTarget(flag); });
  // Reused by the next three reads. Each step captures its own copy, so a later read does not
  // alter an earlier step.
  int index = 0;
  // The index in the list is cast to the enum, so the names must stand in the order of
  // Image::Type: "Sliced" gives 1.
  if (ctx.ReadEnum(desc, "imageType", {"Simple", "Sliced", "Tiled", "Filled"}, index)) {
    recipe.Then(
        [index](Image& image, const LayoutContext&) { image.SetType(static_cast<Image::Type>(index)); });
  }
  if (ctx.ReadEnum(desc, "fillMethod", {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"},
                   index)) {
    recipe.Then([index](Image& image, const LayoutContext&) {
      image.SetFillMethod(static_cast<Image::FillMethod>(index));
    });
  }
  if (ctx.ReadInt(desc, "fillOrigin", index)) {
    // An index outside 0 to 3 is reported while preparing and adds no step, so the image keeps its
    // own origin.
    if (index < 0 || index > 3) {
      ctx.Error("fillOrigin", "expected 0 to 3");
    } else {
      recipe.Then([index](Image& image, const LayoutContext&) { image.SetFillOrigin(index); });
    }
  }
  // The initial value is only a place to read into; when the member is absent it is not applied.
  float amount = 1;
  if (ctx.ReadFloat(desc, "fillAmount", amount))
    recipe.Then([amount](Image& image, const LayoutContext&) { image.SetFillAmount(amount); });
  bool clockwise = false;
  if (ctx.ReadBool(desc, "fillClockwise", clockwise))
    recipe.Then([clockwise](Image& image, const LayoutContext&) { image.SetFillClockwise(clockwise); });
  bool preserve = false;
  if (ctx.ReadBool(desc, "preserveAspect", preserve))
    recipe.Then([preserve](Image& image, const LayoutContext&) { image.SetPreserveAspect(preserve); });
  // The four numbers are passed on in the order they have in the file.
  std::array<float, 4> border{};
  if (ctx.ReadFloats(desc, "border", border.data(), 4)) {
    recipe.Then([border](Image& image, const LayoutContext&) {
      image.SetSliceBorder(border[0], border[1], border[2], border[3]);
    });
  }
  bool native = false;
  // false does the same as leaving the member out. The step is added after the sprite step and
  // should stay behind it.
  if (ctx.ReadBool(desc, "nativeSize", native) && native)
    recipe.Then([](Image& image, const LayoutContext&) { image.SetNativeSize(); });
  // Gives up the recipe, so every step has to be added before this.
  return std::move(recipe).Applier();
}

// Each member is optional on its own. The initial values here never reach the group; an absent
// member leaves the group's own setting.
LayoutComponentApplier PrepareCanvasGroup(const nlohmann::json& desc, const LayoutContext& ctx) {
  ComponentRecipe<CanvasGroup> recipe;
  float alpha = 1;
  if (ctx.ReadFloat(desc, "alpha", alpha))
    recipe.Then([alpha](CanvasGroup& group, const LayoutContext&) { group.SetAlpha(alpha); });
  bool interactable = true;
  if (ctx.ReadBool(desc, "interactable", interactable))
    recipe.Then(
        [interactable](CanvasGroup& group, const LayoutContext&) { group.SetInteractable(interactable); });
  bool blocks = true;
  if (ctx.ReadBool(desc, "blocksRaycasts", blocks))
    recipe.Then([blocks](CanvasGroup& group, const LayoutContext&) { group.SetBlocksRaycasts(blocks); });
  bool ignore = true;
  if (ctx.ReadBool(desc, "ignoreParentGroups", ignore))
    recipe.Then([ignore](CanvasGroup& group, const LayoutContext&) { group.SetIgnoreParentGroups(ignore); });
  return std::move(recipe).Applier();
}

// Numbers that make no sense are reported while the template is prepared, not again for every node
// built from it.
LayoutComponentApplier PrepareCanvasScaler(const nlohmann::json& desc, const LayoutContext& ctx) {
  ComponentRecipe<CanvasScaler> recipe;
  int mode = 0;
  // Cast to ScaleMode by position, so "ScaleWithScreenSize" is 1; the list and the enum must
  // change together.
  if (ctx.ReadEnum(desc, "uiScaleMode", {"ConstantPixelSize", "ScaleWithScreenSize"}, mode)) {
    recipe.Then([mode](CanvasScaler& scaler, const LayoutContext&) {
      scaler.SetUiScaleMode(static_cast<CanvasScaler::ScaleMode>(mode));
    });
  }
  Vec2 reference;
  if (ctx.ReadVec2(desc, "referenceResolution", reference)) {
    // Both sides must be above zero: 1920 by 0 is refused as a whole, and the scaler keeps its own
    // resolution.
    if (reference.x <= 0 || reference.y <= 0) {
      ctx.Error("referenceResolution", "expected two positive numbers");
    } else {
      recipe.Then([reference](CanvasScaler& scaler, const LayoutContext&) {
        scaler.SetReferenceResolution(reference);
      });
    }
  }
  int match = 0;
  // Also cast by position, to ScreenMatchMode.
  if (ctx.ReadEnum(desc, "screenMatchMode", {"MatchWidthOrHeight", "Expand", "Shrink"}, match)) {
    recipe.Then([match](CanvasScaler& scaler, const LayoutContext&) {
      scaler.SetScreenMatchMode(static_cast<CanvasScaler::ScreenMatchMode>(match));
    });
  }
  float weight = 0;
  if (ctx.ReadFloat(desc, "matchWidthOrHeight", weight))
    recipe.Then(
        [weight](CanvasScaler& scaler, const LayoutContext&) { scaler.SetMatchWidthOrHeight(weight); });
  float factor = 0;
  if (ctx.ReadFloat(desc, "scaleFactor", factor)) {
    // Zero is refused too; 0.5 passes.
    if (factor <= 0) {
      ctx.Error("scaleFactor", "expected a positive number");
    } else {
      recipe.Then(
          [factor](CanvasScaler& scaler, const LayoutContext&) { scaler.SetConstantScaleFactor(factor); });
    }
  }
  return std::move(recipe).Applier();
}

// Serves both names under which the mask is registered.
LayoutComponentApplier PrepareRectMask(const nlohmann::json& desc, const LayoutContext& ctx) {
  ComponentRecipe<RectMask> recipe;
  bool show = true;
  if (ctx.ReadBool(desc, "showMaskGraphic", show))
    recipe.Then([show](RectMask& mask, const LayoutContext&) { mask.SetShowMaskGraphic(show); });
  return std::move(recipe).Applier();
}

// Reads no members of its own. "enabled" still works, since PrepareComponent handles it for every
// type.
LayoutComponentApplier PrepareCanvas(const nlohmann::json&, const LayoutContext&) {
  return ComponentRecipe<Canvas>().Applier();
}

}  // namespace

// Runs inside EnsureBuiltins, whose flag makes the nested call in RegisterPrepared return at once
// instead of recursing.
void RegisterSceneComponents() {
  LayoutRegistry::RegisterPrepared("Image", PrepareImage);
  LayoutRegistry::RegisterPrepared("CanvasGroup", PrepareCanvasGroup);
  LayoutRegistry::RegisterPrepared("CanvasScaler", PrepareCanvasScaler);
  LayoutRegistry::RegisterPrepared("RectMask", PrepareRectMask);
  // A separate entry with the same preparer, so replacing "Mask" later leaves "RectMask" as it is.
  LayoutRegistry::RegisterPrepared("Mask", PrepareRectMask);
  LayoutRegistry::RegisterPrepared("Canvas", PrepareCanvas);
}

}  // namespace platform
