#include "frontend/start_destination.h"

#include <gtest/gtest.h>

namespace atelier {
namespace {

TEST(StartDestinationTest, FollowsTheTutorialFlags) {
  struct Case {
    bool isGuide, part1, part2;
    StartDestination want;
  };
  const Case cases[] = {
      // The tutorial over: home, whatever the part flags still say.
      {false, true, true, StartDestination::Home},
      {false, false, false, StartDestination::Home},
      // A new player starts with the first level's dialogue.
      {true, true, true, StartDestination::FirstLevelDialogue},
      {true, true, false, StartDestination::FirstLevelDialogue},
      // After the first part, before the second: straight to the level map.
      {true, false, true, StartDestination::LevelMap},
      // Both parts done while the tutorial still runs: the start screen stays.
      {true, false, false, StartDestination::Stay},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseStartDestination(c.isGuide, c.part1, c.part2), c.want) << c.isGuide << c.part1 << c.part2;
  }
  EXPECT_EQ(StartDestinationPanel(StartDestination::Home), PanelId::HomePanel);
  EXPECT_EQ(StartDestinationPanel(StartDestination::FirstLevelDialogue), PanelId::PlotGuidePanel);
  EXPECT_EQ(StartDestinationPanel(StartDestination::LevelMap), PanelId::LevelSelectPanel);
  EXPECT_EQ(StartDestinationPanel(StartDestination::Stay), std::nullopt);
}

}  // namespace
}  // namespace atelier
