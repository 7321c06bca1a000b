// Connects the dress panel and its item cells to the tutorial (showing, stepping and hiding the
// mask, the step reports) and to the photo routines (its "flash" node, its "ScreenPanel" hidden
// while capturing, its last photo path).
#pragma once

namespace atelier {

void WireDressPanelGuide();

}  // namespace atelier
