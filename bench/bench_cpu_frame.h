// One frame of our own work in the app loop's order, without drawing: for the screen benchmarks
// that time the game's CPU share of a frame apart from the drawing.
#pragma once

#include "platform/app/frame_steps.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/time/time.h"

namespace benchsupport {

// `dt` of game time: the clocks, input, routines, components, tweens and layout, and with a list
// the frame's draw list built into it.
inline void CpuFrame(float dt, platform::DrawList* list = nullptr) {
  platform::Scene& graph = platform::Scene::Get();
  platform::Time::Advance(dt, dt);
  platform::Input::BeginFrame();
  platform::RunGameSteps(dt);
  if (list != nullptr) {
    list->Clear();
    graph.BuildDrawList(*list);
    graph.ClearDirty();
  }
  platform::Scheduler::Get().RunEndOfFrame();
}

}  // namespace benchsupport
