/*
 * Offers the preset hair colours as swatches and keeps the mark on the one that matches the
 * character. Awake fills the grid from the colour table and wires the draw button. A click on a
 * swatch writes the colour to DressRole and leaves the marks alone; Update compares DressRole's
 * colour with the last one marked and moves the mark on a change.
 */
#include "dress/color_panel.h"

#include <algorithm>
#include <cctype>

#include "core/assets_path.h"
#include "core/helper.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "dress/custom_color.h"
#include "dress/dress_role.h"
#include "dress/hair_color.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/tween/node_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace atelier {
namespace {

constexpr int kHairPresetType = 0;
constexpr float kShownX = -331;
constexpr float kHiddenX = 79;
constexpr float kSlideSeconds = 0.3f;

std::string Upper(std::string text) {
  // The lambda takes an unsigned char because std::toupper is undefined for negative values.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void ColorPanel::Awake() {
  instance = this;
  canvasGroup = node()->GetComponent<platform::CanvasGroup>();
  Grid = node()->Find("Grid");
  if (Grid == nullptr) {
    platform::Log("ColorPanel " + node()->Path() + ": no \"Grid\"; no hair colours offered");
    return;
  }
  BuildSwatches();
  BindDrawButton();
  markedFor_ = "-";  // No colour is "-": the first update sets the marks.
}

void ColorPanel::Update(float) {
  // Without a character the colour reads as empty, which clears the marks. The conditional yields
  // a temporary string that the const reference keeps alive until the function ends.
  const std::string& current = DressRole::instance ? DressRole::instance->HairColorID() : std::string();
  if (current != markedFor_) MarkSwatch(current);
}

void ColorPanel::MarkSwatch(const std::string& hairColour) {
  markedFor_ = hairColour;
  // Both sides are compared in upper case, so "ff8040" marks the swatch labelled "FF8040".
  const std::string wanted = Upper(hairColour);
  markedLabel_.clear();
  for (const Swatch& swatch : swatches_) {
    // Two rows of one colour would both be marked; the first one is enough.
    const bool marked = markedLabel_.empty() && !wanted.empty() && swatch.label == wanted;
    if (marked) markedLabel_ = swatch.label;
    if (swatch.mark) swatch.mark->SetActive(marked);
  }
}

bool ColorPanel::isShown() const {
  return canvasGroup != nullptr && canvasGroup->interactable();
}

void ColorPanel::OnDestroy() {
  // Another panel may have taken over the static pointer by now, so it is cleared only if it still
  // points here.
  if (instance == this) instance = nullptr;
}

void ColorPanel::BuildSwatches() {
  for (const auto& [id, row] : CommonData::Instance().BodyColor) {
    if (row.type != kHairPresetType) continue;
    const std::string where = CommonData::Instance().BodyColor.Name() + " row " + std::to_string(id);
    // A label that cannot be read gives no colour, and the swatch is then tinted white.
    std::optional<platform::Color> colour = ReadColourDigits(row.colorLabel, where);
    platform::NodePtr swatch = LoaderManager::Instance().Instantiate(AssetsPath::ColorItem);
    // A failed instantiation ends the whole build; the swatches made so far stay.
    if (!swatch) return;
    platform::Node* raw = swatch.get();
    Grid->AddChild(std::move(swatch));
    ++swatchCount_;
    swatches_.push_back({Upper(row.colorLabel), raw->Find("select")});
    if (swatches_.back().mark) swatches_.back().mark->SetActive(false);
    if (platform::Node* tint = raw->Find("color")) {
      if (auto* image = tint->GetComponent<platform::Image>())
        image->SetColor(colour.value_or(platform::Color::White()));
    }
    if (auto* button = raw->GetComponent<platform::Button>()) {
      // The label is captured by value because the click comes long after the loop's row reference
      // has gone.
      button->onClick.AddListener([label = row.colorLabel] {
        if (DressRole::instance) DressRole::instance->SetHairColorID(label);
        HairColourAnalytics::ButtonClick("HairSelectButton");
      });
    }
  }
}

void ColorPanel::BindDrawButton() {
  platform::Node* draw = Grid->Find("Draw");
  auto* button = draw ? draw->GetComponent<platform::Button>() : nullptr;
  if (button == nullptr) {
    platform::Log("ColorPanel " + node()->Path() +
                  ": no button \"Grid/Draw\"; the custom picker cannot open");
    return;
  }
  // Keep the button ahead of the swatches, as the first cell of the grid.
  draw->SetAsFirstSibling();
  button->onClick.AddListener([] {
    CustomColor* picker = CustomColor::instance;
    if (picker == nullptr) return;
    if (picker->isOpen()) {
      picker->Close();
    } else {
      picker->Open();
      HairColourAnalytics::ButtonClick("HairPaletteButton");
    }
  });
}

void ColorPanel::Show(bool on) {
  Helper::SetActive(canvasGroup, on);
  // Stops a slide that is still running; otherwise it would go on moving the panel towards -331
  // after hiding has put it at 79.
  platform::Tweens::Kill(node()->id());
  if (on) {
    platform::DOAnchorPosX(node(), kShownX, kSlideSeconds);
  } else {
    platform::Vec2 position = node()->anchoredPosition();
    position.x = kHiddenX;
    node()->SetAnchoredPosition(position);
  }
}

}  // namespace atelier
