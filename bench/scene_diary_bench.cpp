// The diary book with the full content pack, headless at 1920x1080, over a full book: five pages
// of 100 elements and 5 characters each (the limits the editor allows).
//
//   BM_DiaryOpenFullBookToFirstFrame  opening the book until its first frame is drawn: reading and
//                                     drawing the five pages (every element and character), the
//                                     create-page check, and one drawn frame
//   BM_DiaryPageTurnFrameCpuWork      one frame of a page turn, our CPU work alone (time, input,
//                                     routines, components, tweens, layout, draw list; no drawing);
//                                     a new turn starts as soon as one ends, back and forth
//   BM_DiaryPageTurnFrameFull         a whole engine frame of a page turn, drawn
//   BM_DiaryPageTurnFrameRawSdl       the quads of one of those frames handed straight to SDL, one
//                                     geometry call per texture and clip rect (raw_sdl_draw.h);
//                                     the figure to quote is Full / RawSdl of the same run
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/const_class.h"
#include "bench_cpu_frame.h"
#include "bench_data_folder.h"
#include "bench_full_page.h"
#include "bench_headless_game.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_enums.h"
#include "data/local_data_manager.h"
#include "effects/effect_components.h"
#include "platform/app/engine.h"
#include "platform/backend/sdl_render_device.h"
#include "platform/fs/file_io.h"
#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "raw_sdl_draw.h"
#include "scene/diary_panel.h"
#include "scene/room_components.h"
#include "support/game_setup.h"

namespace {

using namespace atelier;

constexpr int kPages = 5;
using benchsupport::FullPage;

using benchsupport::CpuFrame;

class DiaryBench {
 public:
  static DiaryBench& Get() {
    static DiaryBench* bench = new DiaryBench();
    return *bench;
  }

  platform::Engine& engine() { return game_.engine(); }
  platform::SdlRenderDevice& device() { return game_.device(); }

  DiaryPanel* Open() {
    CommonData::Instance().TempDiaryIndex = 1;
    DiaryPanel* book = PanelController::Instance().Open<DiaryPanel>();
    return book;
  }
  void Close() {
    PanelController::Instance().Close("DiaryPanel");
    for (int i = 0; i < 3; ++i) CpuFrame(1.0f / 60.0f);
  }
  // Opens the book and lets it settle past the cover's swing; null, with the benchmark marked
  // as failed, if it did not open.
  DiaryPanel* OpenSettled(benchmark::State& state) {
    DiaryPanel* book = Open();
    if (book == nullptr) {
      state.SkipWithError("the book did not open");
      return nullptr;
    }
    for (int i = 0; i < 60; ++i) game_.engine().RunFrame();
    return book;
  }

 private:
  DiaryBench() {
    RegisterEffectComponents();
    RegisterRoomComponents();
    LocalDataManager& files = LocalDataManager::Instance();
    files.CopyDefault("DiaryBodyDir/DiaryBodySave_200001.data");
    platform::CreateDirectories(LocalDataManager::PersistentPath(ConstClass::DiaryDir));
    for (int i = 1; i <= kPages; ++i) files.SaveData(FullPage(301000 + i), ConstClass::DiarySave);
  }

  benchsupport::HeadlessGame game_{"atelier-diary-bench"};
};

void BM_DiaryOpenFullBookToFirstFrame(benchmark::State& state) {
  DiaryBench& bench = DiaryBench::Get();
  double elements = 0;
  for (auto _ : state) {
    DiaryPanel* book = bench.Open();
    if (book == nullptr || book->TotalDiaryContentCount != kPages) {
      state.SkipWithError("the full book did not open");
      break;
    }
    bench.engine().RunFrame();
    state.PauseTiming();
    elements = double(book->diaryContentList.front()->node()->childCount());
    bench.Close();
    state.ResumeTiming();
  }
  state.counters["page_children"] = elements;
}
BENCHMARK(BM_DiaryOpenFullBookToFirstFrame)->Unit(benchmark::kMillisecond);

// Keeps a page turn running: a new one starts the frame after one ends, forwards to the last
// page and back to the first.
void KeepTurning(DiaryPanel& book, bool& forward) {
  if (book.DiaryMaskAni->activeSelf()) return;
  if (book.CurrentDiaryIndex >= book.TotalDiaryContentCount) forward = false;
  if (book.CurrentDiaryIndex <= 1) forward = true;
  if (forward) {
    book.TurnForward();
  } else {
    book.TurnBackward();
  }
}

void BM_DiaryPageTurnFrameCpuWork(benchmark::State& state) {
  DiaryBench& bench = DiaryBench::Get();
  DiaryPanel* book = bench.OpenSettled(state);
  if (book == nullptr) return;
  platform::DrawList list;
  bool forward = true;
  for (auto _ : state) {
    KeepTurning(*book, forward);
    CpuFrame(1.0f / 60.0f, &list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["quads"] = double(list.vertices().size() / 4);
  state.counters["batches"] = double(list.batches().size());
  bench.Close();
}
BENCHMARK(BM_DiaryPageTurnFrameCpuWork)->Unit(benchmark::kMicrosecond);

void BM_DiaryPageTurnFrameFull(benchmark::State& state) {
  DiaryBench& bench = DiaryBench::Get();
  DiaryPanel* book = bench.OpenSettled(state);
  if (book == nullptr) return;
  bool forward = true;
  benchsupport::TimeDrawnFrames(state, bench.engine(), bench.device(), [&] { KeepTurning(*book, forward); });
  bench.Close();
}
BENCHMARK(BM_DiaryPageTurnFrameFull)->Unit(benchmark::kMicrosecond);

// Arg 0: the quads regrouped by texture in any order (the cost floor); arg 1: in draw order, as
// a raw SDL program showing the same picture must draw them.
void BM_DiaryPageTurnFrameRawSdl(benchmark::State& state) {
  DiaryBench& bench = DiaryBench::Get();
  DiaryPanel* book = bench.OpenSettled(state);
  if (book == nullptr) return;
  // A frame in the middle of a turn, the leaf over the pages.
  book->TurnForward();
  for (int i = 0; i < 8; ++i) bench.engine().RunFrame();
  RawSdlDraw raw(bench.engine().lastDrawList(), bench.device(),
                 state.range(0) == 0 ? RawOrder::AnyOrder : RawOrder::DrawOrder);
  for (auto _ : state) raw.DrawFrame();
  state.counters["calls"] = double(raw.calls());
  bench.Close();
}
BENCHMARK(BM_DiaryPageTurnFrameRawSdl)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
