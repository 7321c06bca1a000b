// The dress-panel character on screen: 40 layers of which two are hair with highlight overlays
// and two are animated items playing their frames. One frame is the engine's per-frame work for
// it (component update, the frame routines, the draw-list build); building the character and
// drawing a saved outfit of the same 40 items are measured as well. Sprites come from a loader
// that makes one small picture per name once, so the figures are the character's own work.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/local_data_manager.h"
#include "dress/character_components.h"
#include "dress/dress_data.h"
#include "dress/dress_role.h"
#include "dress/saved_outfit_view.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "story/home_role.h"

namespace {

using atelier::BigEquipType;
using atelier::CommonData;

constexpr int kLayers = 40;
constexpr int kFirstId = 800001;
constexpr float kFrame = 1.0f / 60.0f;

class NamedSpriteLoader : public atelier::ILoader {
 public:
  platform::Routine Init() override { co_return; }
  std::shared_ptr<const platform::LayoutTemplate> LoadTemplate(const std::string& path) override {
    auto& cached = templates_[path];
    if (!cached) cached = platform::LoadLayout(path);
    return cached;
  }
  platform::SpritePtr GetSpriteFromAB(const std::string&, const std::string& name) override {
    return Get(name);
  }
  platform::SpritePtr GetABSprite(const std::string& name) override { return Get(name); }
  void UnloadUnUsedAtlas(bool) override {}
  void ReleaseUnreferenced() override {}

 private:
  platform::SpritePtr Get(const std::string& name) {
    auto& sprite = sprites_[name];
    if (!sprite)
      sprite =
          platform::MakeSprite(platform::Texture::FromRgba(4, 4, std::vector<std::uint8_t>(64, 200)), name);
    return sprite;
  }
  std::map<std::string, platform::SpritePtr> sprites_;
  std::map<std::string, std::shared_ptr<const platform::LayoutTemplate>> templates_;
};

// Layers 1..40: item 1 back hair, item 40 front hair, items 10 and 30 animated, the rest still.
std::string previousContentDir;

void SetUpWardrobe() {
  previousContentDir = platform::Paths::ContentDir();
  platform::Paths::SetContentDir(ATELIER_DATA_DIR);
  CommonData::SetInstance(nullptr);
  atelier::DressData::SetInstance(nullptr);
  CommonData& common = CommonData::Instance();
  common.Init();  // the shipped tuning values and colour rows
  for (int layer = 1; layer <= kLayers; ++layer) {
    atelier::DressJsonObject record;
    record.ID = kFirstId + layer - 1;
    record.layerIndex01 = static_cast<short>(layer);
    record.SmallEquipType = static_cast<short>(100 + layer);
    record.BigEquipTypeID = layer == 1         ? BigEquipType::BackHair
                            : layer == kLayers ? BigEquipType::FrontHair
                                               : BigEquipType::Coat;
    if (layer == 10) {
      record.aminType = atelier::AnimType::Restar;
      record.num_frames = 4;
    } else if (layer == 30) {
      record.aminType = atelier::AnimType::Yoyo;
      record.num_frames = 3;
    }
    common.DressTableData.Add(record.ID, record);
  }
  atelier::LoaderManager::Instance().loader = std::make_unique<NamedSpriteLoader>();
  platform::RegisterBuiltinComponents();
  atelier::RegisterCharacterComponents();
}

void TearDownWardrobe() {
  platform::Scheduler::Get().Reset();
  platform::Scene::Get().Reset();
  atelier::DressData::SetInstance(nullptr);
  atelier::LoaderManager::Instance().loader.reset();
  CommonData::SetInstance(nullptr);
  platform::Paths::SetContentDir(previousContentDir);
}

atelier::DressRole* DressedCharacter() {
  platform::NodePtr node = atelier::LoaderManager::Instance().Instantiate(atelier::AssetsPath::Role);
  auto* role = node->GetComponent<atelier::DressRole>();
  platform::Scene::Get().root()->AddChild(std::move(node));
  role->SetHairColorID("B9A6F0");
  for (int i = 0; i < kLayers; ++i) role->CreateItem(kFirstId + i);
  return role;
}

void Frame(platform::DrawList& list) {
  platform::Time::Advance(kFrame, kFrame);
  platform::Scene& scene = platform::Scene::Get();
  scene.UpdateComponents(kFrame);
  platform::Scheduler::Get().RunRoutines();
  scene.UpdateLayout();
  list.Clear();
  scene.BuildDrawList(list);
}

void BM_DressCharacterFrame40Layers(benchmark::State& state) {
  SetUpWardrobe();
  DressedCharacter();
  platform::DrawList list;
  for (auto _ : state) {
    Frame(list);
    benchmark::DoNotOptimize(list);
  }
  state.counters["quads"] = static_cast<double>(list.vertices().size() / 4);
  state.SetItemsProcessed(state.iterations());
  TearDownWardrobe();
}
BENCHMARK(BM_DressCharacterFrame40Layers)->Unit(benchmark::kMicrosecond);

void BM_DressCharacterBuild40Layers(benchmark::State& state) {
  SetUpWardrobe();
  for (auto _ : state) {
    atelier::DressRole* role = DressedCharacter();
    benchmark::DoNotOptimize(role);
    state.PauseTiming();
    role->node()->DestroyImmediate();
    atelier::DressData::SetInstance(nullptr);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLayers);
  TearDownWardrobe();
}
BENCHMARK(BM_DressCharacterBuild40Layers)->Unit(benchmark::kMicrosecond);

void BM_SavedOutfitDraw40Layers(benchmark::State& state) {
  SetUpWardrobe();
  atelier::LocalRoleData record;
  record.BodyColor = 1;
  record.HairColor = "B9A6F0";
  for (int i = 0; i < kLayers; ++i) record.RoleDataIDList().push_back(kFirstId + i);
  atelier::SavedOutfitOptions options;
  options.layerTemplate = atelier::AssetsPath::RoleItem;
  options.animate = true;
  for (auto _ : state) {
    platform::NodePtr parent = platform::Node::Create("RoomRole");
    atelier::SavedOutfitDrawing drawing = atelier::SavedOutfitView::Draw(record, *parent, options);
    benchmark::DoNotOptimize(drawing);
    state.PauseTiming();
    parent->DestroyImmediate();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLayers);
  TearDownWardrobe();
}
BENCHMARK(BM_SavedOutfitDraw40Layers)->Unit(benchmark::kMicrosecond);

// The home screen loading its character from a save of many items, most of them unknown to the
// tables (a damaged or hostile save): reading and drawing grow linearly with the items, so the
// save at the reader's limit (10,000) takes about ten times the one of 1,000. Compare the two
// runs side by side.
void BM_HomeRoleLoadManyItems(benchmark::State& state) {
  SetUpWardrobe();
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / ("atelier-home-role-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dataDir / "BodyDir");
  const std::string previousDataDir = platform::Paths::DataDir();
  platform::Paths::SetDataDir(dataDir.string());
  atelier::LocalRoleData record;
  record.SaveNameID = 10000;
  record.HairColor = "B9A6F0";
  for (int i = 0; i < state.range(0); ++i) {
    record.RoleDataIDList().push_back(i % 10 == 0 ? kFirstId + (i / 10) % kLayers : 1 + i);
  }
  atelier::LocalDataManager::Instance().SaveData(record, "/BodyDir/BodySave_");
  platform::SetLogSink([](std::string_view) {});
  for (auto _ : state) {
    platform::NodePtr node = platform::Node::Create("HomeRole");
    auto* role = node->AddComponent<atelier::HomeRole>();
    platform::Scheduler::Get().Start(role->CreateRole(10000));
    platform::Scheduler::Get().RunRoutines();
    benchmark::DoNotOptimize(node->children().size());
    state.PauseTiming();
    node->DestroyImmediate();
    state.ResumeTiming();
  }
  platform::SetLogSink({});
  state.SetItemsProcessed(state.iterations() * state.range(0));
  platform::Paths::SetDataDir(previousDataDir);
  std::filesystem::remove_all(dataDir);
  TearDownWardrobe();
}
BENCHMARK(BM_HomeRoleLoadManyItems)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
