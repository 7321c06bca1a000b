/*
 * Moves the tutorial along as the player uses the dress panel. The hooks set at the end call one
 * shared DressPanelTargets, which compares the running step with the tables below, finds the image
 * at the listed position and passes it to the driver. A tap at a step that has no entry does
 * nothing. The driver's functions may be left empty, in which case the matching action is skipped.
 */
#include "tutorial/dress_panel_targets.h"

#include <memory>
#include <string>
#include <utility>

#include "data/common_data.h"
#include "data/game_data.h"
#include "data/prefs_store.h"
#include "dress/dress_guide_hooks.h"
#include "dress/dress_panel.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace atelier {
namespace {

constexpr const char* kBarContent = "UI/Scroll/Horizontal/Viewport/mask/Content";
constexpr const char* kItemColumns = "UI/Scroll/Vertical";
constexpr const char* kSecondColumns = "UI/Scroll/Vertical2";
// Step 10 (the first level handed in) is reported once per install.
constexpr const char* kGuideStep10Key = "_guideStep10";

// Tutorial points of a category tap: at `step`, point at cell `cell` of item column `column`
// (or, for a second-level column, at its slot button `cell`).
struct MenuGuidePoint {
  int step;
  bool secondLevelColumn;
  std::size_t column;
  std::size_t cell;
};
// Positions count from zero. At step 5 a category tap points at the first cell of item column 9;
// at step 11 it points at the second slot button of second-level column 1.
constexpr MenuGuidePoint kMenuGuidePoints[] = {
    {5, false, 9, 0},
    {8, false, 11, 0},
    {11, true, 1, 1},
    {21, false, 9, 1},
};
constexpr MenuGuidePoint kSlotGuidePoint{12, false, 13, 0};
// Background taps: at `step`, point at category button `button`.
struct BackgroundGuidePoint {
  int step;
  std::size_t button;
};
// At step 7 the target is category button 7, at step 10 it is button 8, both counted from zero.
constexpr BackgroundGuidePoint kBackgroundGuidePoints[] = {{7, 7}, {10, 8}};

// Child `index` of `parent` (and the node at `below` under it); null after a log line.
platform::Node* ChildAt(platform::Node* parent, std::size_t index, const char* below = nullptr) {
  // A null parent is accepted, so a failed FindNode or an earlier ChildAt can be passed straight
  // in and ends as a logged null.
  if (parent == nullptr || index >= parent->childCount()) {
    platform::Log("DressPanel: no tutorial target " + std::to_string(index) + " under " +
                  (parent ? parent->Path() : std::string("(missing)")));
    return nullptr;
  }
  platform::Node* node = parent->child(index);
  if (below == nullptr) return node;
  platform::Node* inner = node->Find(below);
  if (inner == nullptr) platform::Log("DressPanel: no tutorial target under " + node->Path() + "/" + below);
  return inner;
}

// Null both when the child is missing and when it has no image. Callers hand the result on
// unchecked, so the driver's targetAndStep can receive null.
platform::Image* ChildImage(platform::Node* parent, std::size_t index) {
  platform::Node* node = ChildAt(parent, index);
  return node ? node->GetComponent<platform::Image>() : nullptr;
}

class DressPanelTargets {
 public:
  explicit DressPanelTargets(DressGuideDriver driver) : driver_(std::move(driver)) {}

  void PanelBuilt(DressPanel& panel) const {
    GameData& game = CommonData::Instance().GameData();
    if (!game.IsGuide()) return;
    // The tutorial has to exist before its index is set and a target given. Part 1 then starts
    // from index 4 at the third category button, part 2 from index 18 at the tip button.
    if (driver_.showOrCreate) driver_.showOrCreate();
    if (game.IsGuidePart1()) {
      SetIndex(4);
      TargetAndStep(ChildImage(panel.FindNode(kBarContent), 2));
    } else if (game.IsGuidePart2()) {
      SetIndex(18);
      TargetAndStep(panel.FindWidget<platform::Image>("UI/Scroll/TipButton"));
    }
  }

  void MenuItemTapped(DressPanel& panel) const {
    // Read once before the loop: TargetAndStep advances the tutorial, and reading the step again
    // inside the loop could let one tap match a second entry.
    const std::optional<int> step = RunningStep();
    if (!step) return;
    for (const MenuGuidePoint& point : kMenuGuidePoints) {
      if (point.step != *step) continue;
      if (point.secondLevelColumn) {
        // The two kinds of column keep their cells under differently named paths:
        // "Viewport/Content" here, "Viewport/Mask/Content" for item columns.
        platform::Node* column = ChildAt(panel.FindNode(kSecondColumns), point.column, "Viewport/Content");
        TargetAndStep(ChildImage(column, point.cell));
      } else {
        platform::Node* column = ChildAt(panel.FindNode(kItemColumns), point.column, "Viewport/Mask/Content");
        TargetAndStep(ChildImage(column, point.cell));
      }
    }
  }

  // Acts at step 12 alone, pointing at the first cell of item column 13, whichever slot was
  // tapped.
  void SlotTapped(DressPanel& panel) const {
    const std::optional<int> step = RunningStep();
    if (!step || *step != kSlotGuidePoint.step) return;
    platform::Node* column =
        ChildAt(panel.FindNode(kItemColumns), kSlotGuidePoint.column, "Viewport/Mask/Content");
    TargetAndStep(ChildImage(column, kSlotGuidePoint.cell));
  }

  void BackgroundTapped(DressPanel& panel) const {
    const std::optional<int> step = RunningStep();
    if (!step) return;
    for (const BackgroundGuidePoint& point : kBackgroundGuidePoints) {
      if (point.step == *step) TargetAndStep(ChildImage(panel.FindNode(kBarContent), point.button));
    }
  }

  // Hides the tutorial at each hand-in while the guide is active, but reports step 10 just once.
  // The stored flag means "still to report": a missing key reads as true, and the first hand-in
  // sets it to false.
  void LevelHandedIn() const {
    if (!CommonData::Instance().GameData().IsGuide()) return;
    if (driver_.hide) driver_.hide();
    PrefsStore& store = PrefsStore::Instance();
    if (store.GetBool(kGuideStep10Key, true)) {
      if (driver_.report) driver_.report(10);
      store.SetBool(kGuideStep10Key, false);
    }
  }

 private:
  // Gives nothing when the driver has no runningStep function, which turns the tap handlers into
  // no-ops.
  std::optional<int> RunningStep() const {
    return driver_.runningStep ? driver_.runningStep() : std::nullopt;
  }
  void SetIndex(int index) const {
    if (driver_.setIndex) driver_.setIndex(index);
  }
  void TargetAndStep(platform::Image* target) const {
    if (driver_.targetAndStep) driver_.targetAndStep(target);
  }

  DressGuideDriver driver_;
};

}  // namespace

void InstallDressPanelTargets(DressGuideDriver driver) {
  // Each hook holds a share of this object, so it and the driver inside it live as long as one of
  // the hooks does. Installing again replaces all five hooks together.
  auto targets = std::make_shared<const DressPanelTargets>(std::move(driver));
  DressGuideHooks& hooks = DressGuideHooks::Installed();
  hooks.panelBuilt = [targets](DressPanel& panel) { targets->PanelBuilt(panel); };
  // The tapped item's number is dropped here, as the slot type is below: the running step alone
  // decides the target.
  hooks.menuItemTapped = [targets](DressPanel& panel, int) { targets->MenuItemTapped(panel); };
  hooks.slotTapped = [targets](DressPanel& panel, BigEquipType) { targets->SlotTapped(panel); };
  hooks.backgroundTapped = [targets](DressPanel& panel) { targets->BackgroundTapped(panel); };
  hooks.levelHandedIn = [targets] { targets->LevelHandedIn(); };
}

}  // namespace atelier
