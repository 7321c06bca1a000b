/*
 * Runs the game's share of a frame in one fixed order, for the engine loop and for windowless
 * frames alike.
 */
#include "platform/app/frame_steps.h"

#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

namespace platform {

void RunGameSteps(float deltaTime) {
  Scheduler& scheduler = Scheduler::Get();
  Scene& scene = Scene::Get();
  scheduler.RunFixedUpdates(deltaTime);
  scene.UpdateComponents(deltaTime);
  scheduler.RunUpdates(deltaTime);
  scheduler.RunRoutines();
  scheduler.RunTimedCalls();
  Tweens::Update(deltaTime);
  // Flushed before layout, so that layout works on the nodes that remain.
  scene.FlushDestroyed();
  scene.UpdateLayout();
}

void RunLogicFrame(float deltaTime) {
  // Advanced first, so the steps already see the new time.
  Time::Advance(deltaTime, deltaTime);
  RunGameSteps(deltaTime);
  Scheduler::Get().RunEndOfFrame();
}

}  // namespace platform
