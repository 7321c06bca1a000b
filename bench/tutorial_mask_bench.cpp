// Tutorial mask costs: a pointer ray over a screen of 200 buttons under the mask (the mask asks
// for the hit below it, so every press over the hole raycasts twice), and drawing the dimmed
// screen with a circular hole (the per-frame cost while the hole opens).
#include <benchmark/benchmark.h>

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "tutorial/guide_mask_graphic.h"

namespace {

// Both pointers are borrowed: the scene's tree keeps the nodes, so they hold only until the next
// Scene reset.
struct MaskScene {
  atelier::GuideMaskGraphic* mask = nullptr;
  platform::Node* target = nullptr;
};

// Starts from a reset scene so that no nodes of an earlier benchmark are counted, and adds the
// mask after all 200 buttons.
MaskScene BuildScene() {
  platform::Scene::Get().Reset();
  platform::Scene::Get().SetScreen(1280, 720, 96);
  platform::Node* root = platform::Scene::Get().root();
  MaskScene scene;
  for (int i = 0; i < 200; ++i) {
    platform::NodePtr button = platform::Node::Create("Button");
    button->SetAnchors({0, 0}, {0, 0});
    button->SetSizeDelta({60, 60});
    // Twenty columns by ten rows, stepped by the button size of 60 so that neighbours touch.
    // Button 105 is column 5, row 5, which puts it at (340, 340).
    button->SetAnchoredPosition(
        {40.0f + 60.0f * static_cast<float>(i % 20), 40.0f + 60.0f * static_cast<float>(i / 20)});
    button->AddComponent<platform::Image>();
    if (i == 105) scene.target = button.get();
    root->AddChild(button);
  }
  platform::NodePtr mask = platform::Node::Create("Guide");
  mask->SetAnchors({0, 0}, {1, 1});
  mask->SetSizeDelta({0, 0});
  scene.mask = mask->AddComponent<atelier::GuideMaskGraphic>();
  // Read once the target hangs under the root, because a world position depends on the parents.
  const platform::Vec2 centre = scene.target->worldPosition();
  scene.mask->material._Center[0] = centre.x;
  scene.mask->material._Center[1] = centre.y;
  scene.mask->material._Silder = 160;
  // The drawn hole and the pass rule are set separately, so both must be given the same centre.
  atelier::GuideMaskGraphic::PassRule rule;
  rule.center = centre;
  rule.radius = 80;
  // A weak reference, so the rule does not keep the button alive.
  rule.target = scene.target->weak_from_this();
  scene.mask->SetPassRule(rule);
  root->AddChild(mask);
  return scene;
}

void BM_GuideRayThroughTheHole(benchmark::State& state) {
  MaskScene scene = BuildScene();
  const platform::Vec2 point = scene.target->worldPosition();
  for (auto _ : state) benchmark::DoNotOptimize(platform::EventSystem::Get().Raycast(point));
  platform::Scene::Get().Reset();
}
BENCHMARK(BM_GuideRayThroughTheHole);

void BM_GuideRayOnTheDimmedArea(benchmark::State& state) {
  BuildScene();
  // Far outside the rule's radius of 80 around the target at (340, 340).
  const platform::Vec2 point{1200, 650};
  for (auto _ : state) benchmark::DoNotOptimize(platform::EventSystem::Get().Raycast(point));
  platform::Scene::Get().Reset();
}
BENCHMARK(BM_GuideRayOnTheDimmedArea);

void BM_GuideDrawCircleHole(benchmark::State& state) {
  MaskScene scene = BuildScene();
  platform::DrawList list;
  platform::DrawContext context{list, 1.0f, 720};
  for (auto _ : state) {
    // Without this the list would grow with each pass, and later passes would measure more than
    // one drawing.
    list.Clear();
    scene.mask->Populate(context);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  platform::Scene::Get().Reset();
}
BENCHMARK(BM_GuideDrawCircleHole);

}  // namespace
