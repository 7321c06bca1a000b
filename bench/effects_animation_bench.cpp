// The per-frame cost of the small effects: a touch burst started on every frame (the worst a
// player's rapid tapping can do, checking that cut-off bursts leave no tweens behind), and a
// screen's worth of frame animations and circling nodes stepping.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/asset_bundle_loader.h"
#include "core/common_object.h"
#include "core/loader_manager.h"
#include "effects/img_animation.h"
#include "effects/rotate_effect.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/time/random.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "support/frames.h"

namespace {

using namespace atelier;

using testsupport::RunFrame;

void ResetEngine() {
  platform::Scheduler::Get().Reset();
  platform::Tweens::Reset();
  platform::Scene::Get().Reset();
  platform::Time::Reset();
}

class Silent : public MusicOutput {
 public:
  void Play(MusicTrack) override {}
  void Stop() override {}
  void PlayEffect(SoundEffect) override {}
};

// A new burst at a new point every frame, from the shipped effect layout.
void BM_ClickBurstRestartEveryFrame(benchmark::State& state) {
  ResetEngine();
  const std::string previousContent = platform::Paths::ContentDir();
  platform::Paths::SetContentDir(ATELIER_CONTENT_SOURCE_DIR);
  platform::RegisterBuiltinComponents();
  platform::SetLogSink([](std::string_view) {});
  LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
  platform::Random::Seed(3);
  LaunchSteps steps;
  platform::NodePtr tips = platform::Node::Create("CanvasTips");
  platform::Node* tipsNode = tips.get();
  platform::Scene::Get().root()->AddChild(std::move(tips));
  CommonObject* common = WireCommonObject(
      platform::Scene::Get().root(), steps, [] { return true; }, std::make_unique<Silent>());
  steps.InsClickPtc(tipsNode);
  float x = 0;
  for (auto _ : state) {
    x = x > 1200 ? 0 : x + 7;
    common->PlayClickAt({x, 300});
    RunFrame();
  }
  state.counters["tweens_alive"] = static_cast<double>(platform::Tweens::activeCount());
  state.counters["routines_alive"] = static_cast<double>(platform::Scheduler::Get().routineCount());
  LoaderManager::Instance().loader.reset();
  ResetEngine();
  platform::SetLogSink(nullptr);
  platform::Paths::SetContentDir(previousContent);
}
BENCHMARK(BM_ClickBurstRestartEveryFrame);

// `count` looping 8-frame animations at 30 fps and as many circling nodes, one frame a pass.
void BM_AnimationsStepOneFrame(benchmark::State& state) {
  ResetEngine();
  const int count = static_cast<int>(state.range(0));
  std::vector<platform::SpritePtr> frames;
  for (int i = 0; i < 8; ++i) frames.push_back(std::make_shared<platform::Sprite>());
  platform::Node* root = platform::Scene::Get().root();
  platform::NodePtr center = platform::Node::Create("Centre");
  platform::NodeWeak centerRef = center;
  root->AddChild(std::move(center));
  for (int i = 0; i < count; ++i) {
    platform::NodePtr node = platform::Node::Create("Anim");
    node->AddComponent<platform::Image>();
    auto* animation = node->AddComponent<ImgAnimation>();
    animation->frames = frames;
    animation->framerate = 30;
    animation->ResetToBeginning();
    platform::NodePtr orbiter = platform::Node::Create("Orbiter");
    orbiter->SetAnchoredPosition({static_cast<float>(i % 40) * 10, 50});
    orbiter->AddComponent<RotateEffect>()->center = centerRef;
    root->AddChild(std::move(node));
    root->AddChild(std::move(orbiter));
  }
  for (auto _ : state) RunFrame();
  state.SetItemsProcessed(state.iterations() * count * 2);
  ResetEngine();
}
BENCHMARK(BM_AnimationsStepOneFrame)->Arg(50)->Arg(500);

}  // namespace
