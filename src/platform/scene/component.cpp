/*
 * Switches a component's enabled and per-frame update flags and passes each change on to its hooks
 * or the scene's update list.
 */
#include "platform/scene/component.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace platform {

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  const bool nodeActive = node_ && node_->activeInHierarchy();
  enabled_ = on;
  // On an inactive node only the flag changes; Node::SetEnabledInHierarchy reads it when the node
  // next becomes active.
  if (nodeActive && awake_ && !(node_->isDestroyed())) {
    const Scene::CallbackScope inCallbacks;
    if (on) {
      OnEnable();
    } else {
      OnDisable();
    }
  }
  Scene::Get().MarkDirty();
}

void Component::SetWantsUpdate(bool on) {
  if (on == wantsUpdate_) return;
  wantsUpdate_ = on;
  if (!node_ || node_->isDestroyed()) return;
  if (on) {
    Scene::Get().AddUpdatable(this);
  } else {
    Scene::Get().RemoveUpdatable(this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && node_ && node_->activeInHierarchy();
}

}  // namespace platform
