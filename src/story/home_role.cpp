#include "story/home_role.h"

#include <string>
#include <vector>

#include "base/const_class.h"
#include "core/assets_path.h"
#include "data/local_data_manager.h"
#include "dress/saved_outfit_view.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/scene/node.h"

namespace atelier {

HomeRole::HomeRole() = default;

HomeRole::~HomeRole() {
  if (Instance == this) Instance = nullptr;
}

void HomeRole::Awake() {
  Instance = this;
  SetWantsUpdate(false);
}

void HomeRole::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

std::string HomeRole::SaveFileName(int saveID) {
  return std::string(ConstClass::BodyDir) + ConstClass::BodySave + std::to_string(saveID) +
         ConstClass::SaveFileExtension;
}

platform::Routine HomeRole::CreateRole(int saveID) {
  const std::string fileName = SaveFileName(saveID);
  LocalDataManager& saves = LocalDataManager::Instance();
  // A player without the file yet gets the shipped one; a failed copy is logged by the copy and
  // the read below then finds nothing.
  std::optional<LocalRoleData> record = saves.ReadDataWithDefault<LocalRoleData>(fileName);
  if (!record) {
    platform::Log("HomeRole: no readable character " + std::to_string(saveID) + " (" + fileName +
                  "); the home screen shows none");
    co_return;
  }
  roleData = std::move(record);
  Draw(*roleData);
  co_return;
}

void HomeRole::Draw(const LocalRoleData& record) {
  platform::Node* self = node();
  // Shown again while open: the character is drawn afresh, not stacked on the old drawing.
  for (const platform::NodePtr& child : std::vector<platform::NodePtr>(self->children())) {
    child->SetName(child->name() + " (replaced)");
    child->Destroy();
  }
  SavedOutfitOptions options;
  options.layerTemplate = AssetsPath::Item_HomeRoleItem;
  options.overlayTemplate = AssetsPath::AddImage;
  const SavedOutfitDrawing drawing = SavedOutfitView::Draw(record, *self, options);
  for (std::size_t layer = 0; layer < drawing.layers.size(); ++layer) {
    drawing.layers[layer]->SetName(std::to_string(drawing.layerIds[layer]));
  }
}

void RegisterHomeRoleComponent() {
  platform::LayoutRegistry::Register(
      "HomeRole", [](platform::Node& node, const nlohmann::json&, const platform::LayoutContext&) {
        node.AddComponent<HomeRole>();
        return true;
      });
}

}  // namespace atelier
