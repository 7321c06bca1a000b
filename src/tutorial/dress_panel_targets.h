// The tutorial on the dress panel: where it points when the panel is built (part 1: the third
// category; part 2: the level reminder) and after each category, slot and background tap, and the
// step report when the level's outfit is handed in. It names the panel's places by position
// (third category button, item column 9, ...), as the shipped menu tables lay them out.
//   InstallDressPanelTargets(DressGuideDriver{...});   // tests: a driver of their own
#pragma once

#include <functional>
#include <optional>

namespace platform {
class Image;
}

namespace atelier {

// What the dress panel's tutorial steps drive: the running tutorial (GuideEntry in the game).
struct DressGuideDriver {
  // The current step while the tutorial runs; nothing otherwise.
  std::function<std::optional<int>()> runningStep;
  // Shows the tutorial, creating it when there is none.
  std::function<void()> showOrCreate;
  std::function<void(int index)> setIndex;
  // Points the tutorial at `target` and advances it.
  std::function<void(platform::Image* target)> targetAndStep;
  std::function<void()> hide;
  // The analytics report of a tutorial step.
  std::function<void(int step)> report;
};

// Fills the panel moments of DressGuideHooks so that they drive `driver`.
void InstallDressPanelTargets(DressGuideDriver driver);

}  // namespace atelier
