// The shipped UI root (1280x720 screen, scaled from 1920x1080) with the tutorial mask from its
// layout, on the shared game set-up over the source content (no tables) with the player state
// store in a temporary folder, a recording analytics service, and helpers to place buttons and
// tap them through the event system.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/prefs_store.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "services/analytics_controller.h"
#include "support/frames.h"
#include "support/game_setup.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "tutorial/guide.h"

namespace atelier::testing {

class RecordingAnalytics : public IAnalytics {
 public:
  explicit RecordingAnalytics(std::vector<AnalyticsParams>* guideSteps) : guideSteps_(guideSteps) {}
  void InitAnalytics() override {}
  void SetProperty(const std::string&, const AnalyticsValue&, PropertyType) override {}
  void EventTrack(const std::string&) override {}
  void EventTrack(const std::string& name, const AnalyticsParams& parameters) override {
    if (name == "Guide") guideSteps_->push_back(parameters);
  }

 private:
  std::vector<AnalyticsParams>* guideSteps_;
};

class GuideFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Guide::Instance = nullptr;
    platform::Scene::Get().SetScreen(1280, 720, 96);
    ASSERT_TRUE(game_.Start(store_.path(), {.contentDir = testsupport::SourceContentDir(),
                                            .tables = testsupport::GameTables::None,
                                            .layers = testsupport::PanelLayers::Shipped}));
    RegisterGuideComponents();
    AnalyticsController::Instance().analyticsInstance = std::make_unique<RecordingAnalytics>(&reports_);
    canvas_ = platform::Scene::Get().Find("CanvasRoot/Canvas");
    ASSERT_NE(canvas_, nullptr);
    RunFrame();
  }
  void TearDown() override {
    game_.Stop();
    Guide::Instance = nullptr;
  }

  static void RunFrame() { testsupport::RunFrame(); }
  static void RunSeconds(double seconds) { testsupport::RunSeconds(seconds); }

  // The mask under "CanvasWindows", past its start (the step it makes after 0.1 s).
  Guide* CreateGuide() {
    Guide* guide = Guide::Create();
    EXPECT_NE(guide, nullptr);
    RunSeconds(0.2);
    return guide;
  }

  struct TestButton {
    platform::Node* node = nullptr;
    platform::Image* image = nullptr;
    int clicks = 0;
  };
  // A button of `size` (reference units) centred at `pos` (reference units from the centre of
  // the screen) on the main canvas.
  std::unique_ptr<TestButton> AddButton(const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                                        platform::Node* parent = nullptr) {
    auto button = std::make_unique<TestButton>();
    platform::NodePtr node = platform::Node::Create(name);
    node->SetSizeDelta(size);
    node->SetAnchoredPosition(pos);
    button->image = node->AddComponent<platform::Image>();
    TestButton* raw = button.get();
    node->AddComponent<platform::Button>()->onClick.AddListener([raw] { ++raw->clicks; });
    button->node = node.get();
    (parent != nullptr ? parent : canvas_)->AddChild(std::move(node));
    RunFrame();
    return button;
  }

  // Press and release at a world point, one frame apart.
  static void Tap(platform::Vec2 world) {
    platform::EventSystem::Get().Dispatch(platform::PointerDown{0, world});
    RunFrame();
    platform::EventSystem::Get().Dispatch(platform::PointerUp{0, world});
    RunFrame();
  }
  static void Tap(const TestButton& button) { Tap(button.node->worldPosition()); }

  std::vector<AnalyticsParams> reports_;
  testsupport::TempDir store_;
  testsupport::GameSetup game_;
  platform::Node* canvas_ = nullptr;
};

}  // namespace atelier::testing
