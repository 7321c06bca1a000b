// The evaluation screen's character: the outfit just saved for the level, drawn at once as a
// plain stack of images (no animation). Unlike the home character, a missing save file is not
// restored from the shipped data: nothing is drawn then. Lives on the layout
// "Plot/Items/EvaluateRole"; each drawn item is a "Plot/Items/EvaluateRoleItem" named by its ID.
#pragma once

#include <optional>

#include "data/save_records.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace atelier {

class EvaluateRole : public platform::Component {
 public:
  static inline EvaluateRole* Instance = nullptr;

  EvaluateRole();
  ~EvaluateRole() override;

  std::optional<LocalRoleData> roleData;
  platform::Color workingColor = platform::Color::White();

  // Draws save `saveID` ("/BodyDir/BodySave_" + ID + ".data") under this node, replacing an
  // earlier drawing. False (logged) when the file cannot be read.
  bool CreateRole(int saveID);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// Lets layouts carry the component: {"type": "EvaluateRole"}.
void RegisterEvaluateRoleComponent();

}  // namespace atelier
