#include "platform/time/scene_link.h"

namespace platform::scene_link {

// The scene is not part of the engine build yet; owners are stopped explicitly until it is.
void ListenForDestroyedNodes(std::function<void(std::uint64_t)>) {}
void MarkSceneDirty() {}

}  // namespace platform::scene_link
