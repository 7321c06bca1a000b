// Where the start button leads: the home screen once the tutorial is over; while it runs, the
// first level's dialogue (part 1 still to come), the level map (part 2 still to come), or
// nowhere (the start screen stays).
#pragma once

#include <optional>

#include "core/panel_id.h"

namespace atelier {

enum class StartDestination {
  Home,
  FirstLevelDialogue,
  LevelMap,
  Stay,
};

StartDestination ChooseStartDestination(bool isGuide, bool isGuidePart1, bool isGuidePart2);

// The screen that a destination opens; none for Stay.
std::optional<PanelId> StartDestinationPanel(StartDestination destination);

}  // namespace atelier
