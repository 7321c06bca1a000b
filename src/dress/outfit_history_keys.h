// The dress panel's keyboard and its watch on the character: ctrl+Z undoes the last change,
// ctrl+shift+Z and ctrl+Y redo it; while the hair colour swatches or the picker are shown, ctrl+C
// copies the hair colour as text and ctrl+V pastes one. Sits on the panel's root, holds the
// keyboard focus whenever nothing else does, and each frame lets the panel record a change that
// has settled and grey the undo and redo buttons that have nothing to do.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace atelier {

class OutfitHistoryKeys : public platform::Component,
                          public platform::ISelectHandler,
                          public platform::IKeyboardHandler {
 public:
  platform::KeyUse OnKeyDown(const platform::KeyDown& event) override;

 protected:
  void Update(float deltaTime) override;
};

}  // namespace atelier
