// The dress panel on the built content pack: the shared game set-up, the wardrobe's own state reset
// around it, and the panel opened as the game opens it. Used by the dress panel's tests and by the
// tutorial's tests on the panel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "data/common_data.h"
#include "data/game_enums.h"
#include "data/local_data_manager.h"
#include "dress/character_components.h"
#include "dress/dress_data.h"
#include "dress/dress_guide_hooks.h"
#include "dress/dress_item.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_panel.h"
#include "dress/dress_role.h"
#include "dress_state_reset.h"
#include "support/game_screen_test.h"

namespace atelier::testing {

// The dress panel on the built content pack under bare panel layers, with a temporary player
// folder. Frames run on the virtual clock.
class DressPanelTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    testing::ResetDressState();
    RegisterCharacterComponents();
    DressPanelServices::Installed() = {};
    DressGuideHooks::Installed() = {};
    DressPanelServices::Installed().sendButtonClick = [this](const std::string& click) {
      clicks_.push_back(click);
    };
  }

  void TearDown() override {
    DressPanelServices::Installed() = {};
    DressGuideHooks::Installed() = {};
    testsupport::ResetEngine();
    testing::ResetDressState();
    GameScreenTest::TearDown();
  }

  // Opens the panel as the game does (behind the loading screen) and lets the outfit load.
  DressPanel* Open(DressType mode, DressOpenType kind, int number) {
    CommonData::Instance().dressType = mode;
    PanelController::Instance().Open<DressPanel>({kind, number});
    RunSeconds(1.6);
    return PanelController::Instance().Get<DressPanel>();
  }

  static bool Shown(DressPanel& panel, const char* path) {
    platform::Node* node = panel.FindNode(path);
    return node != nullptr && node->activeInHierarchy();
  }

  static std::vector<int> Worn(DressPanel& panel) {
    return panel.role() ? panel.role()->LayerItemIDs() : std::vector<int>{};
  }

  static std::vector<int> ShippedOutfit(const std::string& relativeName) {
    auto record = LocalDataManager::Instance().ReadStreamingAssetData<LocalRoleData>(relativeName);
    EXPECT_TRUE(record.has_value()) << relativeName;
    return record ? record->RoleDataIDList() : std::vector<int>{};
  }

  static std::optional<std::vector<int>> SavedOutfit(const std::string& relativeName) {
    auto record = LocalDataManager::Instance().ReadData<LocalRoleData>(relativeName);
    if (!record) return std::nullopt;
    return record->RoleDataIDList();
  }

  static DressItem& Cell(int id) {
    DressItem* const* cell = DressData::Instance().DressAllGridItem.TryFind(id);
    EXPECT_NE(cell, nullptr) << id;
    return **cell;
  }

  // A tap on a cell, with the frames it needs to reach the character.
  static void Tap(int id) {
    DressItemMgr::Instance().OnClickDressItem(Cell(id));
    RunFrames(3);
  }

  static std::string ToastText() {
    ToastTip* toast = PanelController::Instance().Get<ToastTip>();
    return toast ? toast->message() : std::string();
  }

  std::vector<std::string> clicks_;
};

}  // namespace atelier::testing
