/*
 * Puts one node 100 units to the right of another and checks how RotateEffect carries it round and
 * turns it, frame by frame. SetUp places both nodes and links the effect to its centre; the tests
 * run a counted number of frames and compare position and rotation.
 */
#include "effects/rotate_effect.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "support/frames.h"

namespace atelier {
namespace {

using testsupport::RunFrames;

class RotateEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    platform::NodePtr center = platform::Node::Create("Center");
    center->SetAnchors({0, 0}, {0, 0});
    platform::NodePtr orbiter = platform::Node::Create("Orbiter");
    center_ = center.get();
    orbiter_ = orbiter.get();
    platform::Node* root = platform::Scene::Get().root();
    root->AddChild(std::move(center));
    root->AddChild(std::move(orbiter));
    center_->SetWorldPosition({500, 400});
    orbiter_->SetWorldPosition({600, 400});
    effect_ = orbiter_->AddComponent<RotateEffect>();
    // The link is weak, so the effect doesn't keep the centre alive and has to cope when it goes.
    effect_->center = center_->weak_from_this();
  }
  void TearDown() override { testsupport::ResetEngine(); }

  static void ExpectNear(platform::Vec2 actual, platform::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
  }

  platform::Node* center_ = nullptr;
  platform::Node* orbiter_ = nullptr;
  RotateEffect* effect_ = nullptr;
};

TEST_F(RotateEffectTest, DefaultSpeedCirclesOnceIn144Frames) {
  EXPECT_FLOAT_EQ(effect_->speed, 2.5f);
  // 36 frames at 2.5 degrees make 90, which takes the node from (600, 400) to (500, 500).
  RunFrames(36);  // A quarter turn, counter-clockwise.
  ExpectNear(orbiter_->worldPosition(), {500, 500});
  EXPECT_NEAR(orbiter_->localRotation(), 90, 0.01);
  // 144 frames in all make 360 degrees, and the rotation then reads 0 again.
  RunFrames(108);
  ExpectNear(orbiter_->worldPosition(), {600, 400});
  EXPECT_NEAR(orbiter_->localRotation(), 0, 0.01);
}

TEST_F(RotateEffectTest, TheSpeedIsPerFrameAndTheCentreMayGo) {
  effect_->speed = -10;
  RunFrames(9);  // Clockwise a quarter, whatever the frame time.
  ExpectNear(orbiter_->worldPosition(), {500, 300});
  center_->Destroy();
  RunFrames(1);  // The centre goes at the end of this frame.
  const platform::Vec2 left = orbiter_->worldPosition();
  const float turned = orbiter_->localRotation();
  RunFrames(2);  // Then it only turns in place.
  ExpectNear(orbiter_->worldPosition(), left);
  // Two more frames at -10 degrees add -20 to the rotation, while the position no longer changes.
  EXPECT_NEAR(orbiter_->localRotation(), turned - 20, 0.01);
}

}  // namespace
}  // namespace atelier
