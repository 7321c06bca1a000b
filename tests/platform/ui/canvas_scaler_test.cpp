#include "platform/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/scene/scene.h"

namespace platform {
namespace {

class CanvasScalerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Get().Reset();
    Scene::Get().SetScreen(1280, 720, 96);
  }
  void TearDown() override {
    CanvasScaler::SetInterfaceScale(1.0f);
    Scene::Get().Reset();
  }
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

// The player's interface scale multiplies every scaler's own, at once and in either mode, and the
// canvas still covers the screen exactly: larger means fewer reference units across it. Values
// out of range are clamped and a value that is no number means 1.
TEST_F(CanvasScalerTest, TheInterfaceScaleEnlargesEveryCanvasAndKeepsItOnTheScreen) {
  CanvasScaler* byScreen = AddCanvas(Scene::Get().root(), "ByScreen");
  CanvasScaler* constant = AddCanvas(Scene::Get().root(), "Constant");
  constant->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  constant->SetConstantScaleFactor(2);
  Scene::Get().SetScreen(1920, 1080, 96);
  Scene::Get().UpdateLayout();
  CanvasScaler::SetInterfaceScale(1.2f);
  EXPECT_NEAR(byScreen->node()->localScale().x, 1.2f, 1e-4f)
      << "applied at once, before the next layout pass";
  EXPECT_NEAR(byScreen->node()->rect().width, 1600, 1e-2f);
  EXPECT_NEAR(byScreen->node()->rect().height, 900, 1e-2f);
  EXPECT_NEAR(constant->ScaleFor(1920, 1080), 2.4f, 1e-4f);
  const Rect world = byScreen->node()->worldRect();
  EXPECT_NEAR(world.width, 1920, 1e-2f);
  EXPECT_NEAR(world.height, 1080, 1e-2f);

  const std::pair<float, float> clamped[] = {{0.8f, 0.8f},
                                             {0.1f, CanvasScaler::kMinInterfaceScale},
                                             {9.0f, CanvasScaler::kMaxInterfaceScale},
                                             {-1.0f, CanvasScaler::kMinInterfaceScale},
                                             {std::nanf(""), 1.0f},
                                             {INFINITY, 1.0f}};
  for (auto [asked, got] : clamped) {
    CanvasScaler::SetInterfaceScale(asked);
    EXPECT_EQ(CanvasScaler::interfaceScale(), got) << asked;
    EXPECT_NEAR(byScreen->ScaleFor(1920, 1080), got, 1e-4f) << asked;
  }
}

// Expand keeps the whole reference rect on screen at any aspect ratio: the canvas is never
// narrower or shorter than 1920x1080, so a button anchored to an edge or placed in the reference
// rect stays inside the window. Matching the width alone lets a wide window cut the canvas short.
TEST_F(CanvasScalerTest, ExpandKeepsTheReferenceRectInsideTheWindowAtExtremeAspectRatios) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{800, 450},  {1200, 400},  {3000, 300}, {400, 1600},
                        {1280, 720}, {1920, 1080}, {801, 1}};
  CanvasScaler* scaler = AddCanvas(Scene::Get().root(), "Canvas");
  scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  Node* canvas = scaler->node();
  // A button in the reference rect's top-right corner, anchored to the canvas's top-right.
  NodePtr corner = Node::Create("Corner");
  canvas->AddChild(corner);
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({200, 90});
  corner->SetAnchoredPosition({-20, -20});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Scene::Get().SetScreen(c.width, c.height, 96);
    Scene::Get().UpdateLayout();
    EXPECT_GE(canvas->rect().width, 1920 - 1e-2f);
    EXPECT_GE(canvas->rect().height, 1080 - 1e-2f);
    EXPECT_TRUE(canvas->rect().width <= 1920 + 1e-2f || canvas->rect().height <= 1080 + 1e-2f)
        << "one axis matches the reference";
    const Rect world = canvas->worldRect();
    EXPECT_NEAR(world.width, c.width, 1e-2f);
    EXPECT_NEAR(world.height, c.height, 1e-2f);
    const Rect button = corner->worldRect();
    EXPECT_GE(button.x, -1e-2f);
    EXPECT_GE(button.y, -1e-2f);
    EXPECT_LE(button.xMax(), c.width + 1e-2f);
    EXPECT_LE(button.yMax(), c.height + 1e-2f);
  }
  // The same wide window matching the width: the canvas is only 640 units high, so the dialogue's
  // 320-unit line box at the bottom covered the buttons of its centred skip question.
  scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  Scene::Get().SetScreen(1200, 400, 96);
  Scene::Get().UpdateLayout();
  EXPECT_NEAR(canvas->rect().height, 640, 1e-2f);
  EXPECT_NEAR(CanvasScaler::ScaleFor({1200, 400}, {1920, 1080}, 0, CanvasScaler::ScreenMatchMode::Shrink),
              1200.0f / 1920, 1e-5f);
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
