#include "platform/scene/component.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace platform {

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  const bool nodeActive = node_ && node_->activeInHierarchy();
  enabled_ = on;
  if (nodeActive && awake_ && !(node_->isDestroyed())) {
    if (on) {
      OnEnable();
    } else {
      OnDisable();
    }
  }
  Scene::Get().MarkDirty();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && node_ && node_->activeInHierarchy();
}

}  // namespace platform
