// The prepared form of a built-in component: the setter calls its description asks for, read
// once, replayed in the same order on each new component.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/layout/layout.h"

namespace platform {

template <class T>
class ComponentRecipe {
 public:
  using Step = std::function<void(T& component, const LayoutContext& context)>;

  void Then(Step step) { steps_.push_back(std::move(step)); }

  // Adds a T to the node and runs the steps on it.
  LayoutComponentApplier Applier() && {
    return [steps = std::move(steps_)](Node& node, const LayoutContext& context) {
      T* component = node.AddComponent<T>();
      for (const Step& step : steps) step(*component, context);
      return true;
    };
  }

 private:
  std::vector<Step> steps_;
};

}  // namespace platform
