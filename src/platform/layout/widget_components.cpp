// Layout file factories for the widgets. Member names are the camelCase property names
// ("fontSize", "minValue", "childControlWidth"); node references are paths relative to the
// widget's node, checked once the whole layout exists so that a wrong path is reported with its
// file and JSON path instead of silently doing nothing. Members are read once per template (the
// prepared form, component_recipe.h); paths, sprites and texts are resolved per instantiation.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/layout/component_recipe.h"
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

// Row by row from the top, and cast to TextAnchor by position: "MiddleCenter" is index 4. Text
// alignment and the groups' childAlignment both use the list, so a change of order affects them
// all.
const std::vector<std::string_view> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "LowerLeft",  "LowerCenter",  "LowerRight"};

// A node path member, read once; each instantiation reports, once the whole layout exists, a
// path that names no node.
bool ReadPath(const nlohmann::json& data, const char* member, const LayoutContext& context,
              std::string& out) {
  // Only the string is read, since no node exists while a template is being prepared. The step
  // that uses the path calls CheckPathLater.
  return context.ReadString(data, member, out);
}

// Queues the lookup until after all components have been added. A wrong path is only logged; the
// widget has been given it all the same.
void CheckPathLater(Node& node, const std::string& path, const char* member, const LayoutContext& context) {
  Node* owner = &node;
  // The applier's context is a local of ApplyComponent and is gone when the action runs, so the
  // action holds a copy. The owner may be a plain pointer because Instantiate runs the actions
  // while it still holds the root.
  const LayoutContext where = context;
  const std::string name = member;
  context.AfterInstantiate([owner, path, where, name] {
    if (!ResolveRelativePath(owner, path)) where.Error(name, "no node at \"" + path + "\"");
  });
}

// Shared by the widgets that have SetInteractable: Button, Toggle, Slider and InputField. When the
// member is absent no step is added and the widget keeps its own state.
template <class T>
void ReadInteractable(ComponentRecipe<T>& recipe, const nlohmann::json& data, const LayoutContext& context) {
  bool on = true;
  if (context.ReadBool(data, "interactable", on))
    recipe.Then([on](T& widget, const LayoutContext&) { widget.SetInteractable(on); });
}

// Each member that can be read adds its own step, and steps capture by value because data and
// context do not last until a node is built.
LayoutComponentApplier PrepareText(const nlohmann::json& data, const LayoutContext& context) {
  ComponentRecipe<Text> recipe;
  std::string value;
  if (context.ReadString(data, "text", value))
    recipe.Then([value](Text& text, const LayoutContext&) { text.SetText(value); });
  int textId = 0;
  // The id is kept and the text looked up on each instantiation. An empty result changes nothing,
  // so a "text" member given beside it can serve as the fallback.
  if (context.ReadInt(data, "textId", textId)) {
    recipe.Then([textId](Text& text, const LayoutContext& at) {
      std::string resolved = at.ResolveText(textId);
      if (!resolved.empty()) text.SetText(std::move(resolved));
    });
  }
  int size = 0;
  if (context.ReadInt(data, "fontSize", size)) {
    // Zero and negative sizes are reported and add no step, so the text keeps its own size.
    if (size > 0) {
      recipe.Then([size](Text& text, const LayoutContext&) { text.SetFontSize(size); });
    } else {
      context.Error("fontSize", "must be positive");
    }
  }
  Color color;
  if (context.ReadColor(data, "color", color))
    recipe.Then([color](Text& text, const LayoutContext&) { text.SetColor(color); });
  float alpha = 1;
  // Kept apart from the colour and added after it, so that it has the last word on alpha when both
  // are given.
  if (context.ReadFloat(data, "alpha", alpha))
    recipe.Then([alpha](Text& text, const LayoutContext&) { text.SetAlpha(alpha); });
  int anchor = 0;
  // The position in kAnchorNames becomes the TextAnchor value.
  if (context.ReadEnum(data, "alignment", kAnchorNames, anchor)) {
    recipe.Then(
        [anchor](Text& text, const LayoutContext&) { text.SetAlignment(static_cast<TextAnchor>(anchor)); });
  }
  bool wrap = false;
  if (context.ReadBool(data, "wrap", wrap))
    recipe.Then([wrap](Text& text, const LayoutContext&) { text.SetWrap(wrap); });
  bool truncate = false;
  if (context.ReadBool(data, "truncate", truncate))
    recipe.Then([truncate](Text& text, const LayoutContext&) { text.SetTruncate(truncate); });
  int overflow = 0;
  // A second way to set what "truncate" sets: "Overflow" is index 0 and gives false, "Truncate" is
  // index 1 and gives true. With both members present, this step is the later one.
  if (context.ReadEnum(data, "verticalOverflow", {"Overflow", "Truncate"}, overflow))
    recipe.Then([overflow](Text& text, const LayoutContext&) { text.SetTruncate(overflow == 1); });
  float spacing = 1;
  if (context.ReadFloat(data, "lineSpacing", spacing))
    recipe.Then([spacing](Text& text, const LayoutContext&) { text.SetLineSpacing(spacing); });
  bool bestFit = false;
  // Read before bestFit because the setter takes both at once. minFontSize given without bestFit
  // adds no step.
  std::optional<int> minSize;
  if (int read = 0; context.ReadInt(data, "minFontSize", read)) minSize = read;
  if (context.ReadBool(data, "bestFit", bestFit)) {
    recipe.Then([bestFit, minSize](Text& text, const LayoutContext&) {
      // Without minFontSize, the text's current minimum is passed back, so switching bestFit does
      // not change it.
      text.SetBestFit(bestFit, minSize.value_or(text.minFontSize()));
    });
  }
  bool raycast = false;
  if (context.ReadBool(data, "raycastTarget", raycast))
    recipe.Then([raycast](Text& text, const LayoutContext&) { text.SetRaycastTarget(raycast); });
  return std::move(recipe).Applier();
}

// One preparer for Shadow and Outline; any type used here needs the three setters called below.
template <class Effect>
LayoutComponentApplier PrepareEffect(const nlohmann::json& data, const LayoutContext& context) {
  ComponentRecipe<Effect> recipe;
  Color color;
  if (context.ReadColor(data, "effectColor", color))
    recipe.Then([color](Effect& effect, const LayoutContext&) { effect.SetEffectColor(color); });
  // Read as a pair and applied only if the read succeeds, so an unreadable distance leaves the
  // effect's own.
  Vec2 distance;
  if (context.ReadVec2(data, "effectDistance", distance))
    recipe.Then([distance](Effect& effect, const LayoutContext&) { effect.SetEffectDistance(distance); });
  bool useAlpha = true;
  if (context.ReadBool(data, "useGraphicAlpha", useAlpha))
    recipe.Then([useAlpha](Effect& effect, const LayoutContext&) { effect.SetUseGraphicAlpha(useAlpha); });
  return std::move(recipe).Applier();
}

// Interactability is the one member a button has of its own in a layout.
LayoutComponentApplier PrepareButton(const nlohmann::json& data, const LayoutContext& context) {
  ComponentRecipe<Button> recipe;
  ReadInteractable(recipe, data, context);
  return std::move(recipe).Applier();
}

// State and paths are set while components are being added; whatever depends on other nodes waits
// for the deferred step at the end.
LayoutComponentApplier PrepareToggle(const nlohmann::json& data, const LayoutContext& context) {
  ComponentRecipe<Toggle> recipe;
  ReadInteractable(recipe, data, context);
  bool on = true;
  // Goes through the setter without notification, as does the deferred step, so both ways of
  // setting the initial state are alike.
  if (context.ReadBool(data, "isOn", on))
    recipe.Then([on](Toggle& toggle, const LayoutContext&) { toggle.SetIsOnWithoutNotify(on); });
  std::string graphic;
  if (ReadPath(data, "graphic", context, graphic)) {
    // The context used here must be the applier's, at, as only that one has a list to defer the
    // check to.
    recipe.Then([graphic](Toggle& toggle, const LayoutContext& at) {
      CheckPathLater(*toggle.node(), graphic, "graphic", at);
      toggle.SetGraphicPath(graphic);
    });
  }
  std::string group;
  if (ReadPath(data, "group", context, group)) {
    // The group often sits on a parent, and parents get their components after their children, so
    // at this point it may not exist yet. Only the path is stored.
    recipe.Then([group](Toggle& toggle, const LayoutContext& at) {
      CheckPathLater(*toggle.node(), group, "group", at);
      toggle.SetGroupPath(group);
    });
  }
  // Join the group and show the check mark before the first frame.
  recipe.Then([](Toggle& toggle, const LayoutContext& at) {
    Toggle* joined = &toggle;
    // Sets the state to itself, now that the graphic and group paths have been given and all
    // components exist. A toggle without a group skips the second part; in a group, each toggle
    // asks for the check, so it runs once per member.
    at.AfterInstantiate([joined] {
      joined->SetIsOnWithoutNotify(joined->isOn());
      if (ToggleGroup* toggleGroup = joined->group()) toggleGroup->EnsureValidState();
    });
  });
  return std::move(recipe).Applier();
}

// The members find their group by their own "group" path; nothing in the group's entry lists them.
LayoutComponentApplier PrepareToggleGroup(const nlohmann::json& data, const LayoutContext& context) {
  ComponentRecipe<ToggleGroup> recipe;
  bool on = false;
  if (context.ReadBool(data, "allowSwitchOff", on))
    recipe.Then([on](ToggleGroup& group, const LayoutContext&) { group.SetAllowSwitchOff(on); });
  return std::move(recipe).Applier();
}

// The range and wholeNumbers steps are added ahead of the value step, so the value arrives after
// the limits it belongs to. Keep that order when adding members.
LayoutComponentApplier PrepareSlider(const nlohmann::json& data, const LayoutContext& context) {
  ComponentRecipe<Slider> recipe;
  ReadInteractable(recipe, data, context);
  int direction = 0;
  // Cast to Slider::Direction by position: "BottomToTop" is 2.
  if (context.ReadEnum(data, "direction", {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"},
                       direction)) {
    recipe.Then([direction](Slider& slider, const LayoutContext&) {
      slider.SetDirection(static_cast<Slider::Direction>(direction));
    });
  }
  // The zeros here and below are not defaults: a missing minValue or maxValue leaves the slider's
  // own limit. The two are not compared with each other.
  float minValue = 0;
  if (context.ReadFloat(data, "minValue", minValue))
    recipe.Then([minValue](Slider& slider, const LayoutContext&) { slider.SetMinValue(minValue); });
  float maxValue = 0;
  if (context.ReadFloat(data, "maxValue", maxValue))
    recipe.Then([maxValue](Slider& slider, const LayoutContext&) { slider.SetMaxValue(maxValue); });
  bool whole = false;
  if (context.ReadBool(data, "wholeNumbers", whole))
    recipe.Then([whole](Slider& slider, const LayoutContext&) { slider.SetWholeNumbers(whole); });
  float value = 0;
  if (context.ReadFloat(data, "value", value))
    recipe.Then([value](Slider& slider, const LayoutContext&) { slider.SetValueWithoutNotify(value); });
  std::string fill;
  // As with the toggle's paths, the string goes to the slider at once and the check for a missing
  // node comes later.
  if (ReadPath(data, "fillRect", context, fill)) {
    recipe.Then([fill](Slider& slider, const LayoutContext& at) {
      CheckPathLater(*slider.node(), fill, "fillRect", at);
      slider.SetFillRectPath(fill);
    });
  }
  std::string handle;
  if (ReadPath(data, "handleRect", context, handle)) {
    recipe.Then([handle](Slider& slider, const LayoutContext& at) {
      CheckPathLater(*slider.node(), handle, "handleRect", at);
      slider.SetHandleRectPath(handle);
    });
  }
  // Added whether or not the layout gives a value. Setting the value to itself gives the slider
  // one pass with its paths set and every component in place, which the earlier value step could
  // not count on.
  recipe.Then([](Slider& slider, const LayoutContext& at) {
    Slider* placed = &slider;
    at.AfterInstantiate([placed] { placed->SetValueWithoutNotify(placed->value()); });
  });
  return std::move(recipe).Applier();
}

// Text and paths are applied as the component is added, then the text once more when the layout is
// complete.
LayoutComponentApplier PrepareInputField(const nlohmann::json& data, const LayoutContext& context) {
  ComponentRecipe<InputField> recipe;
  ReadInteractable(recipe, data, context);
  int limit = 0;
  // The number is handed on as it is, with no range check here.
  if (context.ReadInt(data, "characterLimit", limit))
    recipe.Then([limit](InputField& field, const LayoutContext&) { field.SetCharacterLimit(limit); });
  int lineType = 0;
  // Cast to InputField::LineType by position: "MultiLineSubmit" is 1.
  if (context.ReadEnum(data, "lineType", {"SingleLine", "MultiLineSubmit", "MultiLineNewline"}, lineType)) {
    recipe.Then([lineType](InputField& field, const LayoutContext&) {
      field.SetLineType(static_cast<InputField::LineType>(lineType));
    });
  }
  std::string textPath;
  // The text component may sit on a node whose components are added after the field's, so it is
  // named by path and not fetched here.
  if (ReadPath(data, "textComponent", context, textPath)) {
    recipe.Then([textPath](InputField& field, const LayoutContext& at) {
      CheckPathLater(*field.node(), textPath, "textComponent", at);
      field.SetTextComponentPath(textPath);
    });
  }
  std::string placeholder;
  if (ReadPath(data, "placeholder", context, placeholder)) {
    recipe.Then([placeholder](InputField& field, const LayoutContext& at) {
      CheckPathLater(*field.node(), placeholder, "placeholder", at);
      field.SetPlaceholderPath(placeholder);
    });
  }
  std::string value;
  if (context.ReadString(data, "text", value))
    recipe.Then([value](InputField& field, const LayoutContext&) { field.SetTextWithoutNotify(value); });
  // Sets the current text to itself after all components exist, so the nodes named by
  // textComponent and placeholder can be reached. It runs without a "text" member too.
  recipe.Then([](InputField& field, const LayoutContext& at) {
    InputField* placed = &field;
    at.AfterInstantiate([placed] { placed->SetTextWithoutNotify(placed->text()); });
  });
  return std::move(recipe).Applier();
}

// Content and viewport are independent: either path may be missing, and each is checked on its own
// once the layout is complete.
LayoutComponentApplier PrepareScrollRect(const nlohmann::json& data, const LayoutContext& context) {
  ComponentRecipe<ScrollRect> recipe;
  std::string content;
  if (ReadPath(data, "content", context, content)) {
    recipe.Then([content](ScrollRect& scroll, const LayoutContext& at) {
      CheckPathLater(*scroll.node(), content, "content", at);
      scroll.SetContentPath(content);
    });
  }
  std::string viewport;
  if (ReadPath(data, "viewport", context, viewport)) {
    recipe.Then([viewport](ScrollRect& scroll, const LayoutContext& at) {
      CheckPathLater(*scroll.node(), viewport, "viewport", at);
      scroll.SetViewportPath(viewport);
    });
  }
  // The initial true is only a place to read into; without the member, the scroll rect's own
  // setting stands. The same goes for the flags that follow.
  bool horizontal = true;
  if (context.ReadBool(data, "horizontal", horizontal))
    recipe.Then([horizontal](ScrollRect& scroll, const LayoutContext&) { scroll.SetHorizontal(horizontal); });
  bool vertical = true;
  if (context.ReadBool(data, "vertical", vertical))
    recipe.Then([vertical](ScrollRect& scroll, const LayoutContext&) { scroll.SetVertical(vertical); });
  bool inertia = true;
  if (context.ReadBool(data, "inertia", inertia))
    recipe.Then([inertia](ScrollRect& scroll, const LayoutContext&) { scroll.SetInertia(inertia); });
  int movement = 0;
  // Cast to MovementType by position: "Elastic" is 1.
  if (context.ReadEnum(data, "movementType", {"Unrestricted", "Elastic", "Clamped"}, movement)) {
    recipe.Then([movement](ScrollRect& scroll, const LayoutContext&) {
      scroll.SetMovementType(static_cast<ScrollRect::MovementType>(movement));
    });
  }
  // This and the two numbers after it go to the setters unchecked; any limits are up to
  // ScrollRect.
  float elasticity = 0;
  if (context.ReadFloat(data, "elasticity", elasticity))
    recipe.Then([elasticity](ScrollRect& scroll, const LayoutContext&) { scroll.SetElasticity(elasticity); });
  float deceleration = 0;
  if (context.ReadFloat(data, "decelerationRate", deceleration)) {
    recipe.Then([deceleration](ScrollRect& scroll, const LayoutContext&) {
      scroll.SetDecelerationRate(deceleration);
    });
  }
  float sensitivity = 0;
  if (context.ReadFloat(data, "scrollSensitivity", sensitivity)) {
    recipe.Then([sensitivity](ScrollRect& scroll, const LayoutContext&) {
      scroll.SetScrollSensitivity(sensitivity);
    });
  }
  return std::move(recipe).Applier();
}

// The members common to the linear groups and the grid. Their preparers call it first and then add
// their own steps to the same recipe.
template <class Group>
void ReadGroupBase(ComponentRecipe<Group>& recipe, const nlohmann::json& data, const LayoutContext& context) {
  float padding[4] = {0, 0, 0, 0};
  if (context.ReadFloats(data, "padding", padding, 4)) {
    // The four numbers fill Padding in the order of its fields, so the order in the file has to
    // match that type.
    const Padding offset{padding[0], padding[1], padding[2], padding[3]};
    recipe.Then([offset](Group& group, const LayoutContext&) { group.SetPadding(offset); });
  }
  int anchor = 0;
  // Uses the same nine names as a text's alignment, cast by position.
  if (context.ReadEnum(data, "childAlignment", kAnchorNames, anchor)) {
    recipe.Then([anchor](Group& group, const LayoutContext&) {
      group.SetChildAlignment(static_cast<TextAnchor>(anchor));
    });
  }
}

// Horizontal and vertical groups differ only in the type, so one template covers both.
template <class Group>
LayoutComponentApplier PrepareLinearGroup(const nlohmann::json& data, const LayoutContext& context) {
  ComponentRecipe<Group> recipe;
  ReadGroupBase(recipe, data, context);
  float spacing = 0;
  if (context.ReadFloat(data, "spacing", spacing))
    recipe.Then([spacing](Group& group, const LayoutContext&) { group.SetSpacing(spacing); });
  using Setter = void (Group::*)(bool);
  // Pairs each JSON name with a pointer to its setter; a further bool member needs only a new row.
  const std::pair<const char*, Setter> flags[] = {
      {"childControlWidth", &Group::SetChildControlWidth},
      {"childControlHeight", &Group::SetChildControlHeight},
      {"childForceExpandWidth", &Group::SetChildForceExpandWidth},
      {"childForceExpandHeight", &Group::SetChildForceExpandHeight},
  };
  for (const auto& entry : flags) {
    // Copied out of the table because the table is a local, while the step lives as long as the
    // prepared template.
    const Setter setter = entry.second;
    bool flag = false;
    // Flags missing from the JSON add no step, so each of the four can be given alone.
    if (context.ReadBool(data, entry.first, flag)) {
      recipe.Then([setter, flag](Group& group, const LayoutContext&) { (group.*setter)(flag); });
    }
  }
  return std::move(recipe).Applier();
}

// Differs from the linear groups in that spacing has two axes and may be written in two ways.
LayoutComponentApplier PrepareGridGroup(const nlohmann::json& data, const LayoutContext& context) {
  ComponentRecipe<GridLayoutGroup> recipe;
  ReadGroupBase(recipe, data, context);
  Vec2 cellSize;
  if (context.ReadVec2(data, "cellSize", cellSize))
    recipe.Then([cellSize](GridLayoutGroup& grid, const LayoutContext&) { grid.SetCellSize(cellSize); });
  Vec2 spacing;
  bool hasSpacing = false;
  // A single number sets both axes: 8 becomes {8, 8}. It is caught here before ReadVec2, which
  // takes every other form, including a missing member.
  if (const auto it = data.find("spacing"); it != data.end() && it->is_number()) {
    const float both = it->get<float>();
    spacing = {both, both};
    hasSpacing = true;
  } else {
    hasSpacing = context.ReadVec2(data, "spacing", spacing);
  }
  if (hasSpacing)
    recipe.Then([spacing](GridLayoutGroup& grid, const LayoutContext&) { grid.SetSpacing(spacing); });
  int corner = 0;
  // Cast to Corner by position, row by row: "LowerLeft" is 2.
  if (context.ReadEnum(data, "startCorner", {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"}, corner)) {
    recipe.Then([corner](GridLayoutGroup& grid, const LayoutContext&) {
      grid.SetStartCorner(static_cast<GridLayoutGroup::Corner>(corner));
    });
  }
  int axis = 0;
  if (context.ReadEnum(data, "startAxis", {"Horizontal", "Vertical"}, axis)) {
    recipe.Then([axis](GridLayoutGroup& grid, const LayoutContext&) {
      grid.SetStartAxis(static_cast<GridLayoutGroup::Axis>(axis));
    });
  }
  int constraint = 0;
  // Cast to Constraint by position: "FixedRowCount" is 2.
  if (context.ReadEnum(data, "constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"}, constraint)) {
    recipe.Then([constraint](GridLayoutGroup& grid, const LayoutContext&) {
      grid.SetConstraint(static_cast<GridLayoutGroup::Constraint>(constraint));
    });
  }
  int count = 0;
  if (context.ReadInt(data, "constraintCount", count)) {
    // The count is checked on its own, whatever the constraint is. 0 is reported and adds no step,
    // so the grid keeps its own count.
    if (count >= 1) {
      recipe.Then([count](GridLayoutGroup& grid, const LayoutContext&) { grid.SetConstraintCount(count); });
    } else {
      context.Error("constraintCount", "must be at least 1");
    }
  }
  return std::move(recipe).Applier();
}

// Each axis is read and set on its own; giving one leaves the other at the fitter's own mode.
LayoutComponentApplier PrepareContentSizeFitter(const nlohmann::json& data, const LayoutContext& context) {
  ComponentRecipe<ContentSizeFitter> recipe;
  // Both axes cast the index to the same FitMode, so one list serves both: "PreferredSize" is 2.
  const std::vector<std::string_view> modes = {"Unconstrained", "MinSize", "PreferredSize"};
  int horizontal = 0;
  if (context.ReadEnum(data, "horizontalFit", modes, horizontal)) {
    recipe.Then([horizontal](ContentSizeFitter& fitter, const LayoutContext&) {
      fitter.SetHorizontalFit(static_cast<ContentSizeFitter::FitMode>(horizontal));
    });
  }
  int vertical = 0;
  if (context.ReadEnum(data, "verticalFit", modes, vertical)) {
    recipe.Then([vertical](ContentSizeFitter& fitter, const LayoutContext&) {
      fitter.SetVerticalFit(static_cast<ContentSizeFitter::FitMode>(vertical));
    });
  }
  return std::move(recipe).Applier();
}

// A size that is absent adds no step, which leaves the element's own value for it; writing 0 is
// different, as that does set it.
LayoutComponentApplier PrepareLayoutElement(const nlohmann::json& data, const LayoutContext& context) {
  ComponentRecipe<LayoutElement> recipe;
  using Setter = void (LayoutElement::*)(float);
  // Works like the flag table of the linear groups, with float setters.
  const std::pair<const char*, Setter> sizes[] = {
      {"minWidth", &LayoutElement::SetMinWidth},
      {"minHeight", &LayoutElement::SetMinHeight},
      {"preferredWidth", &LayoutElement::SetPreferredWidth},
      {"preferredHeight", &LayoutElement::SetPreferredHeight},
      {"flexibleWidth", &LayoutElement::SetFlexibleWidth},
      {"flexibleHeight", &LayoutElement::SetFlexibleHeight},
  };
  for (const auto& entry : sizes) {
    // A copy for the step to capture, since the table is gone by the time a node is built.
    const Setter setter = entry.second;
    float value = 0;
    if (context.ReadFloat(data, entry.first, value)) {
      recipe.Then(
          [setter, value](LayoutElement& element, const LayoutContext&) { (element.*setter)(value); });
    }
  }
  bool ignore = false;
  if (context.ReadBool(data, "ignoreLayout", ignore))
    recipe.Then([ignore](LayoutElement& element, const LayoutContext&) { element.SetIgnoreLayout(ignore); });
  return std::move(recipe).Applier();
}

}  // namespace

// The names are matched exactly against "type" in the JSON. Each registration raises the
// registry's generation, which makes templates prepared earlier prepare again on next use.
void RegisterWidgetComponents() {
  LayoutRegistry::RegisterPrepared("Text", PrepareText);
  // Each template instance is a function of its own, so the two effects share code but build
  // different components.
  LayoutRegistry::RegisterPrepared("Shadow", PrepareEffect<Shadow>);
  LayoutRegistry::RegisterPrepared("Outline", PrepareEffect<Outline>);
  LayoutRegistry::RegisterPrepared("Button", PrepareButton);
  LayoutRegistry::RegisterPrepared("Toggle", PrepareToggle);
  LayoutRegistry::RegisterPrepared("ToggleGroup", PrepareToggleGroup);
  LayoutRegistry::RegisterPrepared("Slider", PrepareSlider);
  LayoutRegistry::RegisterPrepared("InputField", PrepareInputField);
  LayoutRegistry::RegisterPrepared("ScrollRect", PrepareScrollRect);
  LayoutRegistry::RegisterPrepared("HorizontalLayoutGroup", PrepareLinearGroup<HorizontalLayoutGroup>);
  LayoutRegistry::RegisterPrepared("VerticalLayoutGroup", PrepareLinearGroup<VerticalLayoutGroup>);
  LayoutRegistry::RegisterPrepared("GridLayoutGroup", PrepareGridGroup);
  LayoutRegistry::RegisterPrepared("ContentSizeFitter", PrepareContentSizeFitter);
  LayoutRegistry::RegisterPrepared("LayoutElement", PrepareLayoutElement);
}

}  // namespace platform
