#include "effects/sprite_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "support/frames.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunFrames;
using testsupport::RunSeconds;

// The page turn as the diary runs it: nine frames "f0" ... "f8" on a node that starts hidden and
// is shown for each turn; the end of a run hides it again.
class SpriteAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    platform::NodePtr mask = platform::Node::Create("Mask");
    mask->SetActive(false);
    platform::NodePtr leaf = platform::Node::Create("Leaf");
    image_ = leaf->AddComponent<platform::Image>();
    animation_ = leaf->AddComponent<SpriteAnimation>();
    for (int i = 0; i < 9; ++i) {
      auto sprite = std::make_shared<platform::Sprite>();
      sprite->name = "f" + std::to_string(i);
      animation_->frames.push_back(sprite);
    }
    animation_->isLoop = false;
    animation_->onRunEnded = [this] {
      ++ended_;
      mask_->SetActive(false);
      animation_->framerate = 50;
    };
    mask->AddChild(std::move(leaf));
    mask_ = mask.get();
    platform::Scene::Get().root()->AddChild(std::move(mask));
  }
  void TearDown() override { testsupport::ResetEngine(); }

  std::string Shown() const { return image_->sprite() ? image_->sprite()->name : "none"; }
  // Runs frames until the mask is hidden (at most `limit`), recording each frame change.
  std::vector<std::string> RunToEnd(int limit = 120) {
    std::vector<std::string> shown{Shown()};
    for (int i = 0; i < limit && mask_->activeSelf(); ++i) {
      RunFrame();
      if (shown.back() != Shown()) shown.push_back(Shown());
    }
    return shown;
  }

  platform::Node* mask_ = nullptr;
  platform::Image* image_ = nullptr;
  SpriteAnimation* animation_ = nullptr;
  int ended_ = 0;
};

TEST_F(SpriteAnimationTest, AForwardRunShowsEveryFrameOnceThenEndsOnItsCallbackAndStartsOverNextTime) {
  int called = 0;
  animation_->callBack = [&called] { ++called; };
  mask_->SetActive(true);
  EXPECT_EQ(Shown(), "f0");
  const std::vector<std::string> expected{"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f0"};
  EXPECT_EQ(RunToEnd(), expected);
  EXPECT_EQ(ended_, 1);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(animation_->callBack);  // One-shot.

  // Shown again, it runs again from the start, without the old callback.
  mask_->SetActive(true);
  EXPECT_EQ(Shown(), "f0");
  RunToEnd();
  EXPECT_EQ(ended_, 2);
  EXPECT_EQ(called, 1);
}

TEST_F(SpriteAnimationTest, ABackwardRunStartsAtCountTotalFrameAndStepsAtItsOwnRate) {
  animation_->framerate = -40;
  mask_->SetActive(true);
  EXPECT_EQ(Shown(), "f8");
  // The next frame is due a fortieth of a second later.
  EXPECT_NEAR(animation_->nextStepTime() - platform::Time::realtimeSinceStartup(), 1.0 / 40, 1e-9);
  const std::vector<std::string> expected{"f8", "f7", "f6", "f5", "f4", "f3", "f2", "f1", "f0"};
  const std::vector<std::string> shown = RunToEnd();
  // The end hook puts the rate back to forwards, so the start frame shown at the end is f0.
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(ended_, 1);
  EXPECT_EQ(animation_->frameIndex, 0);
}

TEST_F(SpriteAnimationTest, AChangeOfDirectionDuringARunTurnsItBackWithoutRestarting) {
  mask_->SetActive(true);
  RunSeconds(0.1);
  const int reached = animation_->frameIndex;
  ASSERT_GT(reached, 1);
  animation_->framerate = -40;
  mask_->SetActive(true);  // Already shown: no restart.
  RunFrames(3);
  EXPECT_LT(animation_->frameIndex, reached);
  RunToEnd();
  EXPECT_EQ(ended_, 1);
}

TEST_F(SpriteAnimationTest, ALoopingRunWrapsAndNeverEnds) {
  animation_->isLoop = true;
  int called = 0;
  animation_->callBack = [&called] { ++called; };
  mask_->SetActive(true);
  RunSeconds(2);
  EXPECT_TRUE(mask_->activeSelf());
  EXPECT_EQ(ended_, 0);
  EXPECT_EQ(called, 0);
}

TEST(SpriteAnimationRepeatIndex, WrapsIntoTheRangeAndIsZeroForAnEmptyOne) {
  struct Case {
    int index, length, wrapped;
  };
  for (const Case& c :
       {Case{0, 9, 0}, {9, 9, 0}, {-1, 9, 8}, {19, 9, 1}, {-10, 9, 8}, {4, 0, 0}, {4, -3, 0}}) {
    EXPECT_EQ(SpriteAnimation::RepeatIndex(c.index, c.length), c.wrapped) << c.index << " in " << c.length;
  }
}

}  // namespace
}  // namespace atelier
