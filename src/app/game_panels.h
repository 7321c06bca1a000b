// The one place that says which panel class each screen ID opens: every panel built into the
// game is registered here against its PanelId. A screen with an ID but no panel yet stands in
// kScreensNotYetBuilt (core/panel_id.h) instead, and a test holds the two lists together.
#pragma once

namespace atelier {

void RegisterGamePanels();

}  // namespace atelier
