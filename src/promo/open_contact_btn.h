// A button that opens the contact window on demand: a new "Prefabs/contactPanel" under "Canvas",
// shown at once, with no greeting of its own.
#pragma once

#include "platform/scene/component.h"

namespace atelier {

class ContactPanel;

class OpenContactBtn : public platform::Component {
 public:
  static constexpr const char* kPanelLayout = "Prefabs/contactPanel";
  static constexpr const char* kParent = "CanvasRoot/Canvas";

  // Opens the window; null (logged) when it cannot be built.
  static ContactPanel* Open();

 protected:
  void Awake() override;
};

}  // namespace atelier
