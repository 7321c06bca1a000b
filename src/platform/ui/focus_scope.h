// Marks the root of a screen or a window for the focus ring (focus_navigator.h). The ring moves
// only over the widgets of the front-most scope that has any the pointer could press now, and
// Escape does that scope's going back: the action declared here, unless it leaves the key, else a
// press on its close or back button (a reachable button named as IsBackButtonName says).
#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class FocusScope : public Component {
 public:
  // What Escape does on this scope first: Used when it went back, Ignored to leave it to the
  // scope's close or back button (also when empty).
  std::function<KeyUse()> backAction;

  // Whether a button of this name closes its window or leaves its screen ("Close", "CloseBtn",
  // "CloseButton", "BackButton", "Return", "NoButton", ..., in any case).
  static bool IsBackButtonName(std::string_view name);
};

}  // namespace platform
