// The closing scene of the story: after the first win of the last chapter (the level with the
// highest ID) the dialogue screen plays the ending's lines once, over its own background, and
// then returns to the level map. The lines are the dialogue table's lines of the script named by
// the tuning value "endingPlot", the background the "choosescene" sprite "endingScene"; that the
// ending has been shown is the store flag "StoryEndingShown" (EventTempData). A pack without an
// ending script simply has no ending.
#pragma once

#include <string>
#include <vector>

#include "data/table_records.h"

namespace atelier {

class StoryEnding {
 public:
  // The lines of the ending; empty when the pack has none.
  static std::vector<PlotJsonItem> Lines();
  // The dialogue background of the ending ("endingScene"); empty when the pack names none.
  static std::string Scene();
  // The last chapter: the highest level ID of the level table, 0 without levels.
  static int LastLevel();
  // Winning `level` now leads to the ending: it is the last chapter, the ending has not been
  // shown and it has lines.
  static bool IsDueAfter(int level);
  static void MarkShown();
};

}  // namespace atelier
