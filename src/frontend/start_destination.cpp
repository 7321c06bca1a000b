/*
 * Maps the tutorial flags to a destination, and a destination to its panel, without touching any
 * state.
 */
#include "frontend/start_destination.h"

namespace atelier {

// The order of the checks decides: isGuide false outweighs both part flags, and part 1 wins when
// both are set.
StartDestination ChooseStartDestination(bool isGuide, bool isGuidePart1, bool isGuidePart2) {
  if (!isGuide) return StartDestination::Home;
  if (isGuidePart1) return StartDestination::FirstLevelDialogue;
  if (isGuidePart2) return StartDestination::LevelMap;
  return StartDestination::Stay;
}

std::optional<PanelId> StartDestinationPanel(StartDestination destination) {
  switch (destination) {
    case StartDestination::Home:
      return PanelId::HomePanel;
    case StartDestination::FirstLevelDialogue:
      return PanelId::PlotGuidePanel;
    case StartDestination::LevelMap:
      return PanelId::LevelSelectPanel;
    case StartDestination::Stay:
      break;
  }
  return std::nullopt;
}

}  // namespace atelier
