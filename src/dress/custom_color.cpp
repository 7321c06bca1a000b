/*
 * Edits one hair colour through RGB sliders, HSV sliders or a hex field, tinting the preview and
 * the character as it changes. Awake finds the widgets, prepares the opening animation and binds
 * the listeners; Open then loads the worn hair and the current colour. An input updates color and
 * hsv_, refreshes the other controls through setters that do not notify, so that handlers do not
 * set each other off, and ends in Apply. hasColour_ tells a real colour from the white
 * placeholder; Open, Confirm and CopyColour check it before passing the colour on.
 */
#include "dress/custom_color.h"

#include <algorithm>
#include <cmath>

#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/language_manager.h"
#include "dress/dress_data.h"
#include "dress/dress_item.h"
#include "dress/dress_role.h"
#include "dress/hair_color.h"
#include "platform/app/clipboard.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/tween/node_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_tweens.h"

namespace atelier {
namespace {

constexpr float kOpenX = -930;
constexpr float kClosedX = -500;
constexpr float kOpenSeconds = 0.5f;
// Shown beside the hex field while its text is no colour.
constexpr int kHexErrorTextId = 10572;

template <class W>
W* Widget(platform::Node& root, const char* path) {
  // A missing node or component is logged and comes back as null, so a layout may lack a widget
  // and each use has to check for it.
  platform::Node* node = root.Find(path);
  W* widget = node ? node->GetComponent<W>() : nullptr;
  if (widget == nullptr) platform::Log("CustomColor " + root.Path() + ": no widget at \"" + path + "\"");
  return widget;
}

float& ChannelOf(platform::Color& colour, int channel) {
  // Returns a reference so that callers can write the channel in place. An index other than 0 or 1
  // means blue.
  return channel == 0 ? colour.r : channel == 1 ? colour.g : colour.b;
}

float& PartOf(platform::Hsv& hsv, int part) {
  return part == 0 ? hsv.h : part == 1 ? hsv.s : hsv.v;
}

// The mode buttons and the sliders each mode shows.
constexpr const char* kRgbButton = "BG/Mode/RGB";
constexpr const char* kHsvButton = "BG/Mode/HSV";
constexpr const char* kRgbSliders[] = {"BG/ColorR", "BG/ColorG", "BG/ColorB"};
constexpr const char* kHsvSliders[] = {"BG/ColorH", "BG/ColorS", "BG/ColorV"};

int Rounded(float value, float scale) {
  // Clamps before scaling, so the result stays within 0 and the scale: 0.5 at scale 360 gives 180,
  // and 1.2 at scale 100 gives 100.
  return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * scale));
}

// The item worn in `slot` under the sub-slot number named by the global value `subSlotKey`, or 0.
int WornItem(BigEquipType slot, const char* subSlotKey) {
  if (!DressData::HasInstance()) return 0;
  const auto& worn = DressData::Instance().DressThumbItemDict;
  auto bySlot = worn.find(slot);
  if (bySlot == worn.end()) return 0;
  const short subSlot = static_cast<short>(CommonData::Instance().GlobalInt(subSlotKey));
  auto cell = bySlot->second.find(subSlot);
  // An absent cell and a cell holding null both count as nothing worn.
  return cell == bySlot->second.end() || cell->second == nullptr ? 0 : cell->second->id();
}

// The hair's own picture must exist; its light overlay need not.
enum class Picture { Optional, Required };

void ShowLayerSprite(platform::Image* image, const std::string& name, Picture picture) {
  if (image == nullptr) return;
  ILoader* loader = LoaderManager::Instance().loader.get();
  platform::SpritePtr sprite = nullptr;
  if (loader)
    sprite = picture == Picture::Required ? loader->GetRequiredABSprite(name) : loader->GetABSprite(name);
  // Without a sprite the image is switched off, so the picture of a previously worn item does not
  // stay visible.
  image->SetEnabled(sprite != nullptr);
  if (sprite) image->SetSprite(sprite);
  image->SetNativeSize();
}

}  // namespace

void CustomColor::Awake() {
  // The picker reacts to events and has no Update of its own.
  SetWantsUpdate(false);
  instance = this;
  platform::Node& root = *node();
  canvasGroup = root.GetComponent<platform::CanvasGroup>();
  bg = root.Find("BG");
  colorR = Widget<platform::Slider>(root, "BG/ColorR");
  colorG = Widget<platform::Slider>(root, "BG/ColorG");
  colorB = Widget<platform::Slider>(root, "BG/ColorB");
  valueR = Widget<platform::Text>(root, "BG/ColorR/Value");
  valueG = Widget<platform::Text>(root, "BG/ColorG/Value");
  valueB = Widget<platform::Text>(root, "BG/ColorB/Value");
  fronthair = Widget<platform::Image>(root, "BG/Hair/fronthair");
  fronthairLight = Widget<platform::Image>(root, "BG/Hair/fronthair/light");
  backhair = Widget<platform::Image>(root, "BG/Hair/backhair");
  backhairLight = Widget<platform::Image>(root, "BG/Hair/backhair/light");
  colorH = Widget<platform::Slider>(root, kHsvSliders[0]);
  colorS = Widget<platform::Slider>(root, kHsvSliders[1]);
  colorV = Widget<platform::Slider>(root, kHsvSliders[2]);
  valueH = Widget<platform::Text>(root, "BG/ColorH/Value");
  valueS = Widget<platform::Text>(root, "BG/ColorS/Value");
  valueV = Widget<platform::Text>(root, "BG/ColorV/Value");
  // The two track fills are looked up without Widget, so a layout that lacks them is accepted
  // without a log line.
  if (platform::Node* fill = root.Find("BG/ColorS/Fill Area/Fill"))
    saturationFill_ = fill->GetComponent<platform::Image>();
  if (platform::Node* fill = root.Find("BG/ColorV/Fill Area/Fill"))
    valueFill_ = fill->GetComponent<platform::Image>();
  hexField = Widget<platform::InputField>(root, "BG/Hex");
  hexError = Widget<platform::Text>(root, "BG/HexError");
  if (hexField)
    hexField->onEndEdit.AddListener([this](const std::string& typed) { ApplyTypedColour(typed); });
  if (hexError) hexError->SetText(LanguageManager::Instance().Text(kHexErrorTextId));

  if (bg && canvasGroup) {
    openAnimation_ = platform::Tweens::NewSequence(root.id());
    openAnimation_->Append(platform::DOAnchorPosX(bg, kOpenX, kOpenSeconds));
    // Join runs the fade alongside the slide instead of after it.
    openAnimation_->Join(platform::DOFade(canvasGroup, 1.0f, kOpenSeconds));
    // The sequence has to outlast its first run, since Open restarts it and Close rewinds it each
    // time. It is paused here so that it does not play before the first Open.
    openAnimation_->SetAutoKill(false);
    openAnimation_->Pause();
  }
  platform::Slider* sliders[3] = {colorR, colorG, colorB};
  for (int channel = 0; channel < 3; ++channel) {
    if (sliders[channel] == nullptr) continue;
    // The index is captured by value, giving each slider's listener its own channel.
    sliders[channel]->onValueChanged.AddListener(
        [this, channel](float value) { OnChannelChanged(channel, value); });
  }
  platform::Slider* parts[3] = {colorH, colorS, colorV};
  for (int part = 0; part < 3; ++part) {
    if (parts[part] == nullptr) continue;
    parts[part]->onValueChanged.AddListener([this, part](float value) { OnHsvChanged(part, value); });
  }
  if (auto* rgb = Widget<platform::Button>(root, kRgbButton))
    rgb->onClick.AddListener([this] { SetSliderMode(ColourSliders::Rgb); });
  if (auto* hsv = Widget<platform::Button>(root, kHsvButton))
    hsv->onClick.AddListener([this] { SetSliderMode(ColourSliders::Hsv); });
  // Brings the visible sliders and the button looks in line with the starting mode, whatever the
  // layout had switched on.
  SetSliderMode(mode_);
  if (auto* yes = Widget<platform::Button>(root, "BG/Yes")) yes->onClick.AddListener([this] { Confirm(); });
  if (auto* no = Widget<platform::Button>(root, "BG/No")) no->onClick.AddListener([this] { Close(); });
}

void CustomColor::OnDestroy() {
  if (instance == this) instance = nullptr;
  // With auto-kill off the sequence does not end by itself, and it animates nodes of this panel,
  // so it is killed along with it.
  if (openAnimation_) openAnimation_->Kill();
}

bool CustomColor::isOpen() const {
  // The interactable flag set by Open and Close doubles as the open state. Without a canvas group
  // the picker counts as closed.
  return canvasGroup != nullptr && canvasGroup->interactable();
}

void CustomColor::Open() {
  if (canvasGroup) {
    canvasGroup->SetInteractable(true);
    canvasGroup->SetBlocksRaycasts(true);
  }
  if (openAnimation_) openAnimation_->Restart();

  ShowPreview(fronthair, fronthairLight, WornItem(BigEquipType::FrontHair, "frontHairSmall"));
  ShowPreview(backhair, backhairLight, WornItem(BigEquipType::BackHair, "backHairSmall"));

  const std::string current = DressRole::instance ? DressRole::instance->HairColorID() : std::string();
  std::optional<platform::Color> start = ReadColourDigits(current, "Hair colour");
  hasColour_ = start.has_value();
  color = start.value_or(platform::Color::White());
  // Must come before ShowColour, which reads the HSV sliders' positions from hsv_.
  FollowColourWithHsv();
  ShowColour();
  // ShowColour has just written the white placeholder into the field; it is blanked so that white
  // does not look like the character's colour.
  if (hexField && !hasColour_) hexField->SetTextWithoutNotify("");
  ShowHexError(false);
  if (hasColour_) {
    Apply();
  } else {
    // Nothing chosen yet: the preview shows the hair untinted, and the character keeps its
    // colour until the player moves a slider.
    if (fronthair) fronthair->SetColor(platform::Color::White());
    if (backhair) backhair->SetColor(platform::Color::White());
  }
}

void CustomColor::ShowPreview(platform::Image* hair, platform::Image* light, int wornItemId) {
  if (hair == nullptr) return;
  // The light is a child of the hair node, so hiding the hair hides both.
  hair->node()->SetActive(wornItemId != 0);
  if (wornItemId == 0) return;
  ShowLayerSprite(hair, std::to_string(wornItemId), Picture::Required);
  // The overlay's name is the item ID followed by "light": item 1203 uses "1203" and "1203light".
  ShowLayerSprite(light, std::to_string(wornItemId) + "light", Picture::Optional);
}

void CustomColor::ShowChannelValue(int channel, float value) {
  platform::Text* texts[3] = {valueR, valueG, valueB};
  if (texts[channel] == nullptr) return;
  // Rounded up; a value read from two hex digits is k / 255, which in floats can land a hair above
  // k once multiplied back, so a small tolerance keeps it at k.
  const int shown = static_cast<int>(std::ceil(value * 255.0f - 1e-3f));
  // A slider at 0.5 gives 127.499 after the tolerance and shows 128; at 0 it gives -0.001, whose
  // ceiling is 0. The test for negatives covers a value below the slider's range.
  texts[channel]->SetText(std::to_string(shown < 0 ? 0 : shown));
}

void CustomColor::ShowColour() {
  platform::Slider* sliders[3] = {colorR, colorG, colorB};
  for (int channel = 0; channel < 3; ++channel) {
    const float value = ChannelOf(color, channel);
    if (sliders[channel]) sliders[channel]->SetValueWithoutNotify(value);
    ShowChannelValue(channel, value);
  }
  platform::Slider* parts[3] = {colorH, colorS, colorV};
  for (int part = 0; part < 3; ++part) {
    if (parts[part]) parts[part]->SetValueWithoutNotify(PartOf(hsv_, part));
  }
  ShowHsvValues();
  if (hexField) hexField->SetTextWithoutNotify("#" + ColourDigits(color));
}

void CustomColor::ShowHsvValues() {
  if (valueH) valueH->SetText(std::to_string(Rounded(hsv_.h, 360)) + "\xC2\xB0");  // A degree sign.
  if (valueS) valueS->SetText(std::to_string(Rounded(hsv_.s, 100)) + "%");
  if (valueV) valueV->SetText(std::to_string(Rounded(hsv_.v, 100)) + "%");
  // The saturation track fills with the pure hue, the value track with the colour itself.
  if (saturationFill_) saturationFill_->SetColor(platform::ColorFromHsv({hsv_.h, 1, 1}));
  // The value is held at 0.15 or more for the track, so that it keeps a hint of the hue where the
  // colour itself is black.
  if (valueFill_) valueFill_->SetColor(platform::ColorFromHsv({hsv_.h, hsv_.s, std::max(hsv_.v, 0.15f)}));
}

void CustomColor::FollowColourWithHsv() {
  const platform::Hsv next = platform::HsvFromColor(color);
  // A grey or black has no hue of its own, so taking over the computed one would make the hue
  // slider jump. With hue 0.6 and a change to mid grey, saturation becomes 0 and value 0.5 while
  // hue stays 0.6; raising the saturation again returns to the same hue.
  if (next.s > 0 && next.v > 0) {
    hsv_ = next;
  } else {
    hsv_.s = next.s;
    hsv_.v = next.v;
  }
}

void CustomColor::SetSliderMode(ColourSliders mode) {
  // Switching mode changes visibility alone. The hidden sliders are kept up to date by the change
  // handlers, so there is nothing to convert here.
  mode_ = mode;
  platform::Node& root = *node();
  for (const char* path : kRgbSliders) {
    if (platform::Node* slider = root.Find(path)) slider->SetActive(mode == ColourSliders::Rgb);
  }
  for (const char* path : kHsvSliders) {
    if (platform::Node* slider = root.Find(path)) slider->SetActive(mode == ColourSliders::Hsv);
  }
  // The chosen mode's button shows its "Select" look.
  if (platform::Node* select = root.Find(std::string(kRgbButton) + "/Select"))
    select->SetActive(mode == ColourSliders::Rgb);
  if (platform::Node* select = root.Find(std::string(kHsvButton) + "/Select"))
    select->SetActive(mode == ColourSliders::Hsv);
}

bool CustomColor::CopyColour() {
  std::string digits;
  // An open picker that holds no colour falls through to the character's, which is copied if it is
  // six valid digits.
  if (isOpen() && hasColour_) {
    digits = ColourDigits(color);
  } else if (DressRole::instance && IsColourDigits(DressRole::instance->HairColorID())) {
    digits = DressRole::instance->HairColorID();
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  }
  if (digits.empty()) return false;
  return platform::Clipboard::Set(digits);
}

bool CustomColor::PasteColour() {
  const std::string pasted = platform::Clipboard::Get();
  // Opening has to come before applying: Open reloads the character's colour and hides the error,
  // and would wipe out the pasted result if it ran afterwards.
  if (!isOpen()) Open();
  return ApplyTypedColour(pasted);
}

void CustomColor::ShowHexError(bool on) {
  if (hexError) hexError->node()->SetActive(on);
}

bool CustomColor::ApplyTypedColour(const std::string& typed) {
  const std::optional<std::string> digits = ReadTypedColour(typed);
  // The text is first reduced to digits and then read as a colour; failure at either step leaves
  // typedColour empty.
  std::optional<platform::Color> typedColour =
      digits ? ReadColourDigits(*digits, "Hair colour field") : std::nullopt;
  ShowHexError(!typedColour.has_value());
  // Returns before color, hsv_ or hasColour_ is touched, so the earlier colour stays in force and
  // the field's text is left as it is.
  if (!typedColour) return false;
  color = *typedColour;
  hasColour_ = true;
  FollowColourWithHsv();
  ShowColour();
  Apply();
  return true;
}

void CustomColor::OnChannelChanged(int channel, float value) {
  // The other two channels keep their values. After opening without a colour they are at white's
  // 1, so moving red to 0.5 gives (0.5, 1, 1).
  ChannelOf(color, channel) = value;
  ShowChannelValue(channel, value);
  FollowColourWithHsv();
  platform::Slider* parts[3] = {colorH, colorS, colorV};
  for (int part = 0; part < 3; ++part) {
    if (parts[part]) parts[part]->SetValueWithoutNotify(PartOf(hsv_, part));
  }
  ShowHsvValues();
  if (hexField) hexField->SetTextWithoutNotify("#" + ColourDigits(color));
  ShowHexError(false);
  hasColour_ = true;
  Apply();
}

void CustomColor::OnHsvChanged(int part, float value) {
  PartOf(hsv_, part) = value;
  // Here hsv_ is the source and is not recomputed from the colour. Dragging value to 0 gives
  // black, yet hue and saturation survive, and dragging it up again brings the same colour back.
  color = platform::ColorFromHsv(hsv_);
  platform::Slider* sliders[3] = {colorR, colorG, colorB};
  for (int channel = 0; channel < 3; ++channel) {
    if (sliders[channel]) sliders[channel]->SetValueWithoutNotify(ChannelOf(color, channel));
    ShowChannelValue(channel, ChannelOf(color, channel));
  }
  ShowHsvValues();
  if (hexField) hexField->SetTextWithoutNotify("#" + ColourDigits(color));
  ShowHexError(false);
  hasColour_ = true;
  Apply();
}

void CustomColor::Apply() {
  // Hair colours are opaque; the character receives the colour as digits, while the preview images
  // take it directly.
  color.a = 1;
  if (fronthair) fronthair->SetColor(color);
  if (backhair) backhair->SetColor(color);
  if (DressRole::instance) DressRole::instance->SetHairColorID(ColourDigits(color));
}

void CustomColor::Confirm() {
  // Without this check, "Yes" on a picker opened with no colour would dye the hair in the white
  // placeholder.
  if (hasColour_ && DressRole::instance) DressRole::instance->SetHairColorID(ColourDigits(color));
  Close();
}

void CustomColor::Close() {
  if (canvasGroup) {
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetAlpha(0);
  }
  // The rewind comes before the position is set, so that kClosedX is where the panel ends up even
  // if it was closed halfway through the slide.
  if (openAnimation_) openAnimation_->Rewind();
  if (bg) {
    platform::Vec2 position = bg->anchoredPosition();
    position.x = kClosedX;
    bg->SetAnchoredPosition(position);
  }
}

}  // namespace atelier
