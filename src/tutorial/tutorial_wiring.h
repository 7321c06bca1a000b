// Makes the tutorial mask available to the game: its layout components. Called once at start;
// the screens then reach the tutorial through GuideEntry and Guide::Instance.
#pragma once

namespace atelier {

void WireTutorial();

}  // namespace atelier
