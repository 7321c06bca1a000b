#include "frontend/start_destination.h"

namespace atelier {

StartDestination ChooseStartDestination(bool isGuide, bool isGuidePart1, bool isGuidePart2) {
  if (!isGuide) return StartDestination::Home;
  if (isGuidePart1) return StartDestination::FirstLevelDialogue;
  if (isGuidePart2) return StartDestination::LevelMap;
  return StartDestination::Stay;
}

std::string StartDestinationPanel(StartDestination destination) {
  switch (destination) {
    case StartDestination::Home:
      return "HomePanel";
    case StartDestination::FirstLevelDialogue:
      return "PlotGuidePanel";
    case StartDestination::LevelMap:
      return "LevelSelectPanel";
    case StartDestination::Stay:
      break;
  }
  return {};
}

}  // namespace atelier
