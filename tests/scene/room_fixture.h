// Page elements on the real content pack: tables, layouts and sprite bundles of the built data
// folder, a temporary player folder and store, a page node "Content" the size of the reference
// screen, and a recording editor host. Frames run on the virtual clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/asset_bundle_loader.h"
#include "core/frame_driver.h"
#include "core/loader_manager.h"
#include "core/sprite_ref.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/language_manager.h"
#include "data/local_data_manager.h"
#include "data/prefs_store.h"
#include "dress/character_components.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/input/input.h"
#include "platform/layout/layout.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "scene/room_components.h"
#include "scene/room_edit_host.h"
#include "scene/room_item_mgr.h"
#include "scene/room_move_item.h"
#include "scene/room_page_builder.h"
#include "scene/touch_rotate.h"
#include "support/temp_dir.h"

namespace atelier::testing {

// What elements told the editor, in order ("removed 3", "scroll 0", "palette 1", "edited").
class RecordingHost : public RoomEditHost {
 public:
  std::vector<std::string> calls;
  int edits = 0;
  void ElementRemoved(RoomMoveType type) override {
    calls.push_back("removed " + std::to_string(static_cast<int>(type)));
  }
  void SetScrollShowOrHide(bool show) override {
    calls.push_back(std::string("scroll ") + (show ? "1" : "0"));
  }
  void ShowTextPalette(bool show) override { calls.push_back(std::string("palette ") + (show ? "1" : "0")); }
  void PageEdited() override {
    ++edits;
    calls.push_back("edited");
  }
};

class RoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine();
    platform::EventSystem::Get().Reset();
    platform::Input::Reset();
    previousContent_ = platform::Paths::ContentDir();
    previousData_ = platform::Paths::DataDir();
    platform::Paths::SetContentDir(ATELIER_DATA_DIR);
    platform::Paths::SetDataDir(data_.str());
    ResetSingletons();
    PrefsStore::SetInstance(std::make_unique<PrefsStore>((data_.path() / "prefs.sqlite").string()));
    ASSERT_TRUE(CommonData::Instance().Init());
    LanguageManager::Instance().SetOverrideRow(LanguageManager::kEnglishRow);
    LanguageManager::Instance().Init();
    LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
    InstallLayoutSpriteResolver();
    platform::SetLayoutTextResolver([](int id) { return LanguageManager::Instance().Text(id); });
    platform::RegisterBuiltinComponents();
    RegisterCharacterComponents();
    RegisterRoomComponents();
    platform::Scene::Get().SetScreen(1920, 1080, 96);
    platform::NodePtr page = platform::Node::Create("Content");
    page->SetAnchors({0, 0}, {1, 1});
    page->SetSizeDelta({0, 0});
    content_ = page.get();
    platform::Scene::Get().root()->AddChild(std::move(page));
    RoomItemMgr::Instance().host = &host_;
    RunFrame();
  }

  void TearDown() override {
    content_ = nullptr;
    ResetEngine();
    platform::EventSystem::Get().Reset();
    platform::Input::Reset();
    ResetSingletons();
    LoaderManager::Instance().loader.reset();
    platform::SetLayoutSpriteResolver(nullptr);
    platform::SetLayoutTextResolver(nullptr);
    PrefsStore::SetInstance(nullptr);
    platform::Paths::SetContentDir(previousContent_);
    platform::Paths::SetDataDir(previousData_);
  }

  static void ResetSingletons() {
    CommonData::SetInstance(nullptr);
    EventTempData::SetInstance(nullptr);
    LanguageManager::SetInstance(nullptr);
    LocalDataManager::SetInstance(nullptr);
    RoomItemMgr::SetInstance(nullptr);
  }

  // Copies the shipped diary character `id` into the player folder.
  static void ShipCharacter(int id) {
    ASSERT_TRUE(LocalDataManager::Instance().CopyDefault("DiaryBodyDir/DiaryBodySave_" + std::to_string(id) +
                                                         ".data"));
  }

  RoomMoveItem* Sticker(int id = 31001, RoomMoveType type = RoomMoveType::Decorate) {
    RoomMoveItem* item = RoomPageBuilder::NewElement(type, id, *content_);
    EXPECT_NE(item, nullptr) << id;
    return item;
  }

  // Pointer events as the event system delivers them.
  static void Press(platform::Vec2 at, int pointer = 0) {
    platform::EventSystem::Get().Dispatch(platform::PointerDown{pointer, at});
  }
  static void Move(platform::Vec2 to, int pointer = 0) {
    platform::EventSystem::Get().Dispatch(platform::PointerMove{pointer, to});
  }
  static void Release(platform::Vec2 at, int pointer = 0) {
    platform::EventSystem::Get().Dispatch(platform::PointerUp{pointer, at});
  }
  static void Drag(platform::Vec2 from, platform::Vec2 to, int steps = 10) {
    Press(from);
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (float(i) / float(steps)));
    Release(to);
  }

  testsupport::TempDir data_;
  std::string previousContent_;
  std::string previousData_;
  platform::Node* content_ = nullptr;
  RecordingHost host_;
};

}  // namespace atelier::testing
