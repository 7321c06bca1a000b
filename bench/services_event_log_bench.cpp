// What one analytics event costs the main thread: both services record it as a JSON line
// appended to events.jsonl (open, write, close per line). And a whole frame of a playing video
// overlay, countdown text and ring included.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "services/analytics_sdk_mgr.h"
#include "services/rewarded_video_service.h"
#include "services/service_event_log.h"

namespace {

std::string FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "atelier-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string(".");
}

void BM_ServicesEventTrackWithParameters(benchmark::State& state) {
  platform::SetLogSink([](std::string_view) {});
  const std::string previous = platform::Paths::DataDir();
  const std::string folder = FreshFolder();
  platform::Paths::SetDataDir(folder);
  atelier::AnalyticsSDKMgr analytics([] { return true; });
  analytics.InitAnalytics();
  for (auto _ : state) analytics.EventTrack("ButtonClick", {{"Click", "HairPaletteButton"}});
  state.SetItemsProcessed(state.iterations());
  platform::Paths::SetDataDir(previous);
  std::filesystem::remove_all(folder);
  atelier::ServiceEventLog::SetInstance(nullptr);
  platform::SetLogSink({});
}
BENCHMARK(BM_ServicesEventTrackWithParameters);

void BM_ServicesVideoOverlayFrame(benchmark::State& state) {
  platform::SetLogSink([](std::string_view) {});
  const std::string previous = platform::Paths::ContentDir();
  platform::Paths::SetContentDir(ATELIER_CONTENT_SOURCE_DIR);
  platform::RegisterBuiltinComponents();
  platform::Scene& scene = platform::Scene::Get();
  platform::Scheduler& scheduler = platform::Scheduler::Get();
  // A video far longer than the run, so every frame counts down.
  atelier::RewardedVideoService service(atelier::RewardedVideoMode::Fill, 1e9f);
  service.ShowRewardedVideo();
  constexpr float kFrame = 1.0f / 60.0f;
  for (auto _ : state) {
    platform::Time::Advance(kFrame, kFrame);
    scheduler.RunRoutines();
    scene.UpdateLayout();
  }
  service.CloseVideo();
  scene.FlushDestroyed();
  platform::Paths::SetContentDir(previous);
  platform::SetLogSink({});
}
BENCHMARK(BM_ServicesVideoOverlayFrame);

}  // namespace
