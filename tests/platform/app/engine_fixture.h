// A headless engine over a fresh scene, for tests of the loop and of scripted input.
#pragma once

#include <gtest/gtest.h>

#include "platform/app/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace platform::testing {

inline void ResetEngineState() {
  Scene::Get().Reset();
  Scheduler::Get().Reset();
  Tweens::Reset();
  EventSystem::Get().Reset();
  Input::Reset();
  Time::Reset();
}

class EngineFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  void SetUp() override {
    ResetEngineState();
    EngineOptions options;
    options.backend.headless = true;
    options.backend.width = kWidth;
    options.backend.height = kHeight;
    options.drawOnlyCaptures = drawOnlyCaptures_;
    std::string error;
    ASSERT_TRUE(engine_.Start(options, &error)) << error;
    canvas_ = Node::Create("Canvas");
    canvas_->SetAnchors({0, 0}, {1, 1});
    canvas_->SetSizeDelta({0, 0});
    Scene::Get().root()->AddChild(canvas_);
  }
  void TearDown() override { ResetEngineState(); }

  // Set before SetUp by fixtures that run the engine as headless script runs may.
  bool drawOnlyCaptures_ = false;

  // A plain-colour image node of `size` with its centre at `centre` (world), under the canvas.
  Node* AddBox(const std::string& name, Vec2 centre, Vec2 size, Color color, Node* parent = nullptr) {
    auto node = Node::Create(name);
    node->SetAnchors({0, 0}, {0, 0});
    node->SetSizeDelta(size);
    node->SetAnchoredPosition(centre);
    node->AddComponent<Image>()->SetColor(color);
    Node* raw = node.get();
    (parent ? parent : canvas_.get())->AddChild(std::move(node));
    return raw;
  }

  Engine engine_;
  NodePtr canvas_;
};

}  // namespace platform::testing
