// Frame cost of a busy screen: 2,000 image nodes (eight textures, rotated, scaled and tinted)
// with 200 running tweens, drawn headless at 1920x1080.
//
//   BM_FrameCpuWork     our per-frame CPU work alone: time, input, routines, components,
//                       tweens, layout and building the draw list (no drawing)
//   BM_FrameFull        a whole engine frame, drawn
//   BM_FrameRawSdl      the same quads submitted straight to SDL, one geometry call per texture
//   BM_FrameDeviceDraw  our render device alone drawing that frame's finished draw list
//   BM_FrameIdle        a frame in which nothing changed
//
// Drawing frames end with a one-pixel read-back so that the GPU (or llvmpipe) has finished the
// frame inside the timed region, for ours and the raw path alike.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/app/engine.h"
#include "platform/backend/sdl_render_device.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "raw_sdl_draw.h"

namespace {

using namespace platform;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kNodes = 2000;
constexpr int kTweens = 200;
constexpr int kTextures = 8;
constexpr int kRunLength = 50;  // Consecutive nodes sharing a texture, as sibling icons do.

class FrameScene {
 public:
  static FrameScene& Get() {
    static FrameScene scene;
    return scene;
  }

  Engine& engine() { return engine_; }

  void StartTweens() {
    StopTweens();
    for (int i = 0; i < kTweens; ++i) {
      Node* node = nodes_[static_cast<std::size_t>(i * (kNodes / kTweens))];
      Tweens::To([node] { return node->localRotation(); }, [node](float v) { node->SetLocalRotation(v); },
                 node->localRotation() + 360.0f, 3.0f, node->id())
          ->SetEase(Ease::Linear)
          ->SetLoops(-1);
    }
  }
  void StopTweens() { Tweens::Reset(); }

  void Finish() { RawSdlDraw::Finish(static_cast<SdlRenderDevice&>(engine_.backend().device())); }

 private:
  FrameScene() {
    SetLogSink([](std::string_view) {});
    EngineOptions options;
    options.backend.headless = true;
    options.backend.width = kWidth;
    options.backend.height = kHeight;
    std::string error;
    if (!engine_.Start(options, &error)) {
      SetLogSink({});
      Log("bench: cannot start the engine: " + error);
      std::abort();
    }
    SetLogSink({});
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), angle(0, 360), scale(0.5f, 1.5f),
        channel(0.4f, 1.0f);
    for (int t = 0; t < kTextures; ++t) {
      std::vector<std::uint8_t> pixels(64 * 64 * 4);
      for (std::size_t p = 0; p < pixels.size(); p += 4) {
        pixels[p] = std::uint8_t(40 * t);
        pixels[p + 1] = std::uint8_t(255 - 30 * t);
        pixels[p + 2] = std::uint8_t((p / 4) % 64 * 4);
        pixels[p + 3] = 255;
      }
      sprites_.push_back(MakeSprite(Texture::FromRgba(64, 64, std::move(pixels), "bench")));
    }
    auto canvas = Node::Create("Canvas");
    canvas->SetAnchors({0, 0}, {1, 1});
    canvas->SetSizeDelta({0, 0});
    for (int i = 0; i < kNodes; ++i) {
      auto node = Node::Create("Item");
      node->SetAnchors({0, 0}, {0, 0});
      node->SetSizeDelta({64, 64});
      node->SetAnchoredPosition({x(random), y(random)});
      node->SetLocalRotation(angle(random));
      node->SetLocalScale(scale(random));
      auto* image = node->AddComponent<Image>();
      image->SetSprite(sprites_[static_cast<std::size_t>((i / kRunLength) % kTextures)]);
      image->SetColor({channel(random), channel(random), channel(random), 1});
      nodes_.push_back(node.get());
      canvas->AddChild(std::move(node));
    }
    Scene::Get().root()->AddChild(std::move(canvas));
    engine_.RunFrame();
  }

  Engine engine_;
  std::vector<SpritePtr> sprites_;
  std::vector<Node*> nodes_;
};

void BM_FrameCpuWork(benchmark::State& state) {
  FrameScene& scene = FrameScene::Get();
  scene.StartTweens();
  DrawList list;
  Scene& graph = Scene::Get();
  Scheduler& scheduler = Scheduler::Get();
  const float dt = 1.0f / 60.0f;
  for (auto _ : state) {
    Time::Advance(dt, dt);
    Input::BeginFrame();
    scheduler.RunFixedUpdates(dt);
    graph.UpdateComponents(dt);
    scheduler.RunUpdates(dt);
    scheduler.RunRoutines();
    scheduler.RunTimedCalls();
    Tweens::Update(dt);
    graph.FlushDestroyed();
    graph.UpdateLayout();
    list.Clear();
    graph.BuildDrawList(list);
    graph.ClearDirty();
    scheduler.RunEndOfFrame();
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["batches"] = double(list.batches().size());
  state.counters["quads"] = double(list.vertices().size() / 4);
  scene.StopTweens();
}
BENCHMARK(BM_FrameCpuWork)->Unit(benchmark::kMillisecond);

void BM_FrameFull(benchmark::State& state) {
  FrameScene& scene = FrameScene::Get();
  scene.StartTweens();
  for (auto _ : state) {
    scene.engine().RunFrame();
    scene.Finish();
  }
  state.counters["batches"] = double(scene.engine().lastDrawList().batches().size());
  state.counters["calls"] =
      double(static_cast<SdlRenderDevice&>(scene.engine().backend().device()).lastCallCount());
  scene.StopTweens();
}
BENCHMARK(BM_FrameFull)->Unit(benchmark::kMillisecond);

void BM_FrameRawSdl(benchmark::State& state) {
  FrameScene& scene = FrameScene::Get();
  scene.StartTweens();
  scene.engine().RunFrame();
  RawSdlDraw raw(scene.engine().lastDrawList(),
                 static_cast<SdlRenderDevice&>(scene.engine().backend().device()));
  scene.StopTweens();
  for (auto _ : state) raw.DrawFrame();
  state.counters["calls"] = double(raw.calls());
}
BENCHMARK(BM_FrameRawSdl)->Unit(benchmark::kMillisecond);

// Our device alone drawing a finished draw list of the same frame.
void BM_FrameDeviceDraw(benchmark::State& state) {
  FrameScene& scene = FrameScene::Get();
  scene.engine().RunFrame();
  const DrawList list = scene.engine().lastDrawList();
  IRenderDevice& device = scene.engine().backend().device();
  for (auto _ : state) {
    device.DrawFrame(list, Color::Black());
    scene.Finish();
  }
}
BENCHMARK(BM_FrameDeviceDraw)->Unit(benchmark::kMillisecond);

void BM_FrameIdle(benchmark::State& state) {
  FrameScene& scene = FrameScene::Get();
  scene.StopTweens();
  scene.engine().RunFrame();
  const auto drawnBefore = scene.engine().framesDrawn();
  for (auto _ : state) scene.engine().RunFrame();
  state.counters["drawn"] = double(scene.engine().framesDrawn() - drawnBefore);
}
BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
