/*
 * Draws saved characters through SavedOutfitView with one layer template, animated on a page and
 * still in the grid, and reads the saved record by its id.
 */
#include "scene/room_role.h"

#include <string>

#include "core/assets_path.h"
#include "data/local_data_manager.h"
#include "dress/saved_outfit_view.h"
#include "platform/scene/node.h"

namespace atelier {
namespace {

void Draw(platform::Node& parent, const LocalRoleData& role, bool animate) {
  SavedOutfitOptions options;
  options.layerTemplate = AssetsPath::RoomRoleItem;
  options.animate = animate;
  SavedOutfitView::Draw(role, parent, options);
}

}  // namespace

void RoomRole::CreateRole(const std::optional<LocalRoleData>& role) {
  if (!role) return;
  Draw(*node(), *role, true);
  // The selection frame and handles stay in front of the character's layers.
  for (const char* part : {"Line", "Btn"}) {
    // Drawing adds layers behind which these would vanish, so this follows Draw; "Btn" is moved
    // last and ends up in front of "Line".
    if (platform::Node* child = node()->Find(part)) child->SetAsLastSibling();
  }
}

void RoomGridRole::CreateRole(const std::optional<LocalRoleData>& role) {
  if (!role) return;
  Draw(*node(), *role, false);
}

std::optional<LocalRoleData> ReadDiaryCharacter(int saveNameId) {
  return LocalDataManager::Instance().ReadData<LocalRoleData>(std::string("DiaryBodyDir/DiaryBodySave_") +
                                                              std::to_string(saveNameId) + ".data");
}

}  // namespace atelier
