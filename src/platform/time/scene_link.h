// The two places where timing and tweens meet the scene: hearing about destroyed nodes (so their
// routines, timed calls and tweens stop) and asking for a redraw when a tween changed something.
#pragma once

#include <cstdint>
#include <functional>

namespace platform::scene_link {

// Adds a listener for destroyed node ids to the scene.
void ListenForDestroyedNodes(std::function<void(std::uint64_t nodeId)> listener);
void MarkSceneDirty();

}  // namespace platform::scene_link
