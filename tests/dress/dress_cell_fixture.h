// A small dress panel without the panel: the real cell layout, a fake sprite loader, a handful of
// clothing records and a character stand-in that records every layer change with its frame.
// Frames run on the virtual clock; a tap happens between frames, as input does in the game.
#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/prefs_store.h"
#include "dress/dress_data.h"
#include "dress/dress_guide_hooks.h"
#include "dress/dress_item.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_layer_sink.h"
#include "platform/layout/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "support/frames.h"
#include "support/temp_dir.h"

namespace atelier::testing {

// Sprites for every name except those listed as missing.
class FakeSpriteLoader : public ILoader {
 public:
  // Consulted by GetSpriteFromAB alone; GetABSprite and the layout sprite resolver find a sprite
  // for any name.
  std::set<std::string> missing;  // "atlas/name"

  // The co_return makes this a coroutine that has nothing to wait for.
  platform::Routine Init() override { co_return; }
  // The content pack's layouts, parsed on first request.
  std::shared_ptr<const platform::LayoutTemplate> LoadTemplate(const std::string& resourcePath) override {
    // The first request inserts a null entry, which the parse then fills. A failed parse leaves it
    // null, so the next request tries again.
    auto& cached = templates_[resourcePath];
    if (!cached) cached = ParseContentLayout(resourcePath);
    return cached;
  }
  platform::SpritePtr GetSpriteFromAB(const std::string& atlas, const std::string& name) override {
    const std::string ref = atlas + "/" + name;
    return missing.count(ref) ? nullptr : Make(ref);
  }
  platform::SpritePtr GetABSprite(const std::string& name) override { return Make("item/" + name); }
  void UnloadUnUsedAtlas(bool) override {}
  void ReleaseUnreferenced() override {}

  // The picture is one white pixel; what matters is the name, which carries the full reference so
  // tests can tell which sprite was asked for.
  static platform::SpritePtr Make(const std::string& ref) {
    return platform::MakeSprite(platform::Texture::FromRgba(1, 1, {255, 255, 255, 255}), ref);
  }

  // Static, so the fixture can read the cell layout without going through a loader. A failed parse
  // is recorded as a test failure but still returns null to the caller.
  static std::shared_ptr<const platform::LayoutTemplate> ParseContentLayout(const std::string& resourcePath) {
    const std::string file = std::string(ATELIER_CONTENT_SOURCE_DIR) + "/layouts/" + resourcePath + ".json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    auto layout = platform::ParseLayout(text.str(), file);
    EXPECT_NE(layout, nullptr) << file;
    return layout;
  }

 private:
  std::map<std::string, std::shared_ptr<const platform::LayoutTemplate>> templates_;
};

// The character stand-in: which layers are drawn, and every change as "<frame>:+id" / "<frame>:-id".
class RecordingLayers : public IDressLayerSink {
 public:
  // Holds a reference to the caller's frame counter, not a copy, so each event is stamped with the
  // frame current at that moment. The counter must outlive this object.
  explicit RecordingLayers(const int& frame) : frame_(frame) {}
  void CreateItem(int id) override {
    // Drawing an id twice leaves one entry in the set but two events, so repeated calls can still
    // be seen.
    drawn.insert(id);
    events.push_back(std::to_string(frame_) + ":+" + std::to_string(id));
  }
  void RemoveItem(int id) override {
    drawn.erase(id);
    events.push_back(std::to_string(frame_) + ":-" + std::to_string(id));
  }
  std::set<int> drawn;
  std::vector<std::string> events;

 private:
  const int& frame_;
};

inline DressJsonObject Record(int id, BigEquipType slot, short subSlot) {
  DressJsonObject record;
  record.ID = id;
  record.BigEquipTypeID = slot;
  record.SmallEquipType = subSlot;
  // Spreads the slots over separate layers: slot 3 gets layer 30, and every sub-slot of it shares
  // that layer.
  record.layerIndex01 = static_cast<short>(static_cast<int>(slot) * 10);
  return record;
}

class DressCellTest : public ::testing::Test {
 protected:
  // Clears the engine and the singletons first, then installs the loader, resolvers and sink
  // before any cell is built.
  void SetUp() override {
    testsupport::ResetEngine();
    CommonData::SetInstance(nullptr);
    DressData::SetInstance(nullptr);
    DressItemMgr::SetInstance(nullptr);
    // Preferences live in the temporary folder, so no saved value passes from one test to another.
    PrefsStore::SetInstance(std::make_unique<PrefsStore>((dir_.path() / "prefs.sqlite").string()));
    auto loader = std::make_unique<FakeSpriteLoader>();
    loader_ = loader.get();
    LoaderManager::Instance().loader = std::move(loader);
    platform::SetLayoutSpriteResolver(
        [](std::string_view ref) { return FakeSpriteLoader::Make(std::string(ref)); });
    platform::SetLayoutTextResolver([](int id) { return "#" + std::to_string(id); });
    DressLayers::sink = &layers_;
    DressGuideHooks::Installed() = DressGuideHooks{};
    cellLayout_ = LoadCellLayout();
    column_ = platform::Node::Create("Content");

    CommonData& common = CommonData::Instance();
    for (int slot = 1; slot <= 18; ++slot) {
      PathJsonObject row;
      row.ID = slot;
      row.picName = "slot" + std::to_string(slot);
      row.DeleteID = slot * 1000;  // the delete cell of each slot is item slot*1000
      common.DressPath.Add(slot, row);
    }
    for (int id = 1; id <= 3; ++id) {
      Labelattributes label;
      label.ID = id;
      label.langTag = 21000 + id;
      label.picTag = "label_" + std::to_string(id);
      // Label 3 gets a text that is no hex colour, as z is not a hex digit, so cells can be tried
      // with an unreadable stroke colour.
      label.colorStroke = id == 3 ? "zz0000" : "ff0000";
      common.Dic_Labelattributes.Add(id, label);
    }
  }

  // Takes things down in order of dependence: the sink is detached first, then DressData goes
  // while the nodes its cells point to still exist, and only then the column. The preference store
  // is dropped here, before the temporary folder is removed with the fixture.
  void TearDown() override {
    DressLayers::sink = nullptr;
    DressGuideHooks::Installed() = DressGuideHooks{};
    DressData::SetInstance(nullptr);
    column_.reset();
    testsupport::ResetEngine();
    LoaderManager::Instance().loader.reset();
    platform::SetLayoutSpriteResolver(nullptr);
    platform::SetLayoutTextResolver(nullptr);
    CommonData::SetInstance(nullptr);
    PrefsStore::SetInstance(nullptr);
  }

  static std::shared_ptr<const platform::LayoutTemplate> LoadCellLayout() {
    return FakeSpriteLoader::ParseContentLayout("Prefabs/Dress/DressItem");
  }

  // A cell for `record` in the fixture's column, registered like the panel registers it.
  DressItem& Cell(const DressJsonObject& record) {
    // The record joins the clothing table as well, so code that looks items up by id finds it.
    CommonData::Instance().DressTableData.Add(record.ID, record);
    platform::NodePtr node = platform::Instantiate(*cellLayout_);
    // The plain pointer is taken before the move. The column then owns the node and DressData owns
    // the DressItem that refers to it.
    platform::Node* raw = node.get();
    column_->AddChild(std::move(node));
    return DressData::Instance().AddCell(std::make_unique<DressItem>(raw, record));
  }
  DressItem& Cell(int id, BigEquipType slot, short subSlot) { return Cell(Record(id, slot, subSlot)); }

  // An id without a cell gives null instead of a test failure.
  DressItem* CellOf(int id) {
    DressItem* const* cell = DressData::Instance().DressAllGridItem.TryFind(id);
    return cell ? *cell : nullptr;
  }

  // The worn set as "slot.sub=id" entries (empty slot entries leave nothing).
  std::set<int> WornIds() {
    // Holds the item ids alone, in rising order, without their slots. Slots whose inner map is
    // empty add nothing.
    std::set<int> ids;
    for (auto& [slot, cells] : DressData::Instance().DressThumbItemDict)
      for (auto& [number, cell] : cells) ids.insert(cell->id());
    return ids;
  }

  void Frame() {
    // Counted before the frame runs: changes made during the first frame are stamped 1, and a tap
    // before it is stamped 0, as in "0:+5" for item 5.
    ++frame_;
    testsupport::RunFrame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // An empty result covers a missing cell, a missing image and an image without a sprite alike.
  std::string BackgroundOf(int id) {
    DressItem* cell = CellOf(id);
    if (!cell || !cell->bgImage || !cell->bgImage->sprite()) return "";
    return cell->bgImage->sprite()->name;
  }

  testsupport::TempDir dir_;
  FakeSpriteLoader* loader_ = nullptr;
  int frame_ = 0;
  // Bound to the counter declared just above, which is therefore destroyed after it.
  RecordingLayers layers_{frame_};
  std::shared_ptr<const platform::LayoutTemplate> cellLayout_;
  platform::NodePtr column_;
};

}  // namespace atelier::testing
