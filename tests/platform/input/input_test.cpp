/*
 * Drives the static Input state the way a running program would: pointer, wheel and pinch events
 * are dispatched through the shared EventSystem, then read back from Input. BeginFrame has to come
 * before the events of a frame, because it drops the edges and sums of the previous frame while
 * held buttons and live touches carry over. Scene, EventSystem and Input are global, so the
 * fixture resets them before each test.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"

namespace platform {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Get().Reset();
    EventSystem::Get().Reset();
    Input::Reset();
  }
  void Send(const InputEvent& e) { EventSystem::Get().Dispatch(e); }
};

TEST_F(InputTest, ButtonFlagsLastOneFrame) {
  Input::BeginFrame();
  Send(PointerDown{0, {10, 20}});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::mousePosition(), (Vec2{10, 20}));

  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Send(PointerMove{0, {15, 25}});
  EXPECT_EQ(Input::mousePosition(), (Vec2{15, 25}));
  Send(PointerUp{0, {15, 25}});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));

  // A click inside one frame shows both edges.
  Send(PointerDown{0, {1, 1}});
  Send(PointerUp{0, {1, 1}});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TouchesKeepPressOrderAndPhases) {
  Input::BeginFrame();
  Send(PointerDown{0, {0, 0}});
  Send(PointerDown{1, {100, 0}});
  ASSERT_EQ(Input::touchCount(), 2);
  // The argument of GetTouch is a position in press order, not a finger id; the two happen to
  // agree here.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Send(PointerMove{1, {110, 5}});
  Send(PointerMove{1, {120, 10}});
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  // Moves within a frame add up: from (100, 0) by way of (110, 5) to (120, 10) gives (20, 10).
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vec2{20, 10}));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  Input::BeginFrame();
  Send(PointerUp{0, {0, 0}});
  EXPECT_EQ(Input::touchCount(), 2);  // Ended touches are seen for the frame they end in.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  // With finger 0 gone, finger 1 moves down to index 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // Out of range gives a default touch.
}

TEST_F(InputTest, ScrollAndPinchAccumulatePerFrame) {
  Input::BeginFrame();
  Send(Wheel{{0, 0}, {0, 1}, false});
  Send(Wheel{{0, 0}, {0, 2}, false});
  Send(Pinch{{0, 0}, 1.5f});
  Send(Pinch{{0, 0}, 2.0f});
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 3}));
  // Pinch factors multiply, 1.5 * 2.0 = 3.0, so a frame without a pinch reads 1 and not 0.
  EXPECT_FLOAT_EQ(Input::pinchFactor(), 3.0f);
  Input::BeginFrame();
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(Input::pinchFactor(), 1.0f);
}

}  // namespace
}  // namespace platform
