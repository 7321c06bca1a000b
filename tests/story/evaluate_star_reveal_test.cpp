/*
 * Plays a timed reveal of child nodes and looks between its steps, then checks that a static
 * pointer is cleared with its component. Each test starts from a reset engine and an inactive node
 * with three children. Activating the node starts the reveal, which then moves on as frames are
 * run.
 */
#include "story/evaluate_star_reveal.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "support/frames.h"

namespace atelier {
namespace {

class StarRevealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    platform::NodePtr root = platform::Node::Create("Star_01_Anim_05");
    for (const char* name : {"Star1", "Star2", "Star3"}) root->AddChild(platform::Node::Create(name));
    root->SetActive(false);  // the won panel starts hidden
    node_ = root.get();
    reveal_ = root->AddComponent<starFxController>();
    reveal_->delay = 0.5f;
    // The scene takes ownership here; node_ and reveal_ only point into it and are dead once the
    // node is destroyed.
    platform::Scene::Get().root()->AddChild(std::move(root));
  }
  void TearDown() override { testsupport::ResetEngine(); }

  platform::Node* node_ = nullptr;
  starFxController* reveal_ = nullptr;
};

TEST_F(StarRevealTest, EachStarFollowsOneDelayAndTheCallbackOneDelayAfterTheLast) {
  for (std::size_t i = 0; i < 3; ++i) node_->child(i)->SetActive(true);  // layout state
  int calls = 0;
  node_->SetActive(true);
  // Set after activation, and must still take effect.
  reveal_->revealCount = 2;
  reveal_->callback = [&calls] { ++calls; };
  EXPECT_EQ(reveal_->shownCount(), 0);  // hidden when it starts

  // Steps fall at 0.5, 1.0 and 1.5 s; checks stay about 0.05 s away from them.
  testsupport::RunSeconds(0.45);
  EXPECT_EQ(reveal_->shownCount(), 0);
  testsupport::RunSeconds(0.1);  // 0.55 s
  EXPECT_EQ(reveal_->shownCount(), 1);
  testsupport::RunSeconds(0.5);  // 1.05 s
  EXPECT_EQ(reveal_->shownCount(), 2);
  EXPECT_EQ(calls, 0);
  testsupport::RunSeconds(0.5);  // 1.55 s
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(reveal_->ended);
  testsupport::RunSeconds(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(reveal_->shownCount(), 2);
  EXPECT_FALSE(node_->child(2)->activeSelf());
}

TEST_F(StarRevealTest, InstanceFollowsTheComponent) {
  EXPECT_EQ(starFxController::current, reveal_);
  node_->DestroyImmediate();
  EXPECT_EQ(starFxController::current, nullptr);
}

}  // namespace
}  // namespace atelier
