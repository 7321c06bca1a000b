/*
 * Builds a palette of colour swatches from the colour table and applies a tapped one to the
 * selected speech bubble. Awake fills the grid once, and each swatch's listener carries its own
 * colour into ApplyColour. The bubble is not kept here but read from RoomItemMgr at every tap, so
 * the palette follows the current selection. A successful change is passed on through onColoured.
 */
#include "scene/text_color_panel.h"

#include <string>

#include "core/assets_path.h"
#include "core/helper.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "dress/html_colour.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scene/room_item_mgr.h"
#include "services/analytics_controller.h"

namespace atelier {
namespace {

constexpr int kTextColourType = 2;

}  // namespace

void TextColorPanel::Awake() {
  SetWantsUpdate(false);
  _instance = this;
  group_ = node()->GetComponent<platform::CanvasGroup>();
  Build();
}

void TextColorPanel::OnDestroy() {
  // If a newer panel has already registered itself, its pointer must survive the end of the older
  // one.
  if (_instance == this) _instance = nullptr;
}

void TextColorPanel::Build() {
  platform::Node* grid = node()->Find("Grid");
  if (grid == nullptr || !LoaderManager::HasInstance()) return;
  for (const auto& [id, row] : CommonData::Instance().BodyColor) {
    if (row.type != kTextColourType) continue;
    // Table labels carry no hash sign: "FF8800" is parsed as "#FF8800".
    std::optional<platform::Color> colour = ParseHtmlColour("#" + row.colorLabel);
    if (!colour) {
      platform::Log("TextColorPanel: colour row " + std::to_string(id) + " is not a colour; no swatch");
      continue;
    }
    platform::NodePtr swatch = LoaderManager::Instance().Instantiate(AssetsPath::Item_RoomTextColorItem);
    if (!swatch) return;
    swatch->SetName("Color" + std::to_string(id));
    if (platform::Node* image = swatch->Find("Image")) {
      if (auto* tint = image->GetComponent<platform::Image>()) tint->SetColor(*colour);
    }
    if (auto* button = swatch->GetComponent<platform::Button>()) {
      // Copied into the listener because the parsed value ends with this pass of the loop.
      const platform::Color chosen = *colour;
      button->onClick.AddListener([this, chosen] { ApplyColour(chosen); });
    }
    grid->AddChild(std::move(swatch));
  }
}

void TextColorPanel::Show(bool on) {
  Helper::SetActive(group_, on);
}

bool TextColorPanel::ApplyColour(platform::Color colour) {
  platform::Node* bubble = RoomItemMgr::HasInstance() ? RoomItemMgr::Instance().text : nullptr;
  if (bubble == nullptr) return false;
  platform::Node* textNode = bubble->Find("InputField/Text");
  auto* text = textNode ? textNode->GetComponent<platform::Text>() : nullptr;
  if (text == nullptr) return false;
  text->SetColor(colour);
  EventTempData& flags = EventTempData::Instance();
  if (flags.GetFirstFlag(kFirstTapKey)) {
    // Cleared whether or not analytics is present, so the first tap is used up either way.
    flags.SetFirstFlag(kFirstTapKey, false);
    if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
      analytics->EventTrack("ButtonClick", {{"Click", "WordColorBtn"}});
    }
  }
  // Called after the text has its new colour, so a page recorded by the listener includes it.
  if (onColoured) onColoured();
  return true;
}

}  // namespace atelier
