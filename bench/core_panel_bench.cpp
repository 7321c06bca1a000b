// Open/close cycles of a 500-node panel under each cache policy: time per cycle, and the resident
// memory before and after 1,000 cycles (it should not grow: destroyed panels give everything
// back, cached ones are reused).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_memory.h"
#include "core/asset_bundle_loader.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "platform/fs/paths.h"
#include "platform/log.h"
#include "support/frames.h"
#include "support/game_setup.h"

namespace {

using namespace atelier;

// Generates a throwaway layout in a temporary content folder, points the game's content path at
// it, and drives PanelController through open, close and one frame per cycle. BigPanel takes the
// cache policy as a template argument, so each registered benchmark works with a panel type of its
// own. Resident memory is sampled just before and just after the timed loop, and the game and
// content path are put back at the end for the next benchmark.
constexpr int kCycles = 1000;
constexpr int kLayoutNodes = 500;

using testsupport::RunFrame;

// A content folder with one layout: a root with a canvas group and 499 nodes below it in rows
// of images and groups.
std::string WriteBenchContent() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("atelier-core-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "layouts/Bench");
  std::ostringstream json;
  json << R"({"name": "Big", "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "size": [0,0]},)"
       << R"("components": [{"type": "CanvasGroup"}], "children": [)";
  // Starts at 1 because the root written above counts too. A full row adds 10 nodes (itself and 9
  // cells), so rows 0 to 48 bring the count to 491, and row 49 stops after 8 cells at exactly 500.
  int written = 1;
  for (int row = 0; written < kLayoutNodes; ++row) {
    if (row > 0) json << ",";
    json << R"({"name": "Row)" << row << R"(", "rect": {"pos": [0, )" << row * 10 << R"(]}, "children": [)";
    ++written;
    for (int cell = 0; cell < 9 && written < kLayoutNodes; ++cell, ++written) {
      if (cell > 0) json << ",";
      json << R"({"name": "Cell)" << cell << R"(", "rect": {"pos": [)" << cell * 20
           << R"(, 0], "size": [18, 8]}, "components": [{"type": "Image", "color": "C08090"}]})";
    }
    json << "]}";
  }
  json << "]}";
  std::ofstream(dir / "layouts/Bench/Big.json") << json.str();
  return dir.string();
}

template <CacheType Policy>
class BigPanel : public PanelBase {
 public:
  void OnInit() override {
    panelPath = "Bench/Big";
    cacheType = Policy;
  }
};

template <CacheType Policy>
void BM_PanelOpenClose(benchmark::State& state) {
  platform::SetLogSink([](std::string_view) {});
  const std::string previousContent = platform::Paths::ContentDir();
  const std::string content = WriteBenchContent();
  platform::Paths::SetContentDir(content);
  testsupport::ResetGame();
  LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
  testsupport::AddPanelLayers(testsupport::PanelLayers::Bare);
  PanelController& controller = PanelController::Instance();

  auto cycle = [&controller] {
    controller.Open<BigPanel<Policy>>();
    controller.Close<BigPanel<Policy>>();
    // The frame is part of the timed cycle, so work that opening or closing leaves to it is
    // counted.
    RunFrame();
  };
  for (int i = 0; i < 20; ++i) cycle();  // Warm-up: caches, allocator pools.
  const long before = ResidentKilobytes();
  for (auto _ : state) cycle();
  const long after = ResidentKilobytes();

  state.counters["rss_before_kb"] = static_cast<double>(before);
  state.counters["rss_after_kb"] = static_cast<double>(after);
  // ResidentKilobytes gives 0 where it cannot read the figure, hence the guard on the division.
  // Growing from 50000 to 51000 kB reports 2.0.
  state.counters["rss_growth_pct"] = before > 0 ? 100.0 * static_cast<double>(after - before) / before : 0.0;
  state.counters["nodes_in_layout"] = kLayoutNodes;

  // The game is reset while the content path still names the bench folder; the folder is deleted
  // only after the path has moved away.
  testsupport::ResetGame();
  platform::Paths::SetContentDir(previousContent);
  std::filesystem::remove_all(content);
  platform::SetLogSink({});
}

// The fixed count makes the growth figures comparable: left to the library, each policy would run
// a different number of cycles.
BENCHMARK_TEMPLATE(BM_PanelOpenClose, CacheType::RealTime)
    ->Iterations(kCycles)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PanelOpenClose, CacheType::Cache)->Iterations(kCycles)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PanelOpenClose, CacheType::Always)->Iterations(kCycles)->Unit(benchmark::kMicrosecond);

}  // namespace
