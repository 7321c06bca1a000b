// The level map built with the shipped levels and with generated ones (time should grow
// linearly with the number of entries; opening the map also loads its sprite bundles again, a
// fixed cost that dominates the small maps),
// and the dialogue advanced line by line through 1,000
// lines: time per line with its frame, and the resident memory before and after (each line box
// and what it loaded is let go when the next line comes).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_panels.h"
#include "bench_data_folder.h"
#include "bench_kept_pictures.h"
#include "bench_memory.h"
#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "story/level_item.h"
#include "story/level_select_panel.h"
#include "story/plot_command.h"
#include "story/plot_guide_panel.h"
#include "story/plot_item.h"
#include "support/frames.h"
#include "support/game_setup.h"

namespace {

using namespace atelier;

constexpr int kDialogueLines = 1000;
constexpr int kGeneratedLevelBase = 100000;

using testsupport::RunFrame;

// The end of the dialogue opens dressing; here it opens a panel that does nothing.
class NoDressing : public PanelBase {
  void OnInit() override { panelPath = "Plot/Items/PlotText"; }
};

class StoryBench {
 public:
  // Never destroyed: the singletons go away with the process.
  static StoryBench& Get() {
    static StoryBench* bench = new StoryBench();
    return *bench;
  }

  // The level table holds the shipped levels and then `generated` copies of them.
  void UseLevels(int generated) {
    auto& table = CommonData::Instance().Dic_PlotLevelData;
    table.clear();
    for (const auto& [id, level] : shipped_) table.Add(id, level);
    for (int i = 0; i < generated; ++i) {
      PlotLevelData copy = shipped_[static_cast<std::size_t>(i) % shipped_.size()].second;
      copy.ID = kGeneratedLevelBase + i;
      table.Add(copy.ID, copy);
    }
  }

  // A script of `count` lines made of the shipped lines in turn, as level 1's.
  void UseScript(int count) {
    std::vector<PlotJsonItem> lines;
    const auto& shipped = CommonData::Instance().plotItemTable;
    while (static_cast<int>(lines.size()) < count) {
      for (const auto& [id, line] : shipped) {
        if (static_cast<int>(lines.size()) == count) break;
        lines.push_back(line);
      }
    }
    *CommonData::Instance().Dic_PlotlevelItem.Find(1) = std::move(lines);
  }

 private:
  StoryBench() {
    platform::SetLogSink([](std::string_view) {});
    dataDir_ = benchsupport::DataFolderRemovedAtExit("atelier-story-bench");
    if (!game_.Start(dataDir_)) {
      platform::SetLogSink({});
      platform::Log("bench: the tables of " + testsupport::BuiltContentDir() + " do not load");
      std::abort();
    }
    CommonData::Instance().GameData().SetIsGuide(false);
    RegisterGamePanels();
    PanelController::RegisterPanelType(PanelId::DressPanel, [] { return std::make_unique<NoDressing>(); });
    for (const auto& entry : CommonData::Instance().Dic_PlotLevelData) shipped_.push_back(entry);
  }

  std::filesystem::path dataDir_;
  testsupport::GameSetup game_;
  std::vector<std::pair<int, PlotLevelData>> shipped_;
};

// Opening the map builds every entry; closing it destroys them at the end of the frame.
void BM_LevelMapBuild(benchmark::State& state) {
  StoryBench& bench = StoryBench::Get();
  const int generated = static_cast<int>(state.range(0));
  bench.UseLevels(generated);
  std::size_t entries = 0;
  for (auto _ : state) {
    LevelSelectPanel* map = PanelController::Instance().Open<LevelSelectPanel>();
    entries = map ? map->items().size() : 0;
    PanelController::Instance().Close<LevelSelectPanel>();
    RunFrame();
  }
  bench.UseLevels(0);
  state.counters["entries"] = double(entries);
  state.SetComplexityN(static_cast<benchmark::IterationCount>(entries));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(entries));
}
BENCHMARK(BM_LevelMapBuild)
    ->Arg(0)
    ->Arg(124)
    ->Arg(248)
    ->Arg(492)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Reopening the map of the shipped levels and running its first frame: arg 0 with the loader keeping no
// decoded sprite after the map closes (every reopening decodes its pictures again, as it used
// to: the anchor), arg 1 with the loader's decoded-sprite cache as the game has it.
void BM_LevelMapReopen(benchmark::State& state) {
  StoryBench& bench = StoryBench::Get();
  bench.UseLevels(0);
  benchsupport::KeptPicturesScope kept(state, benchsupport::KeptPicturesScope::FromArg(state));
  if (!kept.ok()) return;
  // The first opening decodes in both cases.
  PanelController::Instance().Open<LevelSelectPanel>();
  RunFrame();
  PanelController::Instance().Close<LevelSelectPanel>();
  RunFrame();
  for (auto _ : state) {
    LevelSelectPanel* map = PanelController::Instance().Open<LevelSelectPanel>();
    RunFrame();
    benchmark::DoNotOptimize(map);
    state.PauseTiming();
    PanelController::Instance().Close<LevelSelectPanel>();
    RunFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelMapReopen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The entries alone, built under a bare content node with the sprite bundles staying loaded:
// the part of the map that grows with the number of levels.
void BM_LevelEntriesBuild(benchmark::State& state) {
  StoryBench& bench = StoryBench::Get();
  bench.UseLevels(static_cast<int>(state.range(0)));
  const auto& levels = CommonData::Instance().Dic_PlotLevelData;
  for (auto _ : state) {
    platform::NodePtr content = platform::Node::Create("Content");
    std::vector<LevelItem> items;
    items.reserve(levels.size());
    std::vector<int> unlockedLevels = CommonData::Instance().GameData().GetUnLockLevel();
    for (const auto& [id, level] : levels) {
      platform::NodePtr entry = LoaderManager::Instance().Instantiate(AssetsPath::Item_LevelItem);
      platform::Node* node = entry.get();
      content->AddChild(std::move(entry));
      items.emplace_back(node, level, unlockedLevels);
    }
    benchmark::DoNotOptimize(items.data());
    content->DestroyImmediate();
  }
  state.counters["entries"] = double(levels.size());
  state.SetComplexityN(static_cast<benchmark::IterationCount>(levels.size()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(levels.size()));
  bench.UseLevels(0);
}
BENCHMARK(BM_LevelEntriesBuild)
    ->Arg(0)
    ->Arg(124)
    ->Arg(248)
    ->Arg(492)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One line per iteration: the tap, the new box and the frame that removes the old one.
void BM_DialogueAdvance(benchmark::State& state) {
  StoryBench& bench = StoryBench::Get();
  bench.UseScript(kDialogueLines + 1);  // One spare line: the run never reaches the end.
  CommonData::Instance().currentSaveID = 1;
  PlotGuidePanel* panel = PanelController::Instance().Open<PlotGuidePanel>();
  if (panel == nullptr || panel->command() == nullptr) {
    state.SkipWithError("the dialogue did not open");
    return;
  }
  RunFrame();
  const long before = ResidentKilobytes();
  for (auto _ : state) {
    PlotCommand* command = panel->command();
    command->Advance(command->currentIndex);
    RunFrame();
  }
  const long after = ResidentKilobytes();
  state.counters["rss_before_kb"] = double(before);
  state.counters["rss_after_kb"] = double(after);
  state.counters["line_boxes"] = double(panel->panelTransform->childCount());
  PanelController::Instance().Close<PlotGuidePanel>();
  RunFrame();
}
BENCHMARK(BM_DialogueAdvance)->Iterations(kDialogueLines - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
