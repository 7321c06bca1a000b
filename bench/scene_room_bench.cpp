// The page editor with the full content pack, headless at 1920x1080, on a full page: 100
// elements and 5 characters (the editor's limits, bench_full_page.h).
//
//   BM_RoomPanelFrameCpuWork       one frame of the open editor while the player drags a sticker,
//                                  our CPU work alone (time, input, routines, components, tweens,
//                                  layout, draw list; no drawing)
//   BM_RoomPanelFrameFull          a whole engine frame of the same, drawn
//   BM_RoomPanelFrameRawSdl        the quads of one of those frames handed straight to SDL, one
//                                  geometry call per texture and clip rect (raw_sdl_draw.h); the
//                                  figure to quote is Full / RawSdl of the same run
//   BM_RoomPanelFrameIdle          a whole engine frame of the open editor in which nothing moves
//   BM_RoomPageWrite               writing the full page's save file (record made from the nodes,
//                                  encoded, written atomically)
//   BM_RoomPageWriteRawFloor       the same bytes written durably with bare system calls, the
//                                  floor the page write is read against
//   BM_RoomPageRead                reading and decoding that file
//   BM_RoomPageRebuildNodes        building the page's nodes from the read record (its five
//                                  characters' files read as the editor does) and taking them down
//   BM_RoomPanelOpenToFirstFrame   opening the editor until its first frame is drawn, /0 decoding
//                                  every picture again (the anchor), /1 with the pictures kept
//   BM_RoomPanelOpenCloseMemory    resident memory over 1,000 open/close cycles of the editor on
//                                  the full page after a warm-up, undrawn (/0) and drawn once per
//                                  opening (/1)
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/const_class.h"
#include "bench_cpu_frame.h"
#include "bench_data_folder.h"
#include "bench_full_page.h"
#include "bench_headless_game.h"
#include "bench_kept_pictures.h"
#include "bench_memory.h"
#include "core/panel_controller.h"
#include "data/local_data_manager.h"
#include "dress/character_components.h"
#include "platform/app/engine.h"
#include "platform/backend/sdl_render_device.h"
#include "platform/fs/file_io.h"
#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "raw_sdl_draw.h"
#include "scene/room_components.h"
#include "scene/room_item_mgr.h"
#include "scene/room_move_item.h"
#include "scene/room_page_builder.h"
#include "scene/room_panel.h"
#include "support/game_setup.h"

namespace {

using namespace atelier;
using benchsupport::CpuFrame;

constexpr int kPageId = 301001;
constexpr int kCycles = 1000;
constexpr int kWarmUpCycles = 50;

class RoomBench {
 public:
  static RoomBench& Get() {
    static RoomBench* bench = new RoomBench();
    return *bench;
  }

  platform::Engine& engine() { return game_.engine(); }
  platform::SdlRenderDevice& device() { return game_.device(); }

  RoomPanel* Open() {
    RoomPanel* panel = PanelController::Instance().Open<RoomPanel>({kPageId});
    CpuFrame(1.0f / 60.0f);
    return panel;
  }
  RoomPanel* OpenSettled() {
    RoomPanel* panel = Open();
    if (panel == nullptr) return nullptr;
    for (int i = 0; i < 60; ++i) game_.engine().RunFrame();
    return panel;
  }
  void Close() {
    PanelController::Instance().Close("RoomPanel");
    for (int i = 0; i < 3; ++i) CpuFrame(1.0f / 60.0f);
  }

 private:
  RoomBench() {
    RegisterCharacterComponents();
    RegisterRoomComponents();
    PanelController::RegisterPanelType<RoomPanel>(PanelId::RoomPanel);
    LocalDataManager& files = LocalDataManager::Instance();
    files.CopyDefault("DiaryBodyDir/DiaryBodySave_200001.data");
    platform::CreateDirectories(LocalDataManager::PersistentPath(ConstClass::DiaryDir));
    files.SaveData(benchsupport::FullPage(kPageId), ConstClass::DiarySave);
  }

  benchsupport::HeadlessGame game_{"atelier-room-bench"};
};

// The player drags the page's first sticker back and forth, a frame at a time.
class Dragging {
 public:
  explicit Dragging(RoomPanel& panel) {
    for (const platform::NodePtr& child : panel.Content->children()) {
      if (auto* item = child->GetComponent<RoomMoveItem>(); item && item->moveType != RoomMoveType::Body) {
        item_ = item;
        break;
      }
    }
    if (item_ != nullptr) {
      item_->ChangeSetLine();
      start_ = item_->node()->worldPosition();
      item_->BeginDragAt(start_);
    }
  }
  bool ok() const { return item_ != nullptr; }
  void Step() {
    const float x = float((frame_++ % 120) - 60) * 4.0f;
    item_->FollowPointer(start_ + platform::Vec2{x, x / 2});
  }

 private:
  RoomMoveItem* item_ = nullptr;
  platform::Vec2 start_;
  int frame_ = 0;
};

RoomPanel* OpenFull(benchmark::State& state) {
  RoomPanel* panel = RoomBench::Get().OpenSettled();
  if (panel == nullptr || panel->PropCount != benchsupport::kElementsPerPage ||
      panel->RoleCount != benchsupport::kCharactersPerPage) {
    state.SkipWithError("the editor did not open on the full page");
    return nullptr;
  }
  return panel;
}

void BM_RoomPanelFrameCpuWork(benchmark::State& state) {
  RoomPanel* panel = OpenFull(state);
  if (panel == nullptr) return;
  Dragging drag(*panel);
  platform::DrawList list;
  for (auto _ : state) {
    drag.Step();
    CpuFrame(1.0f / 60.0f, &list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["quads"] = double(list.vertices().size() / 4);
  state.counters["batches"] = double(list.batches().size());
  RoomBench::Get().Close();
}
BENCHMARK(BM_RoomPanelFrameCpuWork)->Unit(benchmark::kMicrosecond);

void BM_RoomPanelFrameFull(benchmark::State& state) {
  RoomBench& bench = RoomBench::Get();
  RoomPanel* panel = OpenFull(state);
  if (panel == nullptr) return;
  Dragging drag(*panel);
  benchsupport::TimeDrawnFrames(state, bench.engine(), bench.device(), [&] { drag.Step(); });
  bench.Close();
}
BENCHMARK(BM_RoomPanelFrameFull)->Unit(benchmark::kMicrosecond);

// Arg 0: the quads regrouped by texture in any order (the cost floor); arg 1: in draw order, as
// a raw SDL program showing the same page must draw them.
void BM_RoomPanelFrameRawSdl(benchmark::State& state) {
  RoomBench& bench = RoomBench::Get();
  RoomPanel* panel = OpenFull(state);
  if (panel == nullptr) return;
  Dragging drag(*panel);
  for (int i = 0; i < 10; ++i) {
    drag.Step();
    bench.engine().RunFrame();
  }
  RawSdlDraw raw(bench.engine().lastDrawList(), bench.device(),
                 state.range(0) == 0 ? RawOrder::AnyOrder : RawOrder::DrawOrder);
  for (auto _ : state) raw.DrawFrame();
  state.counters["calls"] = double(raw.calls());
  bench.Close();
}
BENCHMARK(BM_RoomPanelFrameRawSdl)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RoomPanelFrameIdle(benchmark::State& state) {
  RoomBench& bench = RoomBench::Get();
  if (OpenFull(state) == nullptr) return;
  const auto drawnBefore = bench.engine().framesDrawn();
  for (auto _ : state) bench.engine().RunFrame();
  state.counters["drawn"] = double(bench.engine().framesDrawn() - drawnBefore);
  bench.Close();
}
BENCHMARK(BM_RoomPanelFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_RoomPageWrite(benchmark::State& state) {
  RoomPanel* panel = OpenFull(state);
  if (panel == nullptr) return;
  for (auto _ : state) {
    if (!panel->Save()) {
      state.SkipWithError("the page could not be written");
      break;
    }
  }
  state.counters["bytes"] =
      double(platform::ReadFileBytes(LocalDataManager::PersistentPath("DiaryDir/DiarySave_301001.data"))
                 .value_or(platform::Bytes{})
                 .size());
  RoomBench::Get().Close();
}
BENCHMARK(BM_RoomPageWrite)->Unit(benchmark::kMicrosecond);

// The floor of a durable write of the same bytes: a temporary file written and flushed, renamed
// over the page and its folder flushed, with nothing of the game's around it. The page write's
// wall time is mostly these flushes, which keep a page whole through a power cut.
void BM_RoomPageWriteRawFloor(benchmark::State& state) {
  RoomBench::Get();
  const std::string path = LocalDataManager::PersistentPath("DiaryDir/DiarySave_301001.data");
  const platform::Bytes bytes = platform::ReadFileBytes(path).value_or(platform::Bytes{});
  if (bytes.empty()) {
    state.SkipWithError("no page file to copy (run BM_RoomPageWrite first)");
    return;
  }
  const std::string temp = path + ".floor";
  const std::string folder = std::filesystem::path(path).parent_path().string();
  for (auto _ : state) {
    const int fd = ::open(temp.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
    const bool written =
        fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (!written || ::rename(temp.c_str(), path.c_str()) != 0 || dir < 0) {
      if (dir >= 0) ::close(dir);
      state.SkipWithError("the floor write failed");
      break;
    }
    ::fsync(dir);
    ::close(dir);
  }
  state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_RoomPageWriteRawFloor)->Unit(benchmark::kMicrosecond);

void BM_RoomPageRead(benchmark::State& state) {
  RoomBench::Get();
  for (auto _ : state) {
    auto page = LocalDataManager::Instance().ReadData<LocalRoomData>("DiaryDir/DiarySave_301001.data");
    if (!page) {
      state.SkipWithError("the page could not be read");
      break;
    }
    benchmark::DoNotOptimize(page->localRoomDataItems->data());
  }
}
BENCHMARK(BM_RoomPageRead)->Unit(benchmark::kMicrosecond);

void BM_RoomPageRebuildNodes(benchmark::State& state) {
  RoomBench::Get();
  auto page = LocalDataManager::Instance().ReadData<LocalRoomData>("DiaryDir/DiarySave_301001.data");
  if (!page) {
    state.SkipWithError("the page could not be read");
    return;
  }
  platform::NodePtr content = platform::Node::Create("Content");
  double built = 0;
  for (auto _ : state) {
    const RoomPageBuild result = RoomPageBuilder::BuildPage(*page, *content, ElementInput::Interactive);
    built = double(result.elements.size());
    state.PauseTiming();
    for (const platform::NodePtr& child : std::vector<platform::NodePtr>(content->children()))
      child->DestroyImmediate();
    state.ResumeTiming();
  }
  state.counters["elements"] = built;
}
BENCHMARK(BM_RoomPageRebuildNodes)->Unit(benchmark::kMillisecond);

// Opening the editor on the full page and drawing its first frame; closing is not timed. Arg 0:
// the loader keeps no decoded sprite once the editor has closed, so every opening decodes its
// pictures again, as it used to (the anchor); arg 1: as the game keeps them.
void BM_RoomPanelOpenToFirstFrame(benchmark::State& state) {
  RoomBench& bench = RoomBench::Get();
  benchsupport::KeptPicturesScope kept(state, benchsupport::KeptPicturesScope::FromArg(state));
  if (!kept.ok()) return;
  for (auto _ : state) {
    if (bench.Open() == nullptr) {
      state.SkipWithError("the editor did not open");
      break;
    }
    bench.engine().RunFrame();
    state.PauseTiming();
    bench.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RoomPanelOpenToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RoomPanelOpenCloseMemory(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  RoomBench& bench = RoomBench::Get();
  auto cycle = [&] {
    if (bench.Open() == nullptr) return false;
    if (drawn) bench.engine().RunFrame();
    bench.Close();
    return true;
  };
  const long first = ResidentKilobytes();
  for (int i = 0; i < kWarmUpCycles; ++i) {
    if (!cycle()) {
      state.SkipWithError("the editor did not open");
      return;
    }
  }
  long before = 0, halfway = 0, after = 0;
  std::size_t texturesBefore = 0, texturesAfter = 0;
  for (auto _ : state) {
    before = ResidentKilobytes();
    texturesBefore = platform::Texture::LiveCount();
    for (int i = 0; i < kCycles; ++i) {
      cycle();
      if (i == kCycles / 2 - 1) halfway = ResidentKilobytes();
    }
    after = ResidentKilobytes();
    texturesAfter = platform::Texture::LiveCount();
  }
  auto growth = [](long from, long to) { return from > 0 ? 100.0 * double(to - from) / double(from) : 0.0; };
  state.counters["rss_first_kb"] = double(first);
  state.counters["rss_before_kb"] = double(before);
  state.counters["rss_after_kb"] = double(after);
  state.counters["growth_pct"] = growth(before, after);
  state.counters["growth_second_half_pct"] = growth(halfway, after);
  state.counters["textures_left"] = double(texturesAfter) - double(texturesBefore);
}
BENCHMARK(BM_RoomPanelOpenCloseMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
