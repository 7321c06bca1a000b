/*
 * Runs the tutorial script: Step advances the counter, resets the speech box and picks the text,
 * frame, focus and report for that number. The focus goes through FocusTarget, which places the
 * hole by Guide::FocusOn and then moves the speech box out of its way; some steps do this after a
 * short delay. Bind has to come first, since Step shows nothing without a guide, and the target
 * has to be set before Step reads it. Reports are sent once per key, with the marks kept in
 * EventTempData.
 */
#include "tutorial/guide_config.h"

#include <cmath>
#include <functional>
#include <utility>

#include "core/game_lanuch.h"
#include "core/panel_controller.h"
#include "data/event_temp_data.h"
#include "data/language_manager.h"
#include "platform/log.h"
#include "platform/time/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/analytics_controller.h"
#include "tutorial/guide.h"
#include "tutorial/scroll_into_view.h"

namespace atelier {
namespace {

// The callback is taken by value so that it lives in the coroutine's frame; a reference would
// dangle after the first suspension.
platform::Routine RunAfterRoutine(float seconds, std::function<void()> callback) {
  co_await platform::WaitSeconds{seconds};
  callback();
}

// A stepped routine on the launch object: it outlives the screen that stepped.
void RunAfter(float seconds, std::function<void()> callback) {
  GameLanuch::StartCoroutine(RunAfterRoutine(seconds, std::move(callback)), "Guide RunAfter");
}

void SendGuideStep(const AnalyticsValue& step) {
  // Without an analytics instance the event is dropped.
  if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
    analytics->EventTrack("Guide", {{"Step", step}});
  }
}

// The widget a step highlights, held weakly across a delayed focus.
struct TargetRef {
  platform::Image* image = nullptr;
  platform::NodeWeak node;

  explicit TargetRef(platform::Image* target)
      : image(target), node(target != nullptr ? target->node()->weak_from_this() : platform::NodeWeak()) {}
  platform::Image* Alive() const {
    // The image pointer is given out only while its node lives, so a widget destroyed during the
    // delay reads as null and is treated as missing.
    platform::NodePtr n = node.lock();
    return n && !n->isDestroyed() ? image : nullptr;
  }
};

void ReportMissingTarget(Guide& guide, int step) {
  platform::Log("guide: step " + std::to_string(step) +
                " has no widget to highlight; taps pass through until the next step");
  // FocusOn isn't called in this case, so the hole stays where the last step left it while taps go
  // through.
  guide.PassInput();
}

// Focuses the circle on the target; at `anchored` (frame position under the mask) or `world`
// when given, else at the target itself. A missing target lets input pass instead.
void FocusTarget(Guide& guide, int step, platform::Image* target, std::optional<platform::Vec2> anchored,
                 std::optional<platform::Vec2> world = std::nullopt) {
  if (target == nullptr) {
    ReportMissingTarget(guide, step);
    return;
  }
  // An anchored position wins over a world one; with neither, the widget itself is circled.
  if (anchored) {
    guide.FocusOn(target, Guide::Shape::Circle, true, *anchored);
  } else if (world) {
    guide.FocusOn(target, Guide::Shape::Circle, false, *world);
  } else {
    // A cell further down a list is brought into sight first: the mask lets no scrolling through.
    ScrollIntoView(target->node());
    // The middle of the widget, wherever its pivot sits (a button hung from its top edge).
    guide.FocusOn(target, Guide::Shape::Circle, false, target->node()->worldRect().center());
    // Only this case follows the widget: the two above use a fixed place that doesn't depend on
    // it.
    guide.FollowTarget();
  }
  // Needs the frame in its new place, so it runs after the focus.
  guide.guideConfig.KeepTextClearOfHole();
}

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  // The comparisons are strict, so rectangles that only touch don't overlap: x from 0 to 100 and x
  // from 100 to 200 are clear of each other.
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Empty as soon as the controller, the panel, its transform or the dot is missing; step 15 then
// circles its target.
std::optional<platform::Vec2> Level2DotPosition() {
  if (!PanelController::HasInstance()) return std::nullopt;
  const PanelBase* panel = PanelController::Instance().Find(PanelId::LevelSelectPanel);
  if (panel == nullptr || panel->panelTransform == nullptr) return std::nullopt;
  const platform::Node* dot = panel->panelTransform->Find(GuideConfig::kLevel2DotPath);
  if (dot == nullptr) return std::nullopt;
  return dot->worldPosition();
}

}  // namespace

void GuideConfig::Bind(platform::Node* mask, Guide* owner) {
  guide = owner;
  maskObject = mask;
  dialogBg = mask->Find("dialogBg");
  if (dialogBg == nullptr) {
    platform::Log("guide: the mask has no \"dialogBg\"; tutorial texts are not shown");
  } else if (platform::Node* des = dialogBg->Find("des")) {
    dialogText = des->GetComponent<platform::Text>();
  }
  if (dialogBg != nullptr && dialogText == nullptr) platform::Log("guide: \"dialogBg/des\" has no text");
  // The speech box and the frame are optional, which is why the methods below test them for null
  // before use.
  if (platform::Node* frame = mask->Find("Circle")) Circle = frame->GetComponent<platform::Image>();
  if (Circle == nullptr)
    platform::Log("guide: the mask has no \"Circle\" image; holes take the target's size");
}

void GuideConfig::ReportOnce(const std::string& step) {
  EventTempData& flags = EventTempData::Instance();
  // True means the key hasn't been reported yet, so a false answer ends the call.
  if (!flags.GuideIndex(step)) return;
  SendGuideStep(step);
  flags.MarkGuideIndex(step);
}

void GuideConfig::ReportStepOnce(int scriptStep, int report) {
  EventTempData& flags = EventTempData::Instance();
  const std::string key = std::to_string(scriptStep);
  if (!flags.GuideIndex(key)) return;
  SendGuideStep(report);
  flags.MarkGuideIndex(key);
}

void GuideConfig::MarkStep(int step) {
  EventTempData::Instance().MarkGuideIndex(std::to_string(step));
}

void GuideConfig::ShowText(int textId) {
  if (dialogBg == nullptr) return;
  // Step hides the box at the start of each step, so a step without a text shows none.
  dialogBg->SetActive(true);
  if (dialogText != nullptr) dialogText->SetText(LanguageManager::Instance().Text(textId));
}

void GuideConfig::ShowFrame(bool on) {
  if (Circle != nullptr) Circle->node()->SetActive(on);
}

void GuideConfig::KeepTextClearOfHole() {
  if (dialogBg == nullptr || !dialogBg->activeSelf() || Circle == nullptr) return;
  // The hole is a circle through the frame's corners.
  const platform::Rect frame = Circle->node()->worldRect();
  // Half the diagonal: a 300 by 400 frame gives 250. The test below uses the 500 by 500 square
  // around that circle, so a box that only reaches into the square's corner also counts as
  // covering the hole.
  const float radius = std::hypot(frame.width, frame.height) * 0.5f;
  const platform::Vec2 centre = frame.center();
  const platform::Rect hole{centre.x - radius, centre.y - radius, radius * 2, radius * 2};
  if (!Overlap(dialogBg->worldRect(), hole)) return;
  const platform::Vec2 at = dialogBg->anchoredPosition();
  // Flips the box across its anchor line, for example from y -430 to 430.
  dialogBg->SetAnchoredPosition({at.x, -at.y});
  // If the mirrored place covers the hole too, nothing is gained and the box goes back.
  if (Overlap(dialogBg->worldRect(), hole)) dialogBg->SetAnchoredPosition(at);
}

void GuideConfig::Focus() {
  FocusTarget(*guide, index, target, std::nullopt);
}

void GuideConfig::Refocus() {
  // Before Bind there is no mask to focus.
  if (guide != nullptr) Focus();
}

void GuideConfig::FocusAt(platform::Vec2 anchoredPosition) {
  FocusTarget(*guide, index, target, anchoredPosition);
}

void GuideConfig::FocusLater(int report) {
  // The target, the mask and the step number are captured now, because index and target may have
  // moved on when the delay ends. The callback doesn't hold this: it works on owner, after
  // checking that the mask is alive and still the current one.
  const TargetRef later(target);
  const platform::NodeWeak mask = maskObject != nullptr ? maskObject->weak_from_this() : platform::NodeWeak();
  Guide* owner = guide;
  const int step = index;
  RunAfter(kLaterSeconds, [later, mask, owner, step, report] {
    platform::NodePtr alive = mask.lock();
    if (!alive || alive->isDestroyed() || Guide::Instance != owner) return;  // The mask went with its scene.
    FocusTarget(*owner, step, later.Alive(), std::nullopt);
    // Sent even if the widget was gone by then, but not if the mask was.
    if (report > 0) ReportStepOnce(step, report);
  });
}

void GuideConfig::Step() {
  // The counter moves even when nothing is shown. From the initial -1 the first call gives 0,
  // which is below the first step, and the second call shows step 1.
  ++index;
  if (dialogBg != nullptr) {
    // Earlier steps or the overlap check may have moved the box, so each step starts from its
    // usual place.
    dialogBg->SetAnchoredPosition(kDialogPosition);
    dialogBg->SetActive(false);
  }
  if (index < kFirstStep || index > kLastStep || guide == nullptr) return;
  // Set after the range check, so a call that only reaches 0 doesn't count as a shown step.
  hasShownStep_ = true;
  switch (index) {
    case 1:
      Focus();
      break;
    case 2:
    case 3:
      // Only the drawing of the frame is switched off; FocusOn still takes the hole's size from
      // it.
      ShowFrame(false);
      Focus();
      break;
    case 4:
      ShowFrame(true);
      Focus();
      break;
    case 5:
      ShowFrame(true);
      ShowText(10112);
      FocusLater();
      MarkStep(5);
      break;
    case 6:
      FocusLater();
      ReportStepOnce(index, 1);
      break;
    case 7:
      ShowText(10113);
      // Set before FocusAt, because the overlap check inside it starts from this place and may
      // mirror it.
      if (dialogBg != nullptr) dialogBg->SetAnchoredPosition(kDialogOffTheOutfitPosition);
      FocusAt(kBesideCharacter);
      ReportStepOnce(index, 2);
      break;
    case 8:
      FocusLater();
      ReportStepOnce(index, 3);
      break;
    case 9:
      FocusLater();
      ReportStepOnce(index, 4);
      break;
    case 10:
      ShowText(10114);
      if (dialogBg != nullptr) dialogBg->SetAnchoredPosition(kDialogOffTheOutfitPosition);
      FocusAt(kBesideCharacter);
      ReportStepOnce(index, 5);
      break;
    case 11:
      FocusLater();
      ReportStepOnce(index, 6);
      break;
    case 12:
      FocusLater();
      ReportStepOnce(index, 7);
      break;
    case 13:
      FocusLater();
      ReportStepOnce(index, 8);
      break;
    case 14:
      ShowText(10115);
      FocusLater();
      ReportStepOnce(index, 9);
      break;
    case 15: {
      ShowText(10122);
      // The hole circles chapter 2 on the map; taps still go to the target.
      std::optional<platform::Vec2> dot = Level2DotPosition();
      if (!dot && target != nullptr) {
        platform::Log("guide: step 15: no " + std::string(PanelName(PanelId::LevelSelectPanel)) + "/" +
                      kLevel2DotPath + "; circling the target instead");
      }
      // With a dot the hole goes to the map; without one the empty value makes this a plain focus
      // on the target.
      FocusTarget(*guide, index, target, std::nullopt, dot);
      // Has to follow the focus, which clears this flag. The target lies apart from the circled
      // dot, so taps on it need the exception.
      if (dot && target != nullptr) guide->PassOnTarget();
      MarkStep(15);
      break;
    }
    case 16:
      Focus();
      // Report numbers jump from 9 at step 14 to 12 here, since 10 and 11 are sent from
      // GuideEntry.
      ReportStepOnce(index, 12);
      break;
    case 17:
      Focus();
      ReportStepOnce(index, 13);
      break;
    case 18:
      if (dialogBg != nullptr) dialogBg->SetActive(false);
      ShowFrame(true);
      Focus();
      break;
    case 19:
      ShowFrame(true);
      ShowText(10125);
      Focus();
      MarkStep(19);
      break;
    case 20:
      if (dialogBg != nullptr) dialogBg->SetAnchoredPosition(kDialogAboveLabelsPosition);
      ShowText(10126);
      Focus();
      ReportStepOnce(index, 14);
      break;
    case 21:
      FocusLater();
      ReportStepOnce(index, 15);
      break;
    case 22:
      // The report goes along with the delayed focus, not at once as in the steps before.
      FocusLater(16);
      break;
    default:
      break;
  }
}

}  // namespace atelier
