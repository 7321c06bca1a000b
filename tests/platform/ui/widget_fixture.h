// Shared set-up for widget tests: a fresh engine with frames run by the engine's own frame step
// (support/frames.h), the fake font, nodes placed by their world rect, and scripted input (taps,
// drags, wheel, keys) sent through the event system as the playthroughs send them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/input/input_event.h"
#include "platform/render/draw_list.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/text/font.h"
#include "platform/ui/event_system.h"
#include "platform/ui/fake_font.h"
#include "support/frames.h"

namespace testsupport {

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine();
    platform::Scene::Get().SetScreen(1280, 720, 96);
    fontCounters_ = std::make_shared<FakeFont::Counters>();
    platform::SetCurrentFont(std::make_unique<FakeFont>(fontCounters_));
  }
  void TearDown() override {
    ResetEngine();
    platform::SetCurrentFont(nullptr);
  }

  // A node under `parent` (the scene root when null) covering `worldRect` when the parent is
  // the root or sits at the origin with no rotation or scale.
  static platform::Node* AddNode(const std::string& name, platform::Rect rect,
                                 platform::Node* parent = nullptr) {
    platform::NodePtr node = platform::Node::Create(name);
    node->SetAnchors({0, 0}, {0, 0});
    node->SetPivot({0, 0});
    node->SetAnchoredPosition({rect.x, rect.y});
    node->SetSizeDelta({rect.width, rect.height});
    platform::Node* raw = node.get();
    (parent ? parent : platform::Scene::Get().root())->AddChild(std::move(node));
    return raw;
  }

  // One frame of the engine's own frame step (without input or drawing).
  static void Frame(float dt = kFrame) { RunFrame(dt); }
  static void Frames(int count, float dt = kFrame) { RunFrames(count, dt); }

  static void Send(const platform::InputEvent& event) { platform::EventSystem::Get().Dispatch(event); }
  static void Down(platform::Vec2 p) { Send(platform::PointerDown{0, p}); }
  static void Move(platform::Vec2 p) { Send(platform::PointerMove{0, p}); }
  static void Up(platform::Vec2 p) { Send(platform::PointerUp{0, p}); }
  static void Tap(platform::Vec2 p) {
    Down(p);
    Up(p);
  }
  // Press at `from`, move to `to` in `steps` moves (one frame each), release there.
  static void Drag(platform::Vec2 from, platform::Vec2 to, int steps = 10, bool release = true) {
    Down(from);
    for (int i = 1; i <= steps; ++i) {
      Move(from + (to - from) * (static_cast<float>(i) / steps));
      Frame();
    }
    if (release) Up(to);
  }
  static void Wheel(platform::Vec2 at, platform::Vec2 delta) { Send(platform::Wheel{at, delta, false}); }
  static void Key(const std::string& name) { Send(platform::KeyDown{platform::KeyFromName(name), false, false}); }
  static void Type(const std::string& utf8) { Send(platform::TextInput{utf8}); }

  static platform::DrawList Draw() {
    platform::DrawList list;
    platform::Scene::Get().BuildDrawList(list);
    return list;
  }

  std::shared_ptr<FakeFont::Counters> fontCounters_;
};

}  // namespace testsupport
