#include "app/game_panels.h"

#include <gtest/gtest.h>

#include <string>

#include "core/panel_controller.h"
#include "core/panel_id.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

// Every screen ID leads somewhere in the game as it is wired: to its registered panel class, or,
// for a screen still being built, to the coming-soon toast. A new ID that is neither (a screen
// someone forgot to register) or a registered screen left on the not-built list fails here.
TEST(GamePanelsTest, EveryScreenIdIsRegisteredByTheWiringOrListedAsNotYetBuilt) {
  PanelController::ClearPanelTypes();
  testsupport::LogCapture log;
  RegisterGamePanels();
  for (PanelId id : kAllPanelIds) {
    const std::string name(PanelName(id));
    const bool registered = PanelController::IsRegistered(id);
    const bool notYetBuilt = IsScreenNotYetBuilt(id);
    EXPECT_TRUE(registered || notYetBuilt) << name << " is neither registered nor listed as not yet built";
    EXPECT_FALSE(registered && notYetBuilt) << name << " is registered: take it off kScreensNotYetBuilt";
  }
  // Each class stands under its own ID, so it is kept and closed under its own name.
  EXPECT_FALSE(log.Contains("registered as")) << (log.lines().empty() ? "" : log.lines().front());
  PanelController::ClearPanelTypes();
}

}  // namespace
}  // namespace atelier
