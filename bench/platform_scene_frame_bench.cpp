// CPU cost of the scene's share of a frame: 2,000 image nodes (four textures, rotated, scaled,
// tinted) under a scaled canvas, with 200 of them animated each frame the way running tweens
// change them, through UpdateLayout and BuildDrawList. The idle case is a frame in which nothing
// changed: the loop's passes run and find nothing to draw.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/layout/layout.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"

namespace {

using namespace platform;

constexpr int kPanels = 20;
constexpr int kImagesPerPanel = 100;  // 2,000 images.
// AnimateFrame steps through the images with a stride of 10, so kAnimated * 10 must not exceed
// kPanels * kImagesPerPanel: the last index touched is 199 * 10 = 1990 of 2,000.
constexpr int kAnimated = 200;

// The node pointers are borrowed from the scene tree, so they must not be used after Scene::Reset.
struct Stage {
  std::vector<Node*> images;
  std::vector<TexturePtr> textures;
  Node* canvas = nullptr;
};

// Starts by resetting the shared Scene, so nothing from a previous benchmark stays in the tree,
// and ends with a layout pass so that the first-time layout stays outside the timed loops.
Stage BuildStage() {
  Scene::Get().Reset();
  Scene::Get().SetScreen(1280, 720, 96);
  Stage stage;
  for (int t = 0; t < 4; ++t) {
    stage.textures.push_back(Texture::FromRgba(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200)));
  }
  NodePtr canvas = Node::Create("Canvas");
  Scene::Get().root()->AddChild(canvas);
  canvas->AddComponent<CanvasScaler>();
  stage.canvas = canvas.get();
  for (int p = 0; p < kPanels; ++p) {
    NodePtr panel = Node::Create("Panel" + std::to_string(p));
    canvas->AddChild(panel);
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.9f);
    for (int i = 0; i < kImagesPerPanel; ++i) {
      NodePtr n = Node::Create("Image");
      panel->AddChild(n);
      // The multipliers scatter the images: i = 50 gives x = 1850 % 1800 - 900 = -850 and y = 2650
      // % 1000 - 500 = 150. The position depends on i alone, so every panel repeats the same 100
      // places and the panels overlap.
      n->SetAnchoredPosition(
          {static_cast<float>((i * 37) % 1800 - 900), static_cast<float>((i * 53) % 1000 - 500)});
      n->SetSizeDelta({60, 60});
      n->SetLocalRotation(static_cast<float>(i % 360));
      // Scales run from 0.5 to 1.4 in steps of 0.1.
      n->SetLocalScale(0.5f + static_cast<float>(i % 10) / 10);
      auto* image = n->AddComponent<Image>();
      // Runs of the same texture, as sprites of one atlas usually sit together.
      image->SetSprite(MakeSprite(stage.textures[static_cast<std::size_t>((i / 25) % 4)]));
      image->SetColor({1, static_cast<float>(i % 7) / 7, 0.5f, 1});
      stage.images.push_back(n.get());
    }
  }
  Scene::Get().UpdateLayout();
  return stage;
}

// Changes every tenth image, which is ten in each panel, so the changes are spread over the whole
// tree. Time comes from the frame number and not from a clock, so a given frame always gets the
// same changes.
void AnimateFrame(const Stage& stage, int frame) {
  const float t = static_cast<float>(frame) * 0.016f;
  for (int i = 0; i < kAnimated; ++i) {
    Node* n = stage.images[static_cast<std::size_t>(i * 10)];
    const Vec2 p = n->anchoredPosition();
    // Position and rotation build on the node's current values and accumulate over frames, while
    // scale (0.6 to 1.0) and alpha (0.5 to 1.0) are set afresh from t.
    n->SetAnchoredPosition({p.x + std::sin(t + i) * 0.5f, p.y});
    n->SetLocalRotation(n->localRotation() + 1);
    n->SetLocalScale(0.8f + 0.2f * std::sin(t));
    if (auto* image = n->GetComponent<Image>()) image->SetAlpha(0.5f + 0.5f * std::fabs(std::sin(t)));
  }
}

void BM_SceneAnimatedFrame(benchmark::State& state) {
  Stage stage = BuildStage();
  DrawList list;
  int frame = 0;
  for (auto _ : state) {
    AnimateFrame(stage, frame++);
    Scene::Get().UpdateComponents(0.016f);
    Scene::Get().FlushDestroyed();
    Scene::Get().UpdateLayout();
    // The list is rebuilt only when something marked the scene dirty, and the flag is cleared
    // afterwards so that the next frame decides anew.
    if (Scene::Get().dirty()) {
      Scene::Get().BuildDrawList(list);
      Scene::Get().ClearDirty();
    }
    benchmark::DoNotOptimize(list.vertices().data());
  }
  // Four vertices make one quad; both counters describe the last list built.
  state.counters["quads"] = static_cast<double>(list.vertices().size() / 4);
  state.counters["batches"] = static_cast<double>(list.batches().size());
  Scene::Get().Reset();
}
BENCHMARK(BM_SceneAnimatedFrame)->Unit(benchmark::kMicrosecond);

void BM_SceneIdleFrame(benchmark::State& state) {
  Stage stage = BuildStage();
  DrawList list;
  // Draws once and clears the flag before timing, so the changes made by BuildStage are not
  // counted as a frame that needs drawing.
  Scene::Get().BuildDrawList(list);
  Scene::Get().ClearDirty();
  int drawn = 0;
  for (auto _ : state) {
    Scene::Get().UpdateComponents(0.016f);
    Scene::Get().FlushDestroyed();
    Scene::Get().UpdateLayout();
    if (Scene::Get().dirty()) {
      Scene::Get().BuildDrawList(list);
      Scene::Get().ClearDirty();
      ++drawn;
    }
  }
  // Reports how many timed frames were rebuilt; anything above zero means the scene was not idle.
  state.counters["frames_drawn"] = drawn;
  Scene::Get().Reset();
}
BENCHMARK(BM_SceneIdleFrame)->Unit(benchmark::kMicrosecond);

// Worst case: the whole canvas moves, so every cached transform is recomputed.
void BM_SceneBuildAfterCanvasMove(benchmark::State& state) {
  Stage stage = BuildStage();
  DrawList list;
  float x = 0;
  for (auto _ : state) {
    // The angle grows on every iteration, so the canvas never gets the same rotation twice in a
    // row. No layout pass runs here; the loop times the rotation and the list building.
    stage.canvas->SetLocalRotation(x += 0.1f);
    Scene::Get().BuildDrawList(list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  Scene::Get().Reset();
}
BENCHMARK(BM_SceneBuildAfterCanvasMove)->Unit(benchmark::kMicrosecond);

// The JSON is put together and parsed once before the loop, so only instantiation is timed, along
// with releasing the tree when grid leaves scope at the end of each iteration.
void BM_LayoutInstantiate200Nodes(benchmark::State& state) {
  Scene::Get().Reset();
  std::string json = R"({"name": "Grid", "rect": {"anchorMin": [0,0], "anchorMax": [1,1]},
    "components": [{"type": "CanvasGroup"}], "children": [)";
  for (int i = 0; i < 200; ++i) {
    // The comma goes before every cell but the first, as JSON allows no trailing one.
    if (i) json += ",";
    json += R"({"name": "Cell", "rect": {"pos": [)" + std::to_string(i * 10) +
            R"(, 0], "size": [80, 80]}, "components": [{"type": "Image", "color": "FFCC00"}]})";
  }
  json += "]}";
  auto layout = ParseLayout(json, "bench.json");
  for (auto _ : state) {
    NodePtr grid = Instantiate(*layout);
    benchmark::DoNotOptimize(grid.get());
  }
  Scene::Get().Reset();
}
BENCHMARK(BM_LayoutInstantiate200Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
