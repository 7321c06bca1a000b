/*
 * Builds a dressed figure from item ID texts: each is parsed, looked up in the clothing table and
 * drawn under a child node shared by the items of one layer index. CreateRole settles the hair
 * colour first, because PlaceItem reads it from workingColor, and sorts the layers last, once
 * their nodes exist. Awake publishes the component in the static Instance; OnDestroy and the
 * destructor withdraw it.
 */
#include "story/reward_role.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/assets_path.h"
#include "data/common_data.h"
#include "dress/html_colour.h"
#include "dress/saved_outfit_view.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/scene/node.h"

namespace atelier {

namespace {

// The whole text has to be the number: "11015" gives 11015, while "", "11015a", " 11015" and a
// value too large for int give nothing.
std::optional<int> ParseItemId(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

RewardRole::RewardRole() = default;

RewardRole::~RewardRole() {
  // The test leaves Instance alone when another mannequin has taken it over in the meantime.
  if (Instance == this) Instance = nullptr;
}

void RewardRole::Awake() {
  Instance = this;
}

void RewardRole::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void RewardRole::CreateRole(const std::vector<std::string>& ids, const std::string& hairColour) {
  std::optional<platform::Color> hair = ParseHtmlColour("#" + hairColour);
  if (!hair)
    platform::Log("RewardRole: hair colour \"" + hairColour + "\" is not six hex digits; hair untinted");
  workingColor = hair.value_or(platform::Color::White());
  for (const std::string& text : ids) {
    if (std::optional<int> id = ParseItemId(text)) {
      PlaceItem(*id);
    } else {
      platform::Log("RewardRole: reward item \"" + text + "\" is not an item ID; left out");
    }
  }
  // Placing the body last does not put its layer on top, since OrderLayers sorts by index
  // afterwards.
  PlaceItem(kBodyItemId);
  OrderLayers();
}

void RewardRole::PlaceItem(int id) {
  const DressJsonObject* record = CommonData::Instance().DressTableData.TryFind(id);
  if (record == nullptr) {
    platform::Log("RewardRole: no clothing item " + std::to_string(id) + "; left out");
    return;
  }
  const int layerIndex = record->layerIndex01;
  const std::string layerName = std::to_string(layerIndex);
  // A name not seen before yields null here, and the reference lets the new node be stored
  // straight into the map.
  platform::Node*& layer = root[layerName];
  if (layer == nullptr) {
    platform::NodePtr made = platform::Node::Create(layerName);
    made->SetLocalPosition({0, 0});
    made->SetLocalScale(1.0f);
    // Taken before the move below, which hands the node over to the parent and empties `made`.
    layer = made.get();
    node()->AddChild(std::move(made));
    rootIndex.push_back(layerIndex);
  }
  OutfitTints tints;
  tints.hair = workingColor;
  SavedOutfitOptions options;
  options.layerTemplate = AssetsPath::Item_HomeRoleItem;
  SavedOutfitView::AddLayer(id, *layer, tints, options);
}

void RewardRole::OrderLayers() {
  // Sorted as numbers, because the map's text keys would put "10" before "9". Moving each layer to
  // the end in ascending order turns 3, 12, 7 into 3, 7, 12.
  std::sort(rootIndex.begin(), rootIndex.end());
  for (int index : rootIndex) {
    if (platform::Node* layer = root[std::to_string(index)]) layer->SetAsLastSibling();
  }
}

void RegisterRewardRoleComponent() {
  platform::LayoutRegistry::Register(
      "RewardRole", [](platform::Node& node, const nlohmann::json&, const platform::LayoutContext&) {
        node.AddComponent<RewardRole>();
        return true;
      });
}

}  // namespace atelier
