#include "dress/character_components.h"

#include "dress/color_panel.h"
#include "dress/custom_color.h"
#include "dress/dress_role.h"
#include "dress/role_item.h"
#include "platform/layout/layout.h"

namespace atelier {
namespace {

template <class T>
bool Make(platform::Node& node, const nlohmann::json& /*desc*/, const platform::LayoutContext& /*context*/) {
  node.AddComponent<T>();
  return true;
}

}  // namespace

void RegisterCharacterComponents() {
  platform::LayoutRegistry::Register("DressRole", Make<DressRole>);
  platform::LayoutRegistry::Register("RoleItem", Make<RoleItem>);
  platform::LayoutRegistry::Register("ColorPanel", Make<ColorPanel>);
  platform::LayoutRegistry::Register("CustomColor", Make<CustomColor>);
}

}  // namespace atelier
