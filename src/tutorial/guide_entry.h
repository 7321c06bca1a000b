// What the screens call around the tutorial, each only while it runs (GameData::IsGuide):
// showing or creating the mask, setting the step counter, pointing it at a widget and stepping,
// hiding it, ending it, and the one-time reports of the screens.
//
//   if (auto step = GuideEntry::RunningStep(); step && *step == 7)
//     GuideEntry::TargetAndStep(barButtonImage);
#pragma once

#include <optional>
#include <string>

#include "core/panel_id.h"

namespace platform {
class Image;
}

namespace atelier {

class Guide;

class GuideEntry {
 public:
  // True while the tutorial runs.
  static bool IsRunning();
  // The current step while the tutorial runs and a mask exists; nothing otherwise.
  static std::optional<int> RunningStep();
  // Shows the mask, creating it under "CanvasWindows" when there is none. Null if it cannot.
  static Guide* ShowOrCreate();
  // The mask, if one exists.
  static Guide* Existing();
  static void SetIndex(int index);
  // target = `image`, then Step().
  static void TargetAndStep(platform::Image* image);
  // target = the image at `path` under the open panel `panel`, then Step().
  // A node or image that is not there is logged and the step goes without target.
  static void TargetPanelNodeAndStep(PanelId panel, const std::string& path);
  static void Hide();
  // The last step is done: the mask hides and the tutorial flag is cleared for good.
  static void End();

  // The screens' tutorial points, each doing nothing while the tutorial does not run.
  // Dialogue: built (the mask is created if there is none), a line shown (step with its
  // continue button while the dialogue's steps last: up to 4 in the first part, 18 in the
  // second; later lines only move the hole onto their button), left for dressing in `level`
  // (mask hidden; "guidedia1" / "guidedia2").
  static void OnDialogueBuilt();
  static void OnDialogueLine(platform::Image* continueButton);
  static void OnDialogueLeft(int level);
  // Level selection built: the counter at 14 with the chapter-2 start button as target; a new
  // mask steps by itself once it starts, an existing one is shown and steps now.
  static void OnLevelSelectBuilt(platform::Image* startButton);
  // Level details shown: with a mask, the counter at 15 and a step with its yes button.
  static void OnLevelDetailsShown(platform::Image* yesButton);
  // Level tip shown (with a mask: step with its yes button) and closed (step with the dress
  // panel's category button that comes next).
  static void OnLevelTipShown(platform::Image* yesButton);
  static void OnLevelTipClosed(platform::Image* categoryButton);
  // Evaluation continued to the tutorial gift: report 11, every time.
  static void OnEvaluationContinued();

  // "Guide" {"Step": step} once per install ("GuideIndex" + step), e.g. "guidedia1".
  static void ReportOnce(const std::string& step);
  // Step 10, when the level outfit is saved: once, under its own key "_guideStep10".
  static void ReportLevelSaved();
  // "Guide" {"Step": step} every time (step 11, "Step11_Gift", ...).
  static void Report(int step);
  static void Report(const std::string& step);
};

}  // namespace atelier
