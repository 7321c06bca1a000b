/*
 * Finds the closing dialogue in the loaded tables and decides whether a won level leads to it,
 * with a stored flag keeping it from playing again.
 */
#include "story/story_ending.h"

#include <algorithm>

#include "data/common_data.h"
#include "data/event_temp_data.h"

namespace atelier {

std::vector<PlotJsonItem> StoryEnding::Lines() {
  const CommonData& common = CommonData::Instance();
  if (!common.GlobalTable.Contains("endingPlot")) return {};
  const int script = common.GlobalInt("endingPlot", 0);
  // The ending is never a level's own dialogue: that would play it before the level's dressing.
  if (script == 0 || common.Dic_PlotLevelData.Contains(script)) return {};
  // A script number without dialogue lines counts as having no ending. The lines found are copied,
  // so the caller's list is independent of the table.
  const auto* lines = common.Dic_PlotlevelItem.TryFind(script);
  return lines == nullptr ? std::vector<PlotJsonItem>{} : *lines;
}

std::string StoryEnding::Scene() {
  const GlobalJsonObject* row = CommonData::Instance().GlobalTable.TryFind("endingScene");
  return row == nullptr ? std::string() : row->param1;
}

int StoryEnding::LastLevel() {
  int last = 0;
  for (const auto& [id, level] : CommonData::Instance().Dic_PlotLevelData) last = std::max(last, id);
  return last;
}

bool StoryEnding::IsDueAfter(int level) {
  // Level 0 is ruled out first because LastLevel also returns 0 when there are no levels. Lines()
  // comes last, as it copies the whole script.
  return level != 0 && level == LastLevel() && !EventTempData::Instance().IsStoryEndingShown() &&
         !Lines().empty();
}

void StoryEnding::MarkShown() {
  EventTempData::Instance().SetIsStoryEndingShown(true);
}

}  // namespace atelier
