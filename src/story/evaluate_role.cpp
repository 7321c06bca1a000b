/*
 * Rebuilds the evaluation character from a save file. CreateRole reads the record, clears the
 * node's old children, keeps the record in roleData and lets SavedOutfitView draw the layers from
 * it. A static pointer gives access to the component that woke last.
 */
#include "story/evaluate_role.h"

#include <string>
#include <vector>

#include "core/assets_path.h"
#include "data/local_data_manager.h"
#include "dress/saved_outfit_view.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "story/home_role.h"

namespace atelier {

EvaluateRole::EvaluateRole() = default;

EvaluateRole::~EvaluateRole() {
  // The comparison keeps an older component from clearing the pointer after a newer one has taken
  // it in Awake.
  if (Instance == this) Instance = nullptr;
}

void EvaluateRole::Awake() {
  Instance = this;
  SetWantsUpdate(false);
}

void EvaluateRole::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool EvaluateRole::CreateRole(int saveID) {
  const std::string fileName = HomeRole::SaveFileName(saveID);
  std::optional<LocalRoleData> record = LocalDataManager::Instance().ReadData<LocalRoleData>(fileName);
  // Tested before anything is removed, so a failed read leaves the earlier drawing and roleData as
  // they were.
  if (!record || !record->roleData) {
    platform::Log("EvaluateRole: no readable character " + std::to_string(saveID) + " (" + fileName +
                  "); the evaluation shows none");
    return false;
  }
  platform::Node* self = node();
  // Loops over a copy, so the iteration stays valid even if destroying a child changes the node's
  // own list. The new name keeps a lookup by item ID from finding an outgoing layer.
  for (const platform::NodePtr& child : std::vector<platform::NodePtr>(self->children())) {
    child->SetName(child->name() + " (replaced)");
    child->Destroy();
  }
  roleData = std::move(record);
  SavedOutfitOptions options;
  options.layerTemplate = AssetsPath::Item_EvaluateRoleItem;
  options.overlayTemplate = AssetsPath::AddImage;
  const SavedOutfitDrawing drawing = SavedOutfitView::Draw(*roleData, *self, options);
  for (std::size_t layer = 0; layer < drawing.layers.size(); ++layer) {
    drawing.layers[layer]->SetName(std::to_string(drawing.layerIds[layer]));
  }
  return true;
}

void RegisterEvaluateRoleComponent() {
  platform::LayoutRegistry::Register(
      "EvaluateRole", [](platform::Node& node, const nlohmann::json&, const platform::LayoutContext&) {
        node.AddComponent<EvaluateRole>();
        return true;
      });
}

}  // namespace atelier
