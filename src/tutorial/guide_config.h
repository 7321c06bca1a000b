// The tutorial script: a step counter and what each step shows. Screens advance it at fixed
// points: they check the tutorial flag and the current `index`, set `target` to the widget to
// highlight next and call Step().
//
//   if (Guide* guide = Guide::Instance) {
//     guide->guideConfig.target = button->node()->GetComponent<platform::Image>();
//     guide->guideConfig.Step();
//   }
#pragma once

#include <string>

#include "platform/math/geometry.h"
#include "platform/scene/node.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace atelier {

class Guide;

class GuideConfig {
 public:
  static constexpr int kFirstStep = 1;
  static constexpr int kLastStep = 22;
  // Delay of a "later" focus, and where the speech box normally sits.
  static constexpr float kLaterSeconds = 0.3f;
  static constexpr platform::Vec2 kDialogPosition{0, -430};
  // Over the level note the box sits just above its wanted labels, clear of its close button
  // (the usual place, at the bottom of the screen, would hide both).
  static constexpr platform::Vec2 kDialogAboveLabelsPosition{0, -130};
  static constexpr platform::Vec2 kBesideCharacter{-100, 0};
  // While the player taps beside the character to look at what was just put on (a skirt, socks),
  // the box sits at the top of the screen, off the clothes.
  static constexpr platform::Vec2 kDialogOffTheOutfitPosition{0, 430};
  // The level map's node the chapter-2 step circles (under the level selection panel).
  static constexpr const char* kLevel2DotPath = "LevelMenu/bg/Level2Dot";

  platform::Node* dialogBg = nullptr;    // "dialogBg": the speech box.
  platform::Text* dialogText = nullptr;  // Its child "des".
  platform::Image* Circle = nullptr;     // "Circle": the frame whose rect sizes the hole.
  Guide* guide = nullptr;
  platform::Node* maskObject = nullptr;
  int index = -1;
  platform::Image* target = nullptr;  // Set by the screens before Step().

  // Finds the speech box and the frame under the mask; a missing one is logged and its steps
  // go without it.
  void Bind(platform::Node* mask, Guide* owner);

  // Advances one step and shows it.
  void Step();
  // A speech box over the hole hides what the player is to tap: it moves to the mirrored place
  // on the other half of the screen (when that place is clear). Run after every focus.
  void KeepTextClearOfHole();
  // Moves the hole onto `target` as a plain focus step would, without advancing: the same step
  // goes on on a new widget (the next line of a dialogue longer than its steps).
  void Refocus();
  // Whether some step from 1 to 22 was shown since the mask was created. The mask's own start
  // steps only when none was: it stands in for a screen that set the counter without stepping,
  // and never runs a second step on top of one a screen just showed.
  bool hasShownStep() const { return hasShownStep_; }

  // Sends "Guide" {"Step": step} if the key "GuideIndex" + step says it was never sent on this
  // install, and marks it ("guidedia1", ...).
  static void ReportOnce(const std::string& step);
  // The same for a script step: its key is "GuideIndex" + the script step, the value sent is
  // its report number (so the mark of step 5 never silences report 5 of step 10).
  static void ReportStepOnce(int scriptStep, int report);
  // Marks the script step as reported without sending anything.
  static void MarkStep(int scriptStep);

 private:
  void ShowText(int textId);
  void ShowFrame(bool on);
  void Focus();
  void FocusAt(platform::Vec2 anchoredPosition);
  void FocusLater(int report = 0);

  bool hasShownStep_ = false;
};

}  // namespace atelier
