/*
 * Forwards both calls straight to the scene singleton, so that callers need not include the scene
 * header.
 */
#include "platform/time/scene_link.h"

#include <utility>

#include "platform/scene/scene.h"

namespace platform::scene_link {

void ListenForDestroyedNodes(std::function<void(std::uint64_t)> listener) {
  Scene::Get().AddDestroyListener(std::move(listener));
}

void MarkSceneDirty() {
  Scene::Get().MarkDirty();
}

}  // namespace platform::scene_link
