// The dress-panel character on the real content pack (the game set up as for a screen test), and
// item cells like the dress panel builds them. Frames run on the virtual clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "dress/character_components.h"
#include "dress/dress_data.h"
#include "dress/dress_item.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_layer_sink.h"
#include "dress/dress_role.h"
#include "dress/role_item.h"
#include "dress_state_reset.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "support/game_screen_test.h"

namespace atelier::testing {

class CharacterTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    ResetDressState();
    RegisterCharacterComponents();
    role_ = MakeRole();
  }

  void TearDown() override {
    cells_.reset();
    role_ = nullptr;
    // The character's nodes go before the dress state they point into.
    testsupport::ResetEngine();
    ResetDressState();
    GameScreenTest::TearDown();
  }

  // A fresh "Prefabs/Role/Role" under the scene root.
  DressRole* MakeRole() {
    platform::NodePtr node = LoaderManager::Instance().Instantiate(AssetsPath::Role);
    EXPECT_NE(node, nullptr);
    if (!node) return nullptr;
    DressRole* role = node->GetComponent<DressRole>();
    platform::Scene::Get().root()->AddChild(std::move(node));
    return role;
  }

  // Adds a record to the clothing table (for layer cases the pack does not have).
  static DressJsonObject& AddRecord(int id, BigEquipType slot, short subSlot, short layer) {
    DressJsonObject record;
    record.ID = id;
    record.BigEquipTypeID = slot;
    record.SmallEquipType = subSlot;
    record.layerIndex01 = layer;
    auto& table = CommonData::Instance().DressTableData;
    table.Add(id, record);
    return *table.TryFind(id);
  }

  // One cell per clothing record, registered as the dress panel registers them.
  void BuildCells() {
    if (!cells_) cells_ = platform::Node::Create("Cells");
    for (const auto& [id, record] : CommonData::Instance().DressTableData) {
      if (DressData::Instance().DressAllGridItem.Contains(id)) continue;
      platform::NodePtr cell = LoaderManager::Instance().Instantiate(AssetsPath::DressItem);
      ASSERT_NE(cell, nullptr);
      platform::Node* raw = cell.get();
      cells_->AddChild(std::move(cell));
      DressData::Instance().AddCell(std::make_unique<DressItem>(raw, record));
    }
  }
  DressItem& CellOf(int id) {
    DressItem* const* cell = DressData::Instance().DressAllGridItem.TryFind(id);
    EXPECT_NE(cell, nullptr) << id;
    return **cell;
  }
  void Wear(const std::vector<int>& ids) {
    for (int id : ids) DressItemMgr::Instance().CreateByData(CellOf(id));
  }

  // The container names under the character, in sibling order.
  std::vector<std::string> ContainerNames() const {
    std::vector<std::string> names;
    for (const auto& child : role_->node()->children()) names.push_back(child->name());
    return names;
  }
  RoleItem* LayerOf(int id) {
    auto& layers = DressData::Instance().RoleItemDict;
    auto found = layers.find(id);
    return found == layers.end() ? nullptr : found->second;
  }
  static std::string SpriteName(const platform::Image* image) {
    return image && image->sprite() ? image->sprite()->name : std::string();
  }
  static platform::Image* OverlayOf(RoleItem* layer) {
    if (!layer || layer->node()->childCount() == 0) return nullptr;
    return layer->node()->child(0)->GetComponent<platform::Image>();
  }
  static platform::Color Row(int rowId) {
    const ColoObject* row = CommonData::Instance().BodyColor.TryFind(rowId);
    EXPECT_NE(row, nullptr) << rowId;
    auto channel = [&](int i) { return std::stoi(row->colorLabel.substr(2 * i, 2), nullptr, 16) / 255.0f; };
    return {channel(0), channel(1), channel(2), 1};
  }

  DressRole* role_ = nullptr;
  platform::NodePtr cells_;
};

// Channels equal to within one step of 255.
inline void ExpectColour(platform::Color got, platform::Color want, const std::string& where = {}) {
  EXPECT_NEAR(got.r, want.r, 0.004f) << where;
  EXPECT_NEAR(got.g, want.g, 0.004f) << where;
  EXPECT_NEAR(got.b, want.b, 0.004f) << where;
  EXPECT_NEAR(got.a, want.a, 0.004f) << where;
}

}  // namespace atelier::testing
