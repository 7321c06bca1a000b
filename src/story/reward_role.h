// The reward window's mannequin: the granted clothing items, plus the plain body 4011, drawn
// through the shared saved-outfit renderer under one node per layer index, the layers ordered
// so that a higher index is drawn over a lower one whatever the order of the items. Lives on
// the layout "Plot/Items/RewardRole".
//
//   RewardRole::Instance->CreateRole({"11015", "15010"}, "e782b5");
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace platform {
class Node;
}

namespace atelier {

class RewardRole : public platform::Component {
 public:
  static constexpr int kBodyItemId = 4011;
  static constexpr const char* kHairColour = "e782b5";

  // The live mannequin, or null.
  static inline RewardRole* Instance = nullptr;

  RewardRole();
  ~RewardRole() override;

  // Layer node by layer name (the decimal layerIndex01 of a clothing record).
  std::map<std::string, platform::Node*> root;
  // The layer indices that have a node.
  std::vector<int> rootIndex;
  platform::Color workingColor = platform::Color::White();

  // Dresses the mannequin with `ids` (decimal item IDs) and then item 4011, hair tinted with
  // `hairColour` (six hex digits without "#"). IDs that are not clothing items are logged and
  // left out.
  void CreateRole(const std::vector<std::string>& ids, const std::string& hairColour);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlaceItem(int id);
  void OrderLayers();
};

// Makes "RewardRole" usable as a layout component.
void RegisterRewardRoleComponent();

}  // namespace atelier
