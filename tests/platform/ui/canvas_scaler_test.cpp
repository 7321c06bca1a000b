#include "platform/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/scene.h"

namespace platform {
namespace {

class CanvasScalerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Get().Reset();
    Scene::Get().SetScreen(1280, 720, 96);
  }
  void TearDown() override { Scene::Get().Reset(); }
  CanvasScaler* AddCanvas(Node* parent, const char* name) {
    NodePtr n = Node::Create(name);
    parent->AddChild(n);
    return n->AddComponent<CanvasScaler>();
  }
};

struct ScreenCase {
  int width, height;
  float match;
  float expectedScale;
};

TEST_F(CanvasScalerTest, ScaleAndCanvasSizeAtSeveralScreens) {
  const ScreenCase cases[] = {
      {1920, 1080, 0, 1.0f},
      {1280, 720, 0, 2.0f / 3},
      {2400, 1080, 0, 1.25f},  // Wide phone, matching width.
      {2400, 1080, 1, 1.0f},   // ... matching height.
      {2048, 1536, 1, 1536.0f / 1080},
      {1280, 1024, 0.5f, std::exp(0.5f * (std::log(1280.0f / 1920) + std::log(1024.0f / 1080)))},
  };
  CanvasScaler* scaler = AddCanvas(Scene::Get().root(), "Canvas");
  Node* canvas = scaler->node();
  for (const ScreenCase& c : cases) {
    scaler->SetMatchWidthOrHeight(c.match);
    Scene::Get().SetScreen(c.width, c.height, 96);
    Scene::Get().UpdateLayout();
    EXPECT_NEAR(scaler->ScaleFor(c.width, c.height), c.expectedScale, 1e-4f) << c.width << "x" << c.height;
    EXPECT_NEAR(canvas->localScale().x, c.expectedScale, 1e-4f);
    // The canvas covers the screen exactly, in reference units times the scale.
    const Rect world = canvas->worldRect();
    EXPECT_NEAR(world.x, 0, 1e-2f);
    EXPECT_NEAR(world.y, 0, 1e-2f);
    EXPECT_NEAR(world.width, c.width, 1e-2f);
    EXPECT_NEAR(world.height, c.height, 1e-2f);
    EXPECT_NEAR(canvas->rect().width * c.expectedScale, c.width, 1e-2f);
  }
}

TEST_F(CanvasScalerTest, StretchedPanelsFollowAndNestedScalersStayOut) {
  CanvasScaler* scaler = AddCanvas(Scene::Get().root(), "Canvas");
  NodePtr panel = Node::Create("Panel");
  scaler->node()->AddChild(panel);
  panel->SetAnchors({0, 0}, {1, 1});
  panel->SetSizeDelta({0, 0});
  CanvasScaler* nested = AddCanvas(panel.get(), "Nested");
  nested->node()->SetSizeDelta({10, 10});
  Scene::Get().UpdateLayout();
  EXPECT_NEAR(panel->rect().width, 1920, 1e-2f);
  EXPECT_NEAR(panel->rect().height, 1080, 1e-2f);
  EXPECT_EQ(nested->node()->sizeDelta(), (Vec2{10, 10}));
  EXPECT_EQ(nested->node()->localScale(), (Vec2{1, 1}));
}

TEST_F(CanvasScalerTest, SettledCanvasLeavesTheSceneClean) {
  AddCanvas(Scene::Get().root(), "Canvas");
  Scene::Get().SetScreen(1366, 768, 96);
  Scene::Get().UpdateLayout();
  Scene::Get().ClearDirty();
  for (int frame = 0; frame < 3; ++frame) Scene::Get().UpdateLayout();
  EXPECT_FALSE(Scene::Get().dirty());
}

TEST_F(CanvasScalerTest, ConstantPixelSizeUsesItsFactor) {
  CanvasScaler* scaler = AddCanvas(Scene::Get().root(), "Canvas");
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  scaler->SetConstantScaleFactor(2);
  EXPECT_EQ(scaler->node()->localScale(), (Vec2{2, 2}));
  EXPECT_EQ(scaler->node()->sizeDelta(), (Vec2{640, 360}));
}

}  // namespace
}  // namespace platform
