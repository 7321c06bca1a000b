// The page editor on the real content pack, with the diary book, the dress panel and the suit
// book as stand-ins that remember how they were opened, and a rewarded-video service whose answer
// each test chooses. Frames run on the virtual clock.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "base/const_class.h"
#include "core/toast_tip.h"
#include "data/event_temp_data.h"
#include "data/local_data_manager.h"
#include "dress/character_components.h"
#include "platform/fs/file_io.h"
#include "scene/room_components.h"
#include "scene/room_data.h"
#include "scene/room_grid_body_item.h"
#include "scene/room_item_mgr.h"
#include "scene/room_move_item.h"
#include "scene/room_page_builder.h"
#include "scene/room_panel.h"
#include "services/ads_controller.h"
#include "support/game_screen_test.h"

namespace atelier::testing {

// Videos on demand: `available` says whether one plays; the last action waits in `pending`.
class ScriptedAds : public IAds {
 public:
  bool available = true;
  std::function<void()> pending;
  int requests = 0;
  void InitAds() override {}
  bool PlayStimulateAds(std::function<void()> action, const std::string&) override {
    ++requests;
    if (!available) return false;
    pending = std::move(action);
    return true;
  }
  void PayOut() {
    if (auto action = std::move(pending)) action();
  }
};

class RoomPanelTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    RegisterCharacterComponents();
    RegisterRoomComponents();
    PanelController::RegisterPanelType<RoomPanel>(PanelId::RoomPanel);
    PanelController::RegisterPanelType<ToastTip>(PanelId::ToastTip);
    RegisterStandIn(PanelId::DiaryPanel);
    RegisterStandIn(PanelId::DressPanel);
    RegisterStandIn(PanelId::BookPanel);
    auto ads = std::make_unique<ScriptedAds>();
    ads_ = ads.get();
    AdsController::Instance().AdsInstance = std::move(ads);
    platform::CreateDirectories(LocalDataManager::PersistentPath("DiaryDir"));
    platform::CreateDirectories(LocalDataManager::PersistentPath("DiaryBodyDir"));
  }
  void TearDown() override {
    AdsController::Instance().AdsInstance.reset();
    GameScreenTest::TearDown();
  }

  RoomPanel* Open(int page = 301001) {
    RoomPanel* panel = PanelController::Instance().Open<RoomPanel>({page});
    EXPECT_NE(panel, nullptr);
    RunFrame();
    return panel;
  }
  static std::string PageFile(int id) {
    return LocalDataManager::PersistentPath("DiaryDir/DiarySave_" + std::to_string(id) + ".data");
  }
  static std::string CharacterFile(int id) {
    return LocalDataManager::PersistentPath("DiaryBodyDir/DiaryBodySave_" + std::to_string(id) + ".data");
  }
  // A diary character of the shipped one's outfit under save ID `id`.
  static void SaveCharacter(int id) {
    std::optional<LocalRoleData> role = LocalDataManager::Instance().ReadStreamingAssetData<LocalRoleData>(
        "DiaryBodyDir/DiaryBodySave_200001.data");
    ASSERT_TRUE(role.has_value());
    role->SaveNameID = id;
    ASSERT_TRUE(LocalDataManager::Instance().SaveData(*role, "/DiaryBodyDir/DiaryBodySave_"));
  }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The last toast's message.
  static std::string LastToast() {
    auto* toast = PanelController::Instance().Get<ToastTip>();
    return toast ? toast->message() : std::string();
  }
  static RoomGridItem& Cell(int id) {
    RoomGridItem* cell = RoomData::Instance().Cell(id);
    EXPECT_NE(cell, nullptr) << id;
    return *cell;
  }
  static int Opened(const char* name) {
    return int(
        std::count(testsupport::StandInPanel::opened.begin(), testsupport::StandInPanel::opened.end(), name));
  }

  ScriptedAds* ads_ = nullptr;
};

}  // namespace atelier::testing
