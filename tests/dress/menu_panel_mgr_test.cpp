/*
 * Drives the back step of the dress menu, PanelOrder, from each of its three levels and checks
 * which hooks it calls and in what order. The fixture replaces the hooks with lambdas that append
 * a line of text to a shared list, so a whole step is compared as one sequence. The menu moves
 * from three to two to one, and an open colour picker uses up a step of its own.
 */
#include "dress/menu_panel_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace atelier {
namespace {

// The hooks capture this fixture by pointer, so it must outlive the manager that Make returns.
// They read group, secondGroup and pickerOpen when called, so a test may change these after Make.
struct MenuFixture {
  std::vector<std::string> calls;
  BigEquipType group = BigEquipType::Coat;
  BigEquipType secondGroup = BigEquipType::Dress;
  bool pickerOpen = false;

  MenuPanelMgr Make(MenuPanelOrder start) {
    MenuPanelMgr mgr;
    mgr.menuPanelOrder = start;
    auto name = [](BigEquipType type) { return std::to_string(static_cast<int>(type)); };
    mgr.hooks.currentOpenGroup = [this] { return group; };
    mgr.hooks.currentOpenErJiGroup = [this] { return secondGroup; };
    mgr.hooks.isColorPickerInteractable = [this] { return pickerOpen; };
    mgr.hooks.closeColorPicker = [this] { calls.push_back("closePicker"); };
    mgr.hooks.hideItemColumn = [this, name](BigEquipType g) { calls.push_back("hideItems " + name(g)); };
    mgr.hooks.showSecondColumn = [this, name](BigEquipType g) { calls.push_back("showSecond " + name(g)); };
    mgr.hooks.hideSecondColumn = [this, name](BigEquipType g) { calls.push_back("hideSecond " + name(g)); };
    mgr.hooks.setRoleOffsetX = [this](float x) {
      calls.push_back("role " + std::to_string(static_cast<int>(x)));
    };
    mgr.hooks.hideColorPanel = [this] { calls.push_back("hideColors"); };
    // std::to_string prints a float with six decimals, so a duration or scale of 0.3 appears as
    // "0.300000", while x is cut to a whole number.
    mgr.hooks.moveCategoryBar = [this](float x, float s) {
      calls.push_back("bar " + std::to_string(static_cast<int>(x)) + " " + std::to_string(s));
    };
    return mgr;
  }
};

using Calls = std::vector<std::string>;

TEST(MenuPanelMgr, FromAnItemColumnBackToTheSecondLevel) {
  MenuFixture f;
  MenuPanelMgr mgr = f.Make(MenuPanelOrder::three);
  mgr.PanelOrder();
  EXPECT_EQ(mgr.menuPanelOrder, MenuPanelOrder::two);
  EXPECT_EQ(f.calls, (Calls{"hideItems 8", "showSecond 11"}));

  // Hair groups also move the character back and hide the colours.
  for (BigEquipType hair : {BigEquipType::FrontHair, BigEquipType::BackHair}) {
    // Each hair group gets its own fixture, because calls would otherwise still hold the lines of
    // the previous round.
    MenuFixture h;
    h.group = hair;
    MenuPanelMgr hairMgr = h.Make(MenuPanelOrder::three);
    hairMgr.PanelOrder();
    const std::string g = std::to_string(static_cast<int>(hair));
    EXPECT_EQ(h.calls, (Calls{"hideItems " + g, "showSecond 11", "role -100", "hideColors"}));
  }
}

TEST(MenuPanelMgr, AnOpenColourPickerClosesFirstAndTheStateStays) {
  MenuFixture f;
  f.pickerOpen = true;
  MenuPanelMgr mgr = f.Make(MenuPanelOrder::three);
  mgr.PanelOrder();
  EXPECT_EQ(mgr.menuPanelOrder, MenuPanelOrder::three);
  EXPECT_EQ(f.calls, (Calls{"closePicker"}));
}

TEST(MenuPanelMgr, FromTheSecondLevelBackToTheCategories) {
  MenuFixture f;
  MenuPanelMgr mgr = f.Make(MenuPanelOrder::two);
  mgr.PanelOrder();
  EXPECT_EQ(mgr.menuPanelOrder, MenuPanelOrder::one);
  EXPECT_EQ(f.calls, (Calls{"hideSecond 11", "hideItems 8", "role -100", "hideColors", "bar -132 0.300000"}));
  // The list is emptied so that what follows shows the second call alone: at level one there is
  // nothing further back, so no hook runs.
  f.calls.clear();
  mgr.PanelOrder();
  EXPECT_TRUE(f.calls.empty());
  EXPECT_EQ(mgr.menuPanelOrder, MenuPanelOrder::one);
}

}  // namespace
}  // namespace atelier
