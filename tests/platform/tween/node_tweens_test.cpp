/*
 * Runs tweens on scene nodes and UI components by calling Tweens::Update with chosen time steps,
 * then reads the properties back. Most tweens are made linear, so half the duration gives the
 * value halfway between start and end. Later tests tie tweens to the life of their node, including
 * its routines and timed calls, and check when the scene is marked dirty. Tweens, scheduler, clock
 * and scene are shared state, reset around every test.
 */
#include "platform/tween/node_tweens.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/scene.h"
#include "platform/time/frame_driver.h"
#include "platform/time/scheduler.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_tweens.h"
#include "support/log_capture.h"

namespace {

using namespace platform;

class NodeTweensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tweens::Reset();
    timetest::ResetClockAndScheduler();
    Scene::Get().Reset();
    Scene::Get().SetScreen(1280, 720, 96);
  }
  void TearDown() override {
    Tweens::Reset();
    timetest::ResetClockAndScheduler();
    Scene::Get().Reset();
  }
  // The local shared pointer is released on return, so the raw pointer is valid only while the
  // scene tree keeps the node.
  Node* AddNode(const std::string& name) {
    NodePtr node = Node::Create(name);
    Scene::Get().root()->AddChild(node);
    return node.get();
  }
  static void Linear(const TweenPtr& tween) { tween->SetEase(Ease::Linear); }
};

TEST_F(NodeTweensTest, NodePropertiesReachTheirValuesOnTime) {
  Node* node = AddNode("Box");
  node->SetAnchoredPosition({100, 50});
  node->SetLocalScale(1.0f);
  node->SetSizeDelta({100, 100});
  Linear(DOAnchorPos(node, {200, 150}, 1));
  Linear(DOSizeDelta(node, {300, 100}, 1));
  Linear(DOScale(node, 3.0f, 1));
  Tweens::Update(0.5f);
  EXPECT_EQ(node->anchoredPosition(), (Vec2{150, 100}));
  EXPECT_EQ(node->sizeDelta(), (Vec2{200, 100}));
  EXPECT_EQ(node->localScale(), (Vec2{2, 2}));
  Tweens::Update(0.5f);
  EXPECT_EQ(node->anchoredPosition(), (Vec2{200, 150}));

  Node* axis = AddNode("Axis");
  axis->SetAnchoredPosition({10, 20});
  axis->SetLocalScale(Vec2{1, 0});
  // Read back instead of assumed, since the local position need not equal the anchored 20 set
  // above.
  const float startY = axis->localPosition().y;
  // Three tweens run on one node together, so each must write its own axis only; one that wrote a
  // whole vector would undo another's progress.
  Linear(DOAnchorPosX(axis, 30, 1));
  Linear(DOLocalMoveY(axis, 40, 1));
  Linear(DOScaleY(axis, 1, 1));
  Tweens::Update(0.5f);
  EXPECT_FLOAT_EQ(axis->anchoredPosition().x, 20);
  EXPECT_FLOAT_EQ(axis->localPosition().y, (startY + 40) / 2);
  EXPECT_EQ(axis->localScale(), (Vec2{1, 0.5f}));

  Node* mover = AddNode("Mover");
  Linear(DOMove(mover, {900, 600}, 1));
  Tweens::Update(1);
  EXPECT_NEAR(mover->worldPosition().x, 900, 1e-3);
  EXPECT_NEAR(mover->worldPosition().y, 600, 1e-3);
}

TEST_F(NodeTweensTest, RotateTurnsTheShorterWayAndEndsOnTheAngle) {
  struct Case {
    float from;
    float to;
    float halfway;  // Orientation at half time, in [0, 360).
  };
  // From 0 to 270 the shorter way is -90, so halfway is -45, which is 315. From 350 to 10 it is
  // +20, passing 360, which is 0.
  const Case cases[] = {{0, 270, 315}, {10, 100, 55}, {350, 10, 0}, {0, 90, 45}};
  for (const Case& c : cases) {
    Tweens::Reset();
    Node* node = AddNode("Spin");
    node->SetLocalRotation(c.from);
    Linear(DORotate(node, c.to, 1));
    Tweens::Update(0.5f);
    // The rotation may be negative or above 360 on the way. The inner fmod and the added 360 make
    // it positive, and the outer fmod folds it into [0, 360).
    const float orientation = std::fmod(std::fmod(node->localRotation(), 360.0f) + 360.0f, 360.0f);
    EXPECT_NEAR(orientation, c.halfway, 1e-3) << c.from << " to " << c.to;
    Tweens::Update(0.5f);
    EXPECT_FLOAT_EQ(node->localRotation(), c.to);
  }
}

TEST_F(NodeTweensTest, FadesColoursAndFill) {
  Node* node = AddNode("Widget");
  auto* group = node->AddComponent<CanvasGroup>();
  auto* image = node->AddComponent<Image>();
  group->SetAlpha(0);
  image->SetColor(Color{1, 1, 1, 0.5f});
  image->SetFillAmount(0);
  Linear(DOFade(group, 1, 1));
  Linear(DOColor(image, Color{0, 0, 0, 1}, 1));
  Linear(DOFillAmount(image, 1, 1));
  Tweens::Update(0.5f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  EXPECT_EQ(image->color(), (Color{0.5f, 0.5f, 0.5f, 0.75f}));
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  // The cast selects the Graphic overload. This fade covers the second half of the colour tween,
  // so both write alpha in the same update.
  Linear(DOFade(static_cast<Graphic*>(image), 0, 0.5f));
  Tweens::Update(0.5f);
  EXPECT_FLOAT_EQ(image->alpha(), 0.0f);  // The later fade wins over DOColor's alpha.
  EXPECT_EQ(Tweens::CountActive(node->id()), 0);
}

Routine WaitForever(bool& woke) {
  co_await WaitSeconds{1000};
  woke = true;
}

TEST_F(NodeTweensTest, DestroyingANodeStopsItsTweensRoutinesAndTimedCalls) {
  Node* doomed = AddNode("Doomed");
  Node* survivor = AddNode("Survivor");
  // Copied now because the node pointer must not be used once the node has been destroyed and
  // flushed.
  const std::uint64_t doomedId = doomed->id();
  DOAnchorPos(doomed, {500, 500}, 1);
  auto sequence = Tweens::NewSequence();  // Owned by nobody in particular.
  TweenPtr nested = DOScale(doomed, 2.0f, 1);
  // The sequence has no target of its own, so the node's destruction must end the nested tween and
  // leave the sequence active.
  sequence->Append(nested);
  Linear(DOAnchorPosX(survivor, 100, 1));
  bool woke = false;
  RoutineHandle routine = Scheduler::Get().Start(WaitForever(woke), doomedId);
  int calls = 0;
  CallbackHandle call = Scheduler::Get().Invoke(
      0.1f, [&] { ++calls; }, doomedId);

  Tweens::Update(0.5f);
  doomed->Destroy();
  Scene::Get().FlushDestroyed();
  EXPECT_EQ(Tweens::CountActive(doomedId), 0);
  EXPECT_FALSE(nested->isActive());
  EXPECT_TRUE(sequence->isActive());
  EXPECT_FALSE(routine.isRunning());
  EXPECT_FALSE(Scheduler::Get().IsPending(call));
  // Well past the call's delay of 0.1, so it would fire here if it were still pending.
  timetest::RunFrame(0.5f);
  Tweens::Update(0.5f);
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(survivor->anchoredPosition().x, 100);
}

TEST_F(NodeTweensTest, TweenOnARemovedComponentOrAHeldDestroyedNodeChangesNothing) {
  Node* node = AddNode("Holder");
  auto* group = node->AddComponent<CanvasGroup>();
  TweenPtr fade = DOFade(group, 0, 1);
  Tweens::Update(0.25f);
  node->RemoveComponent(group);
  Scene::Get().FlushDestroyed();
  Tweens::Update(0.5f);  // Would write into the removed component.
  // The node itself still exists, so the tween goes on running and only its writes are dropped.
  EXPECT_TRUE(fade->isActive());

  // This shared pointer keeps the node object alive after the scene has let go of it, so its
  // position can still be read.
  NodePtr held = Node::Create("Held");
  Scene::Get().root()->AddChild(held);
  TweenPtr move = DOAnchorPos(held.get(), {50, 50}, 1);
  move->SetTarget(0);  // No longer killed by the node's destruction.
  held->Destroy();
  Scene::Get().FlushDestroyed();
  Tweens::Update(0.5f);
  EXPECT_EQ(held->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(NodeTweensTest, RunningTweensMarkTheSceneDirtyAndIdleOnesDoNot) {
  Node* node = AddNode("Box");
  TweenPtr move = DOAnchorPos(node, {10, 0}, 1);
  Tweens::Delay(5, nullptr);
  Scene::Get().ClearDirty();
  Tweens::Update(0.1f);
  EXPECT_TRUE(Scene::Get().dirty());
  move->Pause();
  Scene::Get().ClearDirty();
  // The delay of 5 seconds is still running here, so the flag stays clear although a tween is
  // active.
  Tweens::Update(0.1f);
  EXPECT_FALSE(Scene::Get().dirty());  // A paused tween and a pure delay draw nothing new.
}

TEST_F(NodeTweensTest, MissingTargetGivesAWaitingTweenAndOneLogLine) {
  testsupport::LogCapture log;
  bool completed = false;
  DOFade(static_cast<CanvasGroup*>(nullptr), 1, 0.5f)->OnComplete([&] { completed = true; });
  Tweens::Update(0.3f);
  EXPECT_FALSE(completed);
  Tweens::Update(0.3f);
  EXPECT_TRUE(completed);
  EXPECT_EQ(log.Count("tween: DOFade without a target"), 1);
}

}  // namespace
