// Page elements on the real content pack (the game set up as for a screen test, without the panel
// layers), a page node "Content" the size of the reference screen, and a recording editor host.
// Frames run on the virtual clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/loader_manager.h"
#include "data/local_data_manager.h"
#include "dress/character_components.h"
#include "platform/fs/file_io.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "scene/room_components.h"
#include "scene/room_edit_host.h"
#include "scene/room_item_mgr.h"
#include "scene/room_move_item.h"
#include "scene/room_page_builder.h"
#include "scene/touch_rotate.h"
#include "support/game_screen_test.h"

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

class RoomTest : public testsupport::GameScreenTest {
 protected:
  RoomTest() : GameScreenTest({.layers = testsupport::PanelLayers::None}) {}

  void SetUp() override {
    GameScreenTest::SetUp();
    RoomItemMgr::SetInstance(nullptr);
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
    testsupport::ResetEngine();
    RoomItemMgr::SetInstance(nullptr);
    GameScreenTest::TearDown();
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

  platform::Node* content_ = nullptr;
  RecordingHost host_;
};

}  // namespace atelier::testing
