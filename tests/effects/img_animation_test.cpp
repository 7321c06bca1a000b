/*
 * Drives an ImgAnimation on an image node and reads the name of the sprite shown to tell which
 * frame is up. Make adds the component, fills in its frames and settings and resets it; the tests
 * then run frames on the test clock and compare names. Most samples are taken midway through a
 * frame, so that rounding to whole engine frames can't tip a result.
 */
#include "effects/img_animation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunSeconds;

// "f<i>": the name of frame i.
std::string FrameName(int i) {
  // Sixteen bytes are enough for the letter, a 32-bit number of up to 11 characters with its sign,
  // and the terminator.
  char name[16];
  std::snprintf(name, sizeof name, "f%d", i);
  return name;
}

class ImgAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    platform::NodePtr node = platform::Node::Create("Anim");
    image_ = node->AddComponent<platform::Image>();
    node_ = node.get();
    platform::Scene::Get().root()->AddChild(std::move(node));
  }
  void TearDown() override { testsupport::ResetEngine(); }

  // An animation of `count` frames named "f0", "f1", ... on the image's node.
  ImgAnimation* Make(int count, int rate, bool loop) {
    auto* animation = node_->AddComponent<ImgAnimation>();
    for (int i = 0; i < count; ++i) {
      auto sprite = std::make_shared<platform::Sprite>();
      sprite->name = FrameName(i);
      animation->frames.push_back(sprite);
    }
    animation->framerate = rate;
    animation->isLoop = loop;
    // The reset comes after the frames and the rate because the starting frame depends on both:
    // with 4 frames and a rate of -20 it is f3, not f0.
    animation->ResetToBeginning();
    return animation;
  }
  std::string Shown() const { return image_->sprite() ? image_->sprite()->name : "none"; }

  platform::Node* node_ = nullptr;
  platform::Image* image_ = nullptr;
};

TEST_F(ImgAnimationTest, LoopingAtTwentyShowsEachFrameForAFiftiethAndWraps) {
  Make(5, 20, true);
  EXPECT_EQ(Shown(), "f0");
  // Sampled in the middle of each 0.05 s frame, over two rounds.
  RunSeconds(0.025);
  // Step 7, for example, is sampled at 0.375 s, which is 7.5 frame lengths in: index 7 wraps to 2
  // and f2 shows.
  for (int step = 0; step < 10; ++step) {
    EXPECT_EQ(Shown(), FrameName(step % 5)) << "at " << 0.025 + step * 0.05;
    RunSeconds(0.05);
  }
}

TEST_F(ImgAnimationTest, ANonLoopingAnimationStopsOnItsLastFrameAndPlayStartsOver) {
  ImgAnimation* animation = Make(3, 20, false);
  testsupport::LogCapture log;
  RunSeconds(0.4);
  EXPECT_EQ(Shown(), "f2");
  EXPECT_EQ(animation->frameIndex, 2);
  EXPECT_FALSE(animation->enabled());
  // Three frames at 20 a second end after 0.15 s, yet the run goes on to 0.4 s. A count of one
  // shows that the end is logged once, not on each later frame.
  EXPECT_EQ(log.Count("ImgAnimation: "), 1);

  animation->Play();
  EXPECT_TRUE(animation->enabled());
  EXPECT_EQ(Shown(), "f0");
  RunSeconds(0.075);
  EXPECT_EQ(Shown(), "f1");
}

TEST_F(ImgAnimationTest, ANegativeRateStepsBackwardsFromTheStart) {
  ImgAnimation* animation = Make(4, -20, true);
  EXPECT_EQ(Shown(), "f3");  // The beginning of a backwards run is the last frame.
  animation->frameIndex = 0;
  // Play on a run that hasn't finished keeps frameIndex, so this one starts from f0. The first
  // step back goes to index -1, which wraps to 3.
  animation->Play();
  std::vector<std::string> seen{Shown()};
  for (int i = 0; i < 3; ++i) {
    RunSeconds(0.05);
    seen.push_back(Shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"f0", "f3", "f2", "f1"}));
}

TEST_F(ImgAnimationTest, PauseHoldsTheFrameAndPlayGoesOnFromIt) {
  ImgAnimation* animation = Make(5, 20, true);
  RunSeconds(0.075);
  ASSERT_EQ(Shown(), "f1");
  animation->Pause();
  RunSeconds(0.5);
  EXPECT_EQ(Shown(), "f1");
  animation->Play();
  EXPECT_EQ(Shown(), "f1");
  RunSeconds(0.075);
  EXPECT_EQ(Shown(), "f2");
}

TEST_F(ImgAnimationTest, TheClockFollowsIgnoreTimeScale) {
  for (bool ignoreTimeScale : {true, false}) {
    SCOPED_TRACE(ignoreTimeScale);
    ImgAnimation* animation = Make(5, 20, true);
    animation->ignoreTimeScale = ignoreTimeScale;
    animation->ResetToBeginning();
    // The game is paused: game time stands still while real time runs.
    for (int i = 0; i < 8; ++i) {  // 0.133 s.
      // The first argument is the game-time step, held at 0, and the second is the real-time step.
      // Eight frames make 0.133 s, or 2.67 frame lengths of 0.05 s, so the real-time clock takes
      // two steps and reaches f2.
      platform::Time::Advance(0, testsupport::kFrame);
      platform::Scene::Get().UpdateComponents(0);
    }
    EXPECT_EQ(Shown(), ignoreTimeScale ? "f2" : "f0");
    // Both rounds use the same node, so the first animation has to go or two of them would drive
    // one image.
    node_->RemoveComponent(animation);
    RunFrame();
  }
}

TEST_F(ImgAnimationTest, EmptyOrStillAnimationsDoNothingHarmful) {
  ImgAnimation* empty = Make(0, 20, true);
  empty->Play();
  RunSeconds(0.2);
  EXPECT_EQ(Shown(), "none");
  node_->RemoveComponent(empty);
  RunFrame();
  Make(3, 0, true);  // A rate of 0 never steps.
  RunSeconds(0.5);
  EXPECT_EQ(Shown(), "f0");
}

TEST(ImgAnimationRepeatIndex, WrapsIntoTheSequence) {
  struct Case {
    int index, length, expected;
  };
  // The remainder in C++ keeps the sign, so -6 % 5 is -1 and needs shifting up to 4. A length of
  // zero or less gives 0, as there is nothing to wrap into.
  for (const Case& c : {Case{0, 5, 0}, Case{4, 5, 4}, Case{5, 5, 0}, Case{7, 5, 2}, Case{-1, 5, 4},
                        Case{-6, 5, 4}, Case{3, 0, 0}, Case{3, -2, 0}}) {
    EXPECT_EQ(ImgAnimation::RepeatIndex(c.index, c.length), c.expected) << c.index << " in " << c.length;
  }
}

}  // namespace
}  // namespace atelier
