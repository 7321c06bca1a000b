// What the dress panel and its item cells ask of the tutorial. The tutorial fills these in when it
// is installed (tutorial/dress_panel_guide); while it is not, every hook is empty and the panel
// does nothing tutorial-related. The tutorial's steps and the panel nodes it points at on this
// screen are the tutorial's own; the panel only says what happened.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/game_enums.h"

namespace atelier {

class DressPanel;

struct DressGuideHooks {
  // The current tutorial step while the tutorial runs; nothing otherwise.
  std::function<std::optional<int>()> runningStep;
  // Points the tutorial at the image of `nodePath` under the dress panel and advances it.
  std::function<void(const std::string& nodePath)> pointAtAndStep;
  // Hides the tutorial object.
  std::function<void()> hide;
  // Ends the tutorial for good.
  std::function<void()> end;

  // The dress panel's moments: built (its menus and character are there), a category or a slot
  // button tapped (before the menus change), the background tapped (after the menus stepped
  // back), a level's outfit handed in for evaluation.
  std::function<void(DressPanel& panel)> panelBuilt;
  std::function<void(DressPanel& panel, int entryId)> menuItemTapped;
  std::function<void(DressPanel& panel, BigEquipType slot)> slotTapped;
  std::function<void(DressPanel& panel)> backgroundTapped;
  std::function<void()> levelHandedIn;

  // The tutorial's actions around a tap on an item cell: before it is handled (pointing at the
  // background or the save button, or hiding the tutorial, by step) and after (the last step ends
  // the tutorial). Nothing while no tutorial runs.
  void BeforeCellTap();
  void AfterCellTap();

  // The panel's moments, passed on to the hooks that are filled in.
  void PanelBuilt(DressPanel& panel) const;
  void MenuItemTapped(DressPanel& panel, int entryId) const;
  void SlotTapped(DressPanel& panel, BigEquipType slot) const;
  void BackgroundTapped(DressPanel& panel) const;
  void LevelHandedIn() const;

  static DressGuideHooks& Installed();
};

}  // namespace atelier
