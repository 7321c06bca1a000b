// The dress menu's "one step back": closes the innermost open column (item column, then the
// second-level column) and slides the category bar back. The dress panel supplies the actual
// column and character operations as hooks, so this class knows no screen.
#pragma once

#include <functional>

#include "data/game_enums.h"

namespace atelier {

enum class MenuPanelOrder : int {
  one = 0,    // Only the first-level category column is open.
  two = 1,    // A second-level column is open.
  three = 2,  // An item column is open.
};

struct MenuPanelHooks {
  std::function<BigEquipType()> currentOpenGroup;      // DressData.currentOpenGroup.
  std::function<BigEquipType()> currentOpenErJiGroup;  // DressData.currentOpenErJiGroup.
  std::function<bool()> isColorPickerInteractable;
  std::function<void()> closeColorPicker;
  std::function<void(BigEquipType group)> hideItemColumn;
  std::function<void(BigEquipType group)> showSecondColumn;
  std::function<void(BigEquipType group)> hideSecondColumn;
  std::function<void(float x)> setRoleOffsetX;  // The character's horizontal offset.
  std::function<void()> hideColorPanel;
  // Moves the horizontal category bar to anchored x in `seconds`, linear.
  std::function<void(float x, float seconds)> moveCategoryBar;
};

class MenuPanelMgr {
 public:
  MenuPanelOrder menuPanelOrder = MenuPanelOrder::one;
  MenuPanelHooks hooks;

  // One step back from the current state.
  void PanelOrder();
};

}  // namespace atelier
