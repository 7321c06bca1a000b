/*
 * Turns a '#'-separated string of item IDs into a row of icons and hands the same pieces to the
 * RewardRole figure. Inited finds the row and adds the figure, which OnShow then fills. If the row
 * is wider than the strip it shows through, it scrolls slowly to its end until a click on it stops
 * the movement.
 */
#include "story/reward_panel.h"
#include "core/common_object.h"

#include <charconv>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "story/reward_role.h"

namespace atelier {

namespace {

// Empty pieces are dropped, so "12##7#" gives "12" and "7", and an empty string gives nothing.
std::vector<std::string> SplitIds(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('#', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The whole text has to be a number that fits an int: "12a", " 12" and an empty text are all
// refused.
std::optional<int> ParseId(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void RewardPanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::CanvasWindows;
  panelPath = AssetsPath::Panel_RewardPanel;
}

void RewardPanel::Inited() {
  Bind("Content/OkBtn", [this] { Close(); });
  SetBackButtons({"Content/OkBtn"});
  SetLabel("Content/OkBtn/Text", kOkTextId);
  if (auto* row = FindWidget<platform::Button>("Content/Scroll View")) {
    row->onClick.AddListener([this] { StopAutoScroll(); });
  }
  content_ = FindNode(kContentPath);
  if (platform::Node* player = FindNode("Content/Player")) {
    if (platform::NodePtr role = LoaderManager::Instance().Instantiate(AssetsPath::Item_RewardRole)) {
      // The component is added only if the prefab lacks one, so the figure never carries two.
      if (role->GetComponent<RewardRole>() == nullptr) role->AddComponent<RewardRole>();
      player->AddChild(std::move(role));
    }
  }
}

void RewardPanel::OpenAnimation() {
  PanelBase::OpenAnimation();
  if (platform::Node* content = FindNode("Content")) {
    // Starts at 0.3 of the width and 0.1 of the height, so the window unfolds mostly upwards and
    // downwards.
    content->SetLocalScale(platform::Vec2{0.3f, 0.1f});
    platform::DOScale(content, 1.0f, kOpenSeconds)->SetEase(platform::Ease::OutBack);
  }
}

void RewardPanel::OnShow(const PanelParams& para) {
  CommonObject::Sound(SoundEffect::Reward);
  // Without the item list it shows none.
  const std::optional<std::string> text = PanelParamReader(typeName(), para).Get<std::string>(0);
  std::vector<std::string> ids = text ? SplitIds(*text) : std::vector<std::string>{};

  items_.clear();
  if (content_ != nullptr) {
    for (const std::string& idText : ids) {
      std::optional<int> id = ParseId(idText);
      if (!id) {
        platform::Log("RewardPanel: reward item \"" + idText + "\" is not an item ID; left out");
        continue;
      }
      platform::NodePtr entry = LoaderManager::Instance().Instantiate(AssetsPath::Item_RewardItem);
      // Every entry comes from the same prefab, so after one failure the rest are not tried.
      if (!entry) break;
      platform::Node* node = entry.get();
      content_->AddChild(std::move(entry));
      items_.emplace_back(node, *id);
    }
  }
  if (RewardRole* role = RewardRole::Instance) role->CreateRole(ids, RewardRole::kHairColour);
  // Comes after the row is filled, because its width is worked out from the number of items.
  StartAutoScroll();
}

// Worked out from the count, so it does not depend on the layout having been applied. Three
// entries take both paddings, two spacings and three entry widths.
float RewardPanel::RowWidth(int count) const {
  float paddingLeft = 0, paddingRight = 0, spacing = 0;
  if (content_ != nullptr) {
    if (auto* group = content_->GetComponent<platform::HorizontalLayoutGroup>()) {
      paddingLeft = group->padding().left;
      paddingRight = group->padding().right;
      spacing = group->spacing();
    }
  }
  // Without this, a count of 0 would subtract one spacing from the paddings.
  if (count <= 0) return paddingLeft + paddingRight;
  return paddingLeft + paddingRight + spacing * static_cast<float>(count - 1) +
         kEntryWidth * static_cast<float>(count);
}

void RewardPanel::StartAutoScroll() {
  if (content_ == nullptr) return;
  const float width = RowWidth(static_cast<int>(items_.size()));
  // The row is measured in layout units; so is the strip it shows through, whereas the screen's
  // pixel width only matches them at the reference resolution.
  const float visible = VisibleWidth();
  if (width <= visible) return;
  const float overflow = width - visible;
  // Dividing by the speed keeps the pace the same for any length. A row of 1000 in a strip of 700
  // moves to -300, and one with twice the overflow takes twice as long.
  autoScroll_ = platform::DOAnchorPosX(content_, -overflow, overflow / kScrollUnitsPerSecond);
  autoScroll_->SetEase(platform::Ease::Linear);
}

float RewardPanel::VisibleWidth() const {
  // The parent is the strip that the row moves behind; the screen width stands in only when there
  // is no parent.
  if (content_ != nullptr && content_->parent() != nullptr) return content_->parent()->rect().width;
  return static_cast<float>(platform::Scene::Get().screenWidth());
}

void RewardPanel::StopAutoScroll() {
  if (autoScroll_) autoScroll_->Kill();
  // Cleared so that another click finds no scroll to stop.
  autoScroll_.reset();
}

}  // namespace atelier
