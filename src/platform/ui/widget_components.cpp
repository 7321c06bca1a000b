// Layout file factories for the widgets. Member names are the camelCase property names
// ("fontSize", "minValue", "childControlWidth"); node references are paths relative to the
// widget's node, checked once the whole layout exists so that a wrong path is reported with its
// file and JSON path instead of silently doing nothing.
#include <string>
#include <vector>

#include "platform/layout/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/outline.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/widget_paths.h"

namespace platform {
namespace {

// ReadEnum yields the position of the name in this list, and the callers cast it straight to
// TextAnchor, so the order must stay that of the enum. "MiddleCenter", for example, gives 4.
const std::vector<std::string_view> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "LowerLeft",  "LowerCenter",  "LowerRight"};

// Reads a node path member and reports, after instantiation, a path that names no node.
bool ReadPath(const nlohmann::json& spec, const char* member, Node& node, const LayoutContext& context,
              std::string& out) {
  // True means that the member was read, not that the node exists. The caller stores the path at
  // once, while the check below waits for the widget's children to be built.
  if (!context.ReadString(spec, member, out)) return false;
  Node* owner = &node;
  // The callback runs after this function and its caller have returned, and callers reuse the
  // string behind `out` for their next path, so the lambda needs copies of its own.
  const std::string path = out;
  const LayoutContext where = context;
  const std::string name = member;
  context.AfterInstantiate([owner, path, where, name] {
    // An empty path or "." resolves to the owner itself and therefore passes. A wrong path is only
    // reported here; the setting already made on the widget stays as it is.
    if (!ResolveRelativePath(owner, path)) where.Error(name, "no node at \"" + path + "\"");
  });
  return true;
}

// The setter runs only when the member was read, so a layout that omits it keeps the widget's own
// default. The factories below follow the same pattern, and the initial values of their locals are
// mere placeholders.
void ReadInteractable(Selectable& widget, const nlohmann::json& spec, const LayoutContext& context) {
  bool on = true;
  if (context.ReadBool(spec, "interactable", on)) widget.SetInteractable(on);
}

// Several members feed the same property here, so the order of the reads decides which one wins.
bool MakeText(Node& node, const nlohmann::json& spec, const LayoutContext& context) {
  auto* text = node.AddComponent<Text>();
  std::string value;
  if (context.ReadString(spec, "text", value)) text->SetText(value);
  int textId = 0;
  if (context.ReadInt(spec, "textId", textId)) {
    // textId comes after the literal "text" and replaces it, but only when it resolves to
    // something. With both given, the literal remains as the fallback for an id that yields an
    // empty string.
    std::string resolved = context.ResolveText(textId);
    if (!resolved.empty()) text->SetText(std::move(resolved));
  }
  int size = 0;
  if (context.ReadInt(spec, "fontSize", size)) {
    // Zero and negative sizes are reported and not applied, so the component keeps the size it
    // had.
    if (size > 0) {
      text->SetFontSize(size);
    } else {
      context.Error("fontSize", "must be positive");
    }
  }
  Color color;
  if (context.ReadColor(spec, "color", color)) text->SetColor(color);
  float alpha = 1;
  if (context.ReadFloat(spec, "alpha", alpha)) text->SetAlpha(alpha);
  int anchor = 0;
  if (context.ReadEnum(spec, "alignment", kAnchorNames, anchor))
    text->SetAlignment(static_cast<TextAnchor>(anchor));
  bool flag = false;
  if (context.ReadBool(spec, "wrap", flag)) text->SetWrap(flag);
  if (context.ReadBool(spec, "truncate", flag)) text->SetTruncate(flag);
  // Writes the same setting as "truncate" above and runs later, so it wins when both are present:
  // "truncate": true with "verticalOverflow": "Overflow" ends up not truncating.
  int overflow = 0;
  if (context.ReadEnum(spec, "verticalOverflow", {"Overflow", "Truncate"}, overflow))
    text->SetTruncate(overflow == 1);
  float spacing = 1;
  if (context.ReadFloat(spec, "lineSpacing", spacing)) text->SetLineSpacing(spacing);
  bool bestFit = false;
  // Starts from the component's own minimum, so that "bestFit" without "minFontSize" passes that
  // value back unchanged. A "minFontSize" takes effect only together with "bestFit", because one
  // setter takes both.
  int minSize = text->minFontSize();
  context.ReadInt(spec, "minFontSize", minSize);
  if (context.ReadBool(spec, "bestFit", bestFit)) text->SetBestFit(bestFit, minSize);
  if (context.ReadBool(spec, "raycastTarget", flag)) text->SetRaycastTarget(flag);
  return true;
}

// Shared by Shadow and Outline. Another effect type can use it if it has the same three setters;
// the type is picked where the factory is registered.
template <class Effect>
bool MakeEffect(Node& node, const nlohmann::json& spec, const LayoutContext& context) {
  auto* effect = node.AddComponent<Effect>();
  Color color;
  if (context.ReadColor(spec, "effectColor", color)) effect->SetEffectColor(color);
  Vec2 distance;
  if (context.ReadVec2(spec, "effectDistance", distance)) effect->SetEffectDistance(distance);
  bool flag = true;
  if (context.ReadBool(spec, "useGraphicAlpha", flag)) effect->SetUseGraphicAlpha(flag);
  return true;
}

// A layout sets only whether the button reacts. What a click does is attached in code through
// onClick, as ContactItem does.
bool MakeButton(Node& node, const nlohmann::json& spec, const LayoutContext& context) {
  ReadInteractable(*node.AddComponent<Button>(), spec, context);
  return true;
}

bool MakeToggle(Node& node, const nlohmann::json& spec, const LayoutContext& context) {
  auto* toggle = node.AddComponent<Toggle>();
  ReadInteractable(*toggle, spec, context);
  bool on = true;
  // Uses the silent setter, so that building a layout does not run onValueChanged as if the user
  // had tapped.
  if (context.ReadBool(spec, "isOn", on)) toggle->SetIsOnWithoutNotify(on);
  std::string path;
  if (ReadPath(spec, "graphic", node, context, path)) toggle->SetGraphicPath(path);
  if (ReadPath(spec, "group", node, context, path)) toggle->SetGroupPath(path);
  // Join the group and show the check mark before the first frame.
  context.AfterInstantiate([toggle] {
    // Sets the value it already has on purpose: when the factory ran, the nodes named by "graphic"
    // and "group" might not have existed, and now their paths can be resolved.
    toggle->SetIsOnWithoutNotify(toggle->isOn());
    // Comes after the toggle's own state is applied, so that the group judges the final value. It
    // runs once for each toggle that has a group; a call that finds exactly one toggle on changes
    // nothing.
    if (ToggleGroup* group = toggle->group()) group->EnsureValidState();
  });
  return true;
}

// Membership is not listed here: each toggle names its group through its "group" path, and the
// group gathers them later.
bool MakeToggleGroup(Node& node, const nlohmann::json& spec, const LayoutContext& context) {
  auto* group = node.AddComponent<ToggleGroup>();
  bool on = false;
  if (context.ReadBool(spec, "allowSwitchOff", on)) group->SetAllowSwitchOff(on);
  return true;
}

// Limits go in first, then the value, then the paths of the parts that display it.
bool MakeSlider(Node& node, const nlohmann::json& spec, const LayoutContext& context) {
  auto* slider = node.AddComponent<Slider>();
  ReadInteractable(*slider, spec, context);
  int direction = 0;
  // The position in the list becomes the Slider::Direction value, so the names must keep the order
  // of the enum; "BottomToTop" gives 2.
  if (context.ReadEnum(spec, "direction", {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"},
                       direction)) {
    slider->SetDirection(static_cast<Slider::Direction>(direction));
  }
  float value = 0;
  if (context.ReadFloat(spec, "minValue", value)) slider->SetMinValue(value);
  if (context.ReadFloat(spec, "maxValue", value)) slider->SetMaxValue(value);
  bool whole = false;
  // Has to precede "value", as do the two limits, so that the slider already has its final range
  // and rounding mode when the value arrives.
  if (context.ReadBool(spec, "wholeNumbers", whole)) slider->SetWholeNumbers(whole);
  if (context.ReadFloat(spec, "value", value)) slider->SetValueWithoutNotify(value);
  std::string path;
  if (ReadPath(spec, "fillRect", node, context, path)) slider->SetFillRectPath(path);
  if (ReadPath(spec, "handleRect", node, context, path)) slider->SetHandleRectPath(path);
  // Applies the current value once more after the whole layout is built, since the fill and handle
  // may be children that did not exist when the value was first set.
  context.AfterInstantiate([slider] { slider->SetValueWithoutNotify(slider->value()); });
  return true;
}

// Text is set twice, once from the file and once after the layout is built, both times without
// notifying listeners.
bool MakeInputField(Node& node, const nlohmann::json& spec, const LayoutContext& context) {
  auto* field = node.AddComponent<InputField>();
  ReadInteractable(*field, spec, context);
  int limit = 0;
  if (context.ReadInt(spec, "characterLimit", limit)) field->SetCharacterLimit(limit);
  int lineType = 0;
  if (context.ReadEnum(spec, "lineType", {"SingleLine", "MultiLineSubmit", "MultiLineNewline"}, lineType)) {
    field->SetLineType(static_cast<InputField::LineType>(lineType));
  }
  // One string serves both paths and the text. That works because ReadPath copies what its
  // callback needs and each setter is called before the next read.
  std::string value;
  if (ReadPath(spec, "textComponent", node, context, value)) field->SetTextComponentPath(value);
  if (ReadPath(spec, "placeholder", node, context, value)) field->SetPlaceholderPath(value);
  if (context.ReadString(spec, "text", value)) field->SetTextWithoutNotify(value);
  // The node named by "textComponent" may be created after this factory returns, so the stored
  // text is handed over again once it can be found.
  context.AfterInstantiate([field] { field->SetTextWithoutNotify(field->text()); });
  return true;
}

// Content and viewport are stored as paths, because the nodes they name are often children that
// are built later.
bool MakeScrollRect(Node& node, const nlohmann::json& spec, const LayoutContext& context) {
  auto* scroll = node.AddComponent<ScrollRect>();
  std::string path;
  if (ReadPath(spec, "content", node, context, path)) scroll->SetContentPath(path);
  if (ReadPath(spec, "viewport", node, context, path)) scroll->SetViewportPath(path);
  // Shared by the three switches below. Each setter depends on its own read, so the value of one
  // member does not carry over to a member that is absent.
  bool flag = true;
  if (context.ReadBool(spec, "horizontal", flag)) scroll->SetHorizontal(flag);
  if (context.ReadBool(spec, "vertical", flag)) scroll->SetVertical(flag);
  if (context.ReadBool(spec, "inertia", flag)) scroll->SetInertia(flag);
  int movement = 0;
  // The list must follow the order of ScrollRect::MovementType; "Clamped" gives 2.
  if (context.ReadEnum(spec, "movementType", {"Unrestricted", "Elastic", "Clamped"}, movement)) {
    scroll->SetMovementType(static_cast<ScrollRect::MovementType>(movement));
  }
  float value = 0;
  if (context.ReadFloat(spec, "elasticity", value)) scroll->SetElasticity(value);
  if (context.ReadFloat(spec, "decelerationRate", value)) scroll->SetDecelerationRate(value);
  if (context.ReadFloat(spec, "scrollSensitivity", value)) scroll->SetScrollSensitivity(value);
  return true;
}

// Reads what the linear and grid groups have in common. Both factories call it before their own
// members.
void ReadGroupBase(LayoutGroup& group, const nlohmann::json& spec, const LayoutContext& context) {
  float padding[4] = {0, 0, 0, 0};
  // Padding is replaced as a whole or not at all. The numbers are passed in file order, so [1, 2,
  // 3, 4] reaches SetPadding as {1, 2, 3, 4}.
  if (context.ReadFloats(spec, "padding", padding, 4)) {
    group.SetPadding({padding[0], padding[1], padding[2], padding[3]});
  }
  int anchor = 0;
  if (context.ReadEnum(spec, "childAlignment", kAnchorNames, anchor)) {
    group.SetChildAlignment(static_cast<TextAnchor>(anchor));
  }
}

// Serves the horizontal and the vertical group, whose members have the same names. Spacing is a
// single number here, while the grid also takes a pair.
template <class Group>
bool MakeLinearGroup(Node& node, const nlohmann::json& spec, const LayoutContext& context) {
  auto* group = node.AddComponent<Group>();
  ReadGroupBase(*group, spec, context);
  float spacing = 0;
  if (context.ReadFloat(spec, "spacing", spacing)) group->SetSpacing(spacing);
  bool flag = false;
  if (context.ReadBool(spec, "childControlWidth", flag)) group->SetChildControlWidth(flag);
  if (context.ReadBool(spec, "childControlHeight", flag)) group->SetChildControlHeight(flag);
  if (context.ReadBool(spec, "childForceExpandWidth", flag)) group->SetChildForceExpandWidth(flag);
  if (context.ReadBool(spec, "childForceExpandHeight", flag)) group->SetChildForceExpandHeight(flag);
  return true;
}

bool MakeGridGroup(Node& node, const nlohmann::json& spec, const LayoutContext& context) {
  auto* grid = node.AddComponent<GridLayoutGroup>();
  ReadGroupBase(*grid, spec, context);
  Vec2 value;
  if (context.ReadVec2(spec, "cellSize", value)) grid->SetCellSize(value);
  // A bare number is handled before ReadVec2, which expects a pair: "spacing": 8 becomes {8, 8},
  // while a pair sets the two axes separately.
  if (const auto it = spec.find("spacing"); it != spec.end() && it->is_number()) {
    const float both = it->get<float>();
    grid->SetSpacing({both, both});
  } else if (context.ReadVec2(spec, "spacing", value)) {
    grid->SetSpacing(value);
  }
  // Reused by the three enums below. Each list has to match the order of its own enum, since the
  // position is cast directly.
  int choice = 0;
  if (context.ReadEnum(spec, "startCorner", {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"}, choice)) {
    grid->SetStartCorner(static_cast<GridLayoutGroup::Corner>(choice));
  }
  if (context.ReadEnum(spec, "startAxis", {"Horizontal", "Vertical"}, choice)) {
    grid->SetStartAxis(static_cast<GridLayoutGroup::Axis>(choice));
  }
  if (context.ReadEnum(spec, "constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"}, choice)) {
    grid->SetConstraint(static_cast<GridLayoutGroup::Constraint>(choice));
  }
  int count = 0;
  if (context.ReadInt(spec, "constraintCount", count)) {
    // A fixed number of columns or rows below 1 would leave no room for a cell, so 0 is reported
    // and the grid keeps the count it had.
    if (count >= 1) {
      grid->SetConstraintCount(count);
    } else {
      context.Error("constraintCount", "must be at least 1");
    }
  }
  return true;
}

bool MakeContentSizeFitter(Node& node, const nlohmann::json& spec, const LayoutContext& context) {
  auto* fitter = node.AddComponent<ContentSizeFitter>();
  // One list serves both axes, in the order of FitMode: "PreferredSize" gives 2. An axis that is
  // not named keeps the fitter's default.
  const std::vector<std::string_view> modes = {"Unconstrained", "MinSize", "PreferredSize"};
  int mode = 0;
  if (context.ReadEnum(spec, "horizontalFit", modes, mode)) {
    fitter->SetHorizontalFit(static_cast<ContentSizeFitter::FitMode>(mode));
  }
  if (context.ReadEnum(spec, "verticalFit", modes, mode)) {
    fitter->SetVerticalFit(static_cast<ContentSizeFitter::FitMode>(mode));
  }
  return true;
}

// Each size is optional by itself. An explicit 0 is passed on like any other number, whereas an
// absent member leaves the element's default alone.
bool MakeLayoutElement(Node& node, const nlohmann::json& spec, const LayoutContext& context) {
  auto* element = node.AddComponent<LayoutElement>();
  float value = 0;
  if (context.ReadFloat(spec, "minWidth", value)) element->SetMinWidth(value);
  if (context.ReadFloat(spec, "minHeight", value)) element->SetMinHeight(value);
  if (context.ReadFloat(spec, "preferredWidth", value)) element->SetPreferredWidth(value);
  if (context.ReadFloat(spec, "preferredHeight", value)) element->SetPreferredHeight(value);
  if (context.ReadFloat(spec, "flexibleWidth", value)) element->SetFlexibleWidth(value);
  if (context.ReadFloat(spec, "flexibleHeight", value)) element->SetFlexibleHeight(value);
  bool ignore = false;
  if (context.ReadBool(spec, "ignoreLayout", ignore)) element->SetIgnoreLayout(ignore);
  return true;
}

}  // namespace

// Ties the type names used in layout files to the factories above, so it has to run before a
// layout with these widgets is built. Templates are registered once per concrete type, which gives
// Shadow and Outline separate names over the same code.
void RegisterWidgetComponents() {
  LayoutRegistry::Register("Text", MakeText);
  LayoutRegistry::Register("Shadow", MakeEffect<Shadow>);
  LayoutRegistry::Register("Outline", MakeEffect<Outline>);
  LayoutRegistry::Register("Button", MakeButton);
  LayoutRegistry::Register("Toggle", MakeToggle);
  LayoutRegistry::Register("ToggleGroup", MakeToggleGroup);
  LayoutRegistry::Register("Slider", MakeSlider);
  LayoutRegistry::Register("InputField", MakeInputField);
  LayoutRegistry::Register("ScrollRect", MakeScrollRect);
  LayoutRegistry::Register("HorizontalLayoutGroup", MakeLinearGroup<HorizontalLayoutGroup>);
  LayoutRegistry::Register("VerticalLayoutGroup", MakeLinearGroup<VerticalLayoutGroup>);
  LayoutRegistry::Register("GridLayoutGroup", MakeGridGroup);
  LayoutRegistry::Register("ContentSizeFitter", MakeContentSizeFitter);
  LayoutRegistry::Register("LayoutElement", MakeLayoutElement);
}

}  // namespace platform
