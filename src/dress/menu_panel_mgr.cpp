/*
 * Takes the dress menu back one level per call, from three to two to one, and leaves the visible
 * work to the hooks. An unset hook is skipped, and an unset group query counts as None. PanelOrder
 * never raises menuPanelOrder, so whoever opens a column has to set it.
 */
#include "dress/menu_panel_mgr.h"

#include "dress/dress_menu_widgets.h"
#include "dress/dress_panel.h"

namespace atelier {

namespace {

template <typename Fn, typename... Args>
void Call(const Fn& hook, Args... args) {
  if (hook) hook(args...);
}

BigEquipType Get(const std::function<BigEquipType()>& hook) {
  return hook ? hook() : BigEquipType::None;
}

}  // namespace

void MenuPanelMgr::PanelOrder() {
  switch (menuPanelOrder) {
    case MenuPanelOrder::three: {
      // An interactable picker uses up this step: it is told to close and the state stays at
      // three, so the item column needs another call.
      if (hooks.isColorPickerInteractable && hooks.isColorPickerInteractable()) {
        Call(hooks.closeColorPicker);
        return;
      }
      // Read once before the other hooks run, so the hair test below still sees this group even if
      // a hook changes the open one.
      const BigEquipType group = Get(hooks.currentOpenGroup);
      Call(hooks.hideItemColumn, group);
      Call(hooks.showSecondColumn, Get(hooks.currentOpenErJiGroup));
      if (group == BigEquipType::FrontHair || group == BigEquipType::BackHair) {
        Call(hooks.setRoleOffsetX, DressPanelPlaces::kRoleOffset);
        Call(hooks.hideColorPanel);
      }
      menuPanelOrder = MenuPanelOrder::two;
      return;
    }
    case MenuPanelOrder::two:
      Call(hooks.hideSecondColumn, Get(hooks.currentOpenErJiGroup));
      Call(hooks.hideItemColumn, Get(hooks.currentOpenGroup));
      Call(hooks.setRoleOffsetX, DressPanelPlaces::kRoleOffset);
      Call(hooks.hideColorPanel);
      Call(hooks.moveCategoryBar, DressMenuPlaces::kBarShown, DressMenuPlaces::kBarSlideSeconds);
      menuPanelOrder = MenuPanelOrder::one;
      return;
    case MenuPanelOrder::one:
      return;
  }
}

}  // namespace atelier
