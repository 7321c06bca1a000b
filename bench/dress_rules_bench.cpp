// The dress panel's item cells and worn-item rules: building a cell for every clothing record
// (the shipped table, and generated tables up to 5,000 items to show the cost grows linearly),
// then putting 1,000 garments on and taking them off again through DressItemMgr, frame by frame.
// Sprites come from a loader that hands out one shared picture, so the figures are the cells' and
// the rules' own work, not bundle decoding.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/table_parser.h"
#include "dress/dress_data.h"
#include "dress/dress_item.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_layer_sink.h"
#include "platform/layout/layout.h"
#include "platform/scene/node.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"

namespace {

using atelier::BigEquipType;
using atelier::CommonData;
using atelier::DressData;
using atelier::DressItem;
using atelier::DressItemMgr;
using atelier::DressJsonObject;

class OneSpriteLoader : public atelier::ILoader {
 public:
  platform::Routine Init() override { co_return; }
  std::shared_ptr<const platform::LayoutTemplate> LoadTemplate(const std::string&) override {
    return nullptr;
  }
  platform::SpritePtr GetSpriteFromAB(const std::string&, const std::string&) override { return sprite_; }
  platform::SpritePtr GetABSprite(const std::string&) override { return sprite_; }
  void UnloadUnUsedAtlas(bool) override {}
  void ReleaseUnreferenced() override {}

 private:
  platform::SpritePtr sprite_ =
      platform::MakeSprite(platform::Texture::FromRgba(1, 1, {255, 255, 255, 255}), "picture");
};

class CountingLayers : public atelier::IDressLayerSink {
 public:
  void CreateItem(int) override { ++changes; }
  void RemoveItem(int) override { ++changes; }
  long changes = 0;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::filesystem::path kContent = ATELIER_CONTENT_SOURCE_DIR;

template <typename Record, typename TableT>
void LoadInto(const std::string& name, TableT& table) {
  const std::string text = ReadFile(kContent / "Table" / (name + ".json"));
  for (auto& parsed : atelier::ParseTableText<Record>(text, "Table/" + name, {}))
    table.Add(parsed.record.ID, std::move(parsed.record));
}

// The shipped slot and label tables, texts for every label, the one-sprite loader, and the cell
// layout of the content pack.
std::shared_ptr<const platform::LayoutTemplate> PrepareDressTables() {
  CommonData::SetInstance(nullptr);
  CommonData& common = CommonData::Instance();
  LoadInto<atelier::PathJsonObject>("filepath", common.DressPath);
  LoadInto<atelier::Labelattributes>("Labelattributes", common.Dic_Labelattributes);
  for (const auto& [id, label] : common.Dic_Labelattributes) {
    atelier::LanguageJsonObject text;
    text.text = label.nameTag;
    common.LanguageData.Add(label.langTag, text);
  }
  atelier::LanguageJsonObject tryText;
  tryText.text = "Try";
  common.LanguageData.Add(10214, tryText);
  atelier::LoaderManager::Instance().loader = std::make_unique<OneSpriteLoader>();
  platform::SetLayoutSpriteResolver([](std::string_view) {
    static platform::SpritePtr sprite =
        platform::MakeSprite(platform::Texture::FromRgba(1, 1, {255, 255, 255, 255}), "layout");
    return sprite;
  });
  const std::filesystem::path file = kContent / "layouts/Prefabs/Dress/DressItem.json";
  return platform::ParseLayout(ReadFile(file), file.string());
}

std::vector<DressJsonObject> ShippedItems() {
  std::vector<DressJsonObject> items;
  const std::string text = ReadFile(kContent / "Table/deploy_dressup.json");
  for (auto& parsed : atelier::ParseTableText<DressJsonObject>(text, "Table/deploy_dressup", {}))
    items.push_back(std::move(parsed.record));
  return items;
}

// `count` items spread over the 18 slots, with the shipped mix of labels, rarity and offers.
std::vector<DressJsonObject> GeneratedItems(int count) {
  std::vector<DressJsonObject> items;
  for (int i = 0; i < count; ++i) {
    DressJsonObject record;
    record.ID = 100000 + i;
    record.BigEquipTypeID = static_cast<BigEquipType>(1 + i % 18);
    record.SmallEquipType = static_cast<short>(1 + i % 18);
    record.layerIndex01 = static_cast<short>(10 + i % 18);
    record.Label.typeId = i % 4 == 0 ? std::vector<int>{1} : std::vector<int>{1 + i % 10, 1 + (i + 3) % 10};
    record.isRare = i % 7 == 0 ? 1 + i % 3 : 0;
    record.isShowStore = i % 20 == 0 ? 1 : 0;
    record.isUnlock = i % 17 == 0;
    items.push_back(record);
  }
  return items;
}

// A node for every cell: an instance of the cell layout per record in one column per slot,
// registered, then the unlock registry released. (The panel itself builds nodes only for the
// cells in sight, dress_cell_list.h; this is what the catalogue would cost without that.)
void BuildCells(const platform::LayoutTemplate& layout, const std::vector<DressJsonObject>& items,
                platform::Node& columns) {
  DressData& registry = DressData::Instance();
  std::vector<platform::Node*> columnOf(19, nullptr);
  for (const DressJsonObject& record : items) {
    platform::Node*& column = columnOf[static_cast<std::size_t>(record.BigEquipTypeID) % 19];
    if (column == nullptr) {
      platform::NodePtr node = platform::Node::Create("Content");
      column = node.get();
      columns.AddChild(std::move(node));
    }
    platform::NodePtr cellNode = platform::Instantiate(layout);
    platform::Node* raw = cellNode.get();
    column->AddChild(std::move(cellNode));
    registry.AddCell(std::make_unique<DressItem>(raw, record));
  }
  registry.ReleaseUnlockRegistry({}, {});
}

void RunCellBuild(benchmark::State& state, const std::vector<DressJsonObject>& items) {
  auto layout = PrepareDressTables();
  CommonData::Instance().dressType = atelier::DressType::FreeDom;
  for (auto _ : state) {
    platform::NodePtr columns = platform::Node::Create("Vertical");
    DressData::SetInstance(nullptr);
    BuildCells(*layout, items, *columns);
    benchmark::DoNotOptimize(DressData::Instance().DressAllGridItem.size());
    state.PauseTiming();
    DressData::SetInstance(nullptr);
    columns.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(items.size()));
  state.counters["cells"] = static_cast<double>(items.size());
  DressData::SetInstance(nullptr);
  CommonData::SetInstance(nullptr);
}

void BM_DressCellsShippedCatalogue(benchmark::State& state) {
  RunCellBuild(state, ShippedItems());
}
BENCHMARK(BM_DressCellsShippedCatalogue)->Unit(benchmark::kMillisecond);

void BM_DressCellsGenerated(benchmark::State& state) {
  RunCellBuild(state, GeneratedItems(static_cast<int>(state.range(0))));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DressCellsGenerated)
    ->Arg(625)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// One cell's node tree from the cell layout, its members read from the JSON for every component as
// it is added (arg 0, how every instantiation used to read them: the anchor) or from the layout's
// prepared form (arg 1); the same nodes either way.
void BM_DressCellLayoutInstantiate(benchmark::State& state) {
  auto layout = PrepareDressTables();
  const auto reading =
      state.range(0) == 0 ? platform::LayoutReading::FromJson : platform::LayoutReading::Prepared;
  for (auto _ : state) {
    platform::NodePtr cell = platform::Instantiate(*layout, reading);
    benchmark::DoNotOptimize(cell.get());
    state.PauseTiming();
    cell.reset();
    state.ResumeTiming();
  }
  CommonData::SetInstance(nullptr);
}
BENCHMARK(BM_DressCellLayoutInstantiate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void EngineFrame() {
  platform::Time::Advance(1.0f / 60.0f, 1.0 / 60.0);
  platform::Scheduler& scheduler = platform::Scheduler::Get();
  scheduler.RunRoutines();
  scheduler.RunEndOfFrame();
}

// 1,000 garments, each with a sub-slot of its own, so that all of them can be worn at once.
std::vector<DressJsonObject> SeparateGarments(int count) {
  std::vector<DressJsonObject> items = GeneratedItems(count);
  for (int i = 0; i < count; ++i) {
    items[static_cast<std::size_t>(i)].BigEquipTypeID = static_cast<BigEquipType>(7 + i % 12);
    items[static_cast<std::size_t>(i)].SmallEquipType = static_cast<short>(100 + i);
  }
  return items;
}

// Taps 1,000 garments one after another, one frame each, until all are worn; then taps each again
// to take it off (two frames each: the layer goes, then the cell leaves the worn set).
void BM_DressTapWearAndRemove1000(benchmark::State& state) {
  auto layout = PrepareDressTables();
  CountingLayers layers;
  atelier::DressLayers::sink = &layers;
  const std::vector<DressJsonObject> items = SeparateGarments(1000);
  platform::NodePtr columns = platform::Node::Create("Vertical");
  DressData::SetInstance(nullptr);
  BuildCells(*layout, items, *columns);
  std::vector<DressItem*> cells;
  for (auto& [id, cell] : DressData::Instance().DressAllGridItem) cells.push_back(cell);
  std::size_t mostWorn = 0;
  for (auto _ : state) {
    for (DressItem* cell : cells) {
      DressItemMgr::Instance().OnClickDressItem(*cell);
      EngineFrame();
    }
    std::size_t worn = 0;
    for (auto& [slot, wornCells] : DressData::Instance().DressThumbItemDict) worn += wornCells.size();
    mostWorn = std::max(mostWorn, worn);
    for (DressItem* cell : cells) {
      DressItemMgr::Instance().OnClickDressItem(*cell);
      EngineFrame();
      EngineFrame();
    }
  }
  state.SetItemsProcessed(state.iterations() * 2000);
  state.counters["worn"] = static_cast<double>(mostWorn);
  state.counters["layerChanges"] =
      benchmark::Counter(static_cast<double>(layers.changes), benchmark::Counter::kAvgIterations);
  atelier::DressLayers::sink = nullptr;
  DressData::SetInstance(nullptr);
  CommonData::SetInstance(nullptr);
  platform::Scheduler::Get().Reset();
}
BENCHMARK(BM_DressTapWearAndRemove1000)->Unit(benchmark::kMillisecond);

// The same 1,000 garments put on as a saved outfit would be (all in one frame), then cleared.
void BM_DressCreateByDataAndClear1000(benchmark::State& state) {
  auto layout = PrepareDressTables();
  CountingLayers layers;
  atelier::DressLayers::sink = &layers;
  const std::vector<DressJsonObject> items = SeparateGarments(1000);
  platform::NodePtr columns = platform::Node::Create("Vertical");
  DressData::SetInstance(nullptr);
  BuildCells(*layout, items, *columns);
  std::vector<DressItem*> cells;
  for (auto& [id, cell] : DressData::Instance().DressAllGridItem) cells.push_back(cell);
  for (auto _ : state) {
    for (DressItem* cell : cells) DressItemMgr::Instance().CreateByData(*cell);
    DressItemMgr::Instance().ClearAll(true);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  atelier::DressLayers::sink = nullptr;
  DressData::SetInstance(nullptr);
  CommonData::SetInstance(nullptr);
}
BENCHMARK(BM_DressCreateByDataAndClear1000)->Unit(benchmark::kMicrosecond);

}  // namespace
