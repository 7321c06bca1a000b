#include "support/frames.h"

#include "platform/app/frame_steps.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus_navigator.h"

namespace testsupport {

void RunFrame(float deltaTime) {
  platform::RunLogicFrame(deltaTime);
}

void RunFrames(int count, float deltaTime) {
  for (int i = 0; i < count; ++i) RunFrame(deltaTime);
}

void RunSeconds(double seconds) {
  const double end = platform::Time::time() + seconds;
  while (platform::Time::time() + 1e-6 < end) RunFrame();
}

void ResetEngine() {
  platform::EventSystem::Get().Reset();
  platform::FocusNavigator::Get().Reset();
  platform::Scheduler::Get().Reset();
  platform::Tweens::Reset();
  platform::Scene::Get().Reset();
  // The scene keeps its screen across a reset, as a window keeps its size; a test that changed it
  // must not leave its odd size to the tests after it.
  platform::Scene::Get().SetScreen(1280, 720, 96);
  // Likewise the player's interface scale.
  platform::CanvasScaler::SetInterfaceScale(1.0f);
  platform::Input::Reset();
  platform::Time::Reset();
}

}  // namespace testsupport
