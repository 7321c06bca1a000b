// Clips everything drawn by its node and the nodes below it to the node's rect (scroll views),
// and keeps pointer rays outside that rect from reaching anything inside.
#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace platform {

class RectMask : public Component {
 public:
  // Whether `world` lies inside the node's rect (rotation and scale included).
  bool Contains(Vec2 world) const;

  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;
};

}  // namespace platform
