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

const std::vector<std::string_view> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "LowerLeft",  "LowerCenter",  "LowerRight"};

// Reads a node path member and reports, after instantiation, a path that names no node.
bool ReadPath(const nlohmann::json& data, const char* member, Node& node, const LayoutContext& context,
              std::string& out) {
  if (!context.ReadString(data, member, out)) return false;
  Node* owner = &node;
  const std::string path = out;
  const LayoutContext where = context;
  const std::string name = member;
  context.AfterInstantiate([owner, path, where, name] {
    if (!ResolveRelativePath(owner, path)) where.Error(name, "no node at \"" + path + "\"");
  });
  return true;
}

void ReadInteractable(Selectable& widget, const nlohmann::json& data, const LayoutContext& context) {
  bool on = true;
  if (context.ReadBool(data, "interactable", on)) widget.SetInteractable(on);
}

bool MakeText(Node& node, const nlohmann::json& data, const LayoutContext& context) {
  auto* text = node.AddComponent<Text>();
  std::string value;
  if (context.ReadString(data, "text", value)) text->SetText(value);
  int textId = 0;
  if (context.ReadInt(data, "textId", textId)) {
    std::string resolved = context.ResolveText(textId);
    if (!resolved.empty()) text->SetText(std::move(resolved));
  }
  int size = 0;
  if (context.ReadInt(data, "fontSize", size)) {
    if (size > 0) {
      text->SetFontSize(size);
    } else {
      context.Error("fontSize", "must be positive");
    }
  }
  Color color;
  if (context.ReadColor(data, "color", color)) text->SetColor(color);
  float alpha = 1;
  if (context.ReadFloat(data, "alpha", alpha)) text->SetAlpha(alpha);
  int anchor = 0;
  if (context.ReadEnum(data, "alignment", kAnchorNames, anchor))
    text->SetAlignment(static_cast<TextAnchor>(anchor));
  bool flag = false;
  if (context.ReadBool(data, "wrap", flag)) text->SetWrap(flag);
  if (context.ReadBool(data, "truncate", flag)) text->SetTruncate(flag);
  int overflow = 0;
  if (context.ReadEnum(data, "verticalOverflow", {"Overflow", "Truncate"}, overflow))
    text->SetTruncate(overflow == 1);
  float spacing = 1;
  if (context.ReadFloat(data, "lineSpacing", spacing)) text->SetLineSpacing(spacing);
  bool bestFit = false;
  int minSize = text->minFontSize();
  context.ReadInt(data, "minFontSize", minSize);
  if (context.ReadBool(data, "bestFit", bestFit)) text->SetBestFit(bestFit, minSize);
  if (context.ReadBool(data, "raycastTarget", flag)) text->SetRaycastTarget(flag);
  return true;
}

template <class Effect>
bool MakeEffect(Node& node, const nlohmann::json& data, const LayoutContext& context) {
  auto* effect = node.AddComponent<Effect>();
  Color color;
  if (context.ReadColor(data, "effectColor", color)) effect->SetEffectColor(color);
  Vec2 distance;
  if (context.ReadVec2(data, "effectDistance", distance)) effect->SetEffectDistance(distance);
  bool flag = true;
  if (context.ReadBool(data, "useGraphicAlpha", flag)) effect->SetUseGraphicAlpha(flag);
  return true;
}

bool MakeButton(Node& node, const nlohmann::json& data, const LayoutContext& context) {
  ReadInteractable(*node.AddComponent<Button>(), data, context);
  return true;
}

bool MakeToggle(Node& node, const nlohmann::json& data, const LayoutContext& context) {
  auto* toggle = node.AddComponent<Toggle>();
  ReadInteractable(*toggle, data, context);
  bool on = true;
  if (context.ReadBool(data, "isOn", on)) toggle->SetIsOnWithoutNotify(on);
  std::string path;
  if (ReadPath(data, "graphic", node, context, path)) toggle->SetGraphicPath(path);
  if (ReadPath(data, "group", node, context, path)) toggle->SetGroupPath(path);
  // Join the group and show the check mark before the first frame.
  context.AfterInstantiate([toggle] {
    toggle->SetIsOnWithoutNotify(toggle->isOn());
    if (ToggleGroup* group = toggle->group()) group->EnsureValidState();
  });
  return true;
}

bool MakeToggleGroup(Node& node, const nlohmann::json& data, const LayoutContext& context) {
  auto* group = node.AddComponent<ToggleGroup>();
  bool on = false;
  if (context.ReadBool(data, "allowSwitchOff", on)) group->SetAllowSwitchOff(on);
  return true;
}

bool MakeSlider(Node& node, const nlohmann::json& data, const LayoutContext& context) {
  auto* slider = node.AddComponent<Slider>();
  ReadInteractable(*slider, data, context);
  int direction = 0;
  if (context.ReadEnum(data, "direction", {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"},
                       direction)) {
    slider->SetDirection(static_cast<Slider::Direction>(direction));
  }
  float value = 0;
  if (context.ReadFloat(data, "minValue", value)) slider->SetMinValue(value);
  if (context.ReadFloat(data, "maxValue", value)) slider->SetMaxValue(value);
  bool whole = false;
  if (context.ReadBool(data, "wholeNumbers", whole)) slider->SetWholeNumbers(whole);
  if (context.ReadFloat(data, "value", value)) slider->SetValueWithoutNotify(value);
  std::string path;
  if (ReadPath(data, "fillRect", node, context, path)) slider->SetFillRectPath(path);
  if (ReadPath(data, "handleRect", node, context, path)) slider->SetHandleRectPath(path);
  context.AfterInstantiate([slider] { slider->SetValueWithoutNotify(slider->value()); });
  return true;
}

bool MakeInputField(Node& node, const nlohmann::json& data, const LayoutContext& context) {
  auto* field = node.AddComponent<InputField>();
  ReadInteractable(*field, data, context);
  int limit = 0;
  if (context.ReadInt(data, "characterLimit", limit)) field->SetCharacterLimit(limit);
  int lineType = 0;
  if (context.ReadEnum(data, "lineType", {"SingleLine", "MultiLineSubmit", "MultiLineNewline"}, lineType)) {
    field->SetLineType(static_cast<InputField::LineType>(lineType));
  }
  std::string value;
  if (ReadPath(data, "textComponent", node, context, value)) field->SetTextComponentPath(value);
  if (ReadPath(data, "placeholder", node, context, value)) field->SetPlaceholderPath(value);
  if (context.ReadString(data, "text", value)) field->SetTextWithoutNotify(value);
  context.AfterInstantiate([field] { field->SetTextWithoutNotify(field->text()); });
  return true;
}

bool MakeScrollRect(Node& node, const nlohmann::json& data, const LayoutContext& context) {
  auto* scroll = node.AddComponent<ScrollRect>();
  std::string path;
  if (ReadPath(data, "content", node, context, path)) scroll->SetContentPath(path);
  if (ReadPath(data, "viewport", node, context, path)) scroll->SetViewportPath(path);
  bool flag = true;
  if (context.ReadBool(data, "horizontal", flag)) scroll->SetHorizontal(flag);
  if (context.ReadBool(data, "vertical", flag)) scroll->SetVertical(flag);
  if (context.ReadBool(data, "inertia", flag)) scroll->SetInertia(flag);
  int movement = 0;
  if (context.ReadEnum(data, "movementType", {"Unrestricted", "Elastic", "Clamped"}, movement)) {
    scroll->SetMovementType(static_cast<ScrollRect::MovementType>(movement));
  }
  float value = 0;
  if (context.ReadFloat(data, "elasticity", value)) scroll->SetElasticity(value);
  if (context.ReadFloat(data, "decelerationRate", value)) scroll->SetDecelerationRate(value);
  if (context.ReadFloat(data, "scrollSensitivity", value)) scroll->SetScrollSensitivity(value);
  return true;
}

void ReadGroupBase(LayoutGroup& group, const nlohmann::json& data, const LayoutContext& context) {
  float padding[4] = {0, 0, 0, 0};
  if (context.ReadFloats(data, "padding", padding, 4)) {
    group.SetPadding({padding[0], padding[1], padding[2], padding[3]});
  }
  int anchor = 0;
  if (context.ReadEnum(data, "childAlignment", kAnchorNames, anchor)) {
    group.SetChildAlignment(static_cast<TextAnchor>(anchor));
  }
}

template <class Group>
bool MakeLinearGroup(Node& node, const nlohmann::json& data, const LayoutContext& context) {
  auto* group = node.AddComponent<Group>();
  ReadGroupBase(*group, data, context);
  float spacing = 0;
  if (context.ReadFloat(data, "spacing", spacing)) group->SetSpacing(spacing);
  bool flag = false;
  if (context.ReadBool(data, "childControlWidth", flag)) group->SetChildControlWidth(flag);
  if (context.ReadBool(data, "childControlHeight", flag)) group->SetChildControlHeight(flag);
  if (context.ReadBool(data, "childForceExpandWidth", flag)) group->SetChildForceExpandWidth(flag);
  if (context.ReadBool(data, "childForceExpandHeight", flag)) group->SetChildForceExpandHeight(flag);
  return true;
}

bool MakeGridGroup(Node& node, const nlohmann::json& data, const LayoutContext& context) {
  auto* grid = node.AddComponent<GridLayoutGroup>();
  ReadGroupBase(*grid, data, context);
  Vec2 value;
  if (context.ReadVec2(data, "cellSize", value)) grid->SetCellSize(value);
  if (const auto it = data.find("spacing"); it != data.end() && it->is_number()) {
    const float both = it->get<float>();
    grid->SetSpacing({both, both});
  } else if (context.ReadVec2(data, "spacing", value)) {
    grid->SetSpacing(value);
  }
  int choice = 0;
  if (context.ReadEnum(data, "startCorner", {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"}, choice)) {
    grid->SetStartCorner(static_cast<GridLayoutGroup::Corner>(choice));
  }
  if (context.ReadEnum(data, "startAxis", {"Horizontal", "Vertical"}, choice)) {
    grid->SetStartAxis(static_cast<GridLayoutGroup::Axis>(choice));
  }
  if (context.ReadEnum(data, "constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"}, choice)) {
    grid->SetConstraint(static_cast<GridLayoutGroup::Constraint>(choice));
  }
  int count = 0;
  if (context.ReadInt(data, "constraintCount", count)) {
    if (count >= 1) {
      grid->SetConstraintCount(count);
    } else {
      context.Error("constraintCount", "must be at least 1");
    }
  }
  return true;
}

bool MakeContentSizeFitter(Node& node, const nlohmann::json& data, const LayoutContext& context) {
  auto* fitter = node.AddComponent<ContentSizeFitter>();
  const std::vector<std::string_view> modes = {"Unconstrained", "MinSize", "PreferredSize"};
  int mode = 0;
  if (context.ReadEnum(data, "horizontalFit", modes, mode)) {
    fitter->SetHorizontalFit(static_cast<ContentSizeFitter::FitMode>(mode));
  }
  if (context.ReadEnum(data, "verticalFit", modes, mode)) {
    fitter->SetVerticalFit(static_cast<ContentSizeFitter::FitMode>(mode));
  }
  return true;
}

bool MakeLayoutElement(Node& node, const nlohmann::json& data, const LayoutContext& context) {
  auto* element = node.AddComponent<LayoutElement>();
  float value = 0;
  if (context.ReadFloat(data, "minWidth", value)) element->SetMinWidth(value);
  if (context.ReadFloat(data, "minHeight", value)) element->SetMinHeight(value);
  if (context.ReadFloat(data, "preferredWidth", value)) element->SetPreferredWidth(value);
  if (context.ReadFloat(data, "preferredHeight", value)) element->SetPreferredHeight(value);
  if (context.ReadFloat(data, "flexibleWidth", value)) element->SetFlexibleWidth(value);
  if (context.ReadFloat(data, "flexibleHeight", value)) element->SetFlexibleHeight(value);
  bool ignore = false;
  if (context.ReadBool(data, "ignoreLayout", ignore)) element->SetIgnoreLayout(ignore);
  return true;
}

}  // namespace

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
