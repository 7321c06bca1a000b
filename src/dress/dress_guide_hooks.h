// What a tap on an item cell asks of the tutorial. The tutorial fills these in when it is
// installed; while it is not, every hook is empty and a tap does nothing tutorial-related.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace atelier {

struct DressGuideHooks {
  // The current tutorial step while the tutorial runs; nothing otherwise.
  std::function<std::optional<int>()> runningStep;
  // Points the tutorial at the image of `nodePath` under the dress panel and advances it.
  std::function<void(const std::string& nodePath)> pointAtAndStep;
  // Hides the tutorial object.
  std::function<void()> hide;
  // Ends the tutorial for good.
  std::function<void()> end;

  // The tutorial's actions around a tap on an item cell: before it is handled (pointing at the
  // background or the save button, or hiding the tutorial, by step) and after (the last step ends
  // the tutorial). Nothing while no tutorial runs.
  void BeforeCellTap();
  void AfterCellTap();

  static DressGuideHooks& Installed();
};

}  // namespace atelier
