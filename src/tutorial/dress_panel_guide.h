// Connects the dress panel and its item cells to the tutorial (its targets on the panel, driving
// GuideEntry; the cells' steps) and to the photo routines (its "flash" node, its "ScreenPanel" hidden
// while capturing, its last photo path).
#pragma once

namespace atelier {

void WireDressPanelGuide();

}  // namespace atelier
