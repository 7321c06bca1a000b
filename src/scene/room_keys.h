// The page editor's keyboard: arrows nudge the selected element by 1 unit (shift: 10), Delete
// removes it, ctrl+D duplicates it, Page Up / Page Down move it forward / back in the stacking
// order, Escape deselects (with nothing selected those keys are left to the focus ring); ctrl+Z undoes,
// ctrl+shift+Z and ctrl+Y redo. The component sits on the editor's root and holds the keyboard focus whenever
// nothing else does (a bubble's text field takes it while the player types).
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace atelier {

class RoomKeys : public platform::Component,
                 public platform::ISelectHandler,
                 public platform::IKeyboardHandler {
 public:
  platform::KeyUse OnKeyDown(const platform::KeyDown& event) override;

 protected:
  void Update(float deltaTime) override;
};

}  // namespace atelier
