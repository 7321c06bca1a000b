// Marks the root of a UI tree (a layer such as "Canvas" or "CanvasTips"). It draws nothing;
// code converting screen points into a canvas's local units finds the canvas with RootOf().
#pragma once

#include "platform/scene/component.h"

namespace platform {

class Canvas : public Component {
 public:
  // The outermost enabled canvas at or above `node` (null if none).
  static Canvas* RootOf(const Node* node);

  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;
};

}  // namespace platform
