/*
 * Ties four component classes to the type names that layout files use; a string changed here no
 * longer matches the layouts that still carry the old name.
 */
#include "dress/character_components.h"

#include "dress/color_panel.h"
#include "dress/custom_color.h"
#include "dress/dress_role.h"
#include "dress/role_item.h"
#include "platform/layout/layout.h"

namespace atelier {

void RegisterCharacterComponents() {
  platform::LayoutRegistry::RegisterPlain<DressRole>("DressRole");
  platform::LayoutRegistry::RegisterPlain<RoleItem>("RoleItem");
  platform::LayoutRegistry::RegisterPlain<ColorPanel>("ColorPanel");
  platform::LayoutRegistry::RegisterPlain<CustomColor>("CustomColor");
}

}  // namespace atelier
