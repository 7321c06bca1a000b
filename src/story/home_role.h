// The home screen's main character: draws a saved character as a plain stack of images (no
// animation, no editing), restoring the shipped copy of the save file first when the player has
// none. Lives on the layout "Plot/Items/HomeRole"; each drawn item is a "Plot/Items/HomeRoleItem"
// named by its item ID.
//
//   panel.StartCoroutine(HomeRole::Instance->CreateRole(10000));
#pragma once

#include <optional>
#include <string>

#include "data/save_records.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace atelier {

class HomeRole : public platform::Component {
 public:
  // The live home character, or null.
  static inline HomeRole* Instance = nullptr;

  HomeRole();
  ~HomeRole() override;

  // The character last loaded (empty until a save could be read).
  std::optional<LocalRoleData> roleData;
  platform::Color workingColor = platform::Color::White();

  // Loads save `saveID` (restoring the shipped copy when the player has none) and draws it under
  // this node, replacing what was drawn before. Nothing is drawn when no save can be read.
  platform::Routine CreateRole(int saveID);

  // "/BodyDir/BodySave_" + ID + ".data".
  static std::string SaveFileName(int saveID);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Draw(const LocalRoleData& record);
};

// Lets layouts carry the component: {"type": "HomeRole"}. Safe to call more than once.
void RegisterHomeRoleComponent();

}  // namespace atelier
