// Keyboard and gamepad navigation over whatever is on screen, knowing no game: a focus ring that
// Tab / Shift+Tab step through in reading order and the arrows (the d-pad) move in space, Return
// or Space (A) pressing the widget under it, Escape (B) going back. The key reaches the navigator
// only when no key handler of the selection used it (KeyUse), so a screen's own keys come first.
//
// The ring visits the widgets the pointer could press right now: buttons, toggles and input
// fields that are active, interactable and visible, whose centre a press would reach (nothing
// covers it: a window over a screen, the tutorial's mask, a list's mask), all in the front-most
// FocusScope that has any. A press is a pointer press and release at the widget's centre, so it
// meets exactly the rules a tap meets (press effects, the tutorial mask's hole). Going back runs
// the front-most scope's back action, else presses its close or back button.
//
// The ring shows from the first navigation key and hides at the next pointer press; while it is
// hidden the first key shows it (on the widget it was on, or was on last on this screen, else the
// one nearest to where it was, or to the middle of the screen) without moving or pressing. In a list that
// scrolls the way an arrow points, the ring keeps to the list: at the last widget in view the list scrolls on
// by one widget, and only at its end does the ring leave it.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

namespace platform {

class FocusScope;
class ScrollRect;

enum class NavCommand { Next, Previous, Up, Down, Left, Right, Press, Back };

// The command a key stands for (Tab, Shift+Tab, arrows, Return, Keypad Enter, Space, Escape);
// nullopt for other keys and for any key with ctrl held.
std::optional<NavCommand> NavCommandForKey(const KeyDown& key);

// The pointer id the navigator's presses use, so they never disturb a real pointer's press.
inline constexpr int kNavigatorPointerId = 29;

class FocusNavigator {
 public:
  static FocusNavigator& Get();

  // Runs a command; false when it found nothing to do (no widget, nothing in that direction, no
  // way back), so the caller may let the key go elsewhere.
  bool Run(NavCommand command);

  // The widget under the ring (null: none yet, or it is gone).
  Node* focused() const;
  bool ringShown() const { return ringShown_ && focused() != nullptr; }
  // Puts the ring on `widget` and shows it (tests and screens that pick a first widget).
  void Focus(Node* widget);
  // A pointer press: the ring hides until the next navigation key.
  void HideRing();

  // While `confiner` is active, of what lies below it only the widget of `target` (its own, or
  // the one it lies in) may take the ring or a press: the tutorial's mask and its highlighted
  // widget; a window drawn over the mask stays free. Escape goes back there only if that widget
  // is itself a back button. `pressPoint`, when it gives one, is where that widget is pressed
  // (the mask's hole, which may cover a part of it only); else its centre. A null target
  // confines to nothing; Unconfine() lifts it.
  void ConfineTo(Node* confiner, Node* target, std::function<std::optional<Vec2>()> pressPoint = {});
  void Unconfine();

  // The widgets the ring may visit now, in Tab order (reading order: rows top to bottom, each
  // left to right).
  std::vector<Node*> Candidates();

  // The ring's quads (device pixels, y down) when it is shown.
  void AppendRing(DrawList& list, int screenHeight) const;

  void Reset();  // Tests.

 private:
  FocusNavigator() = default;
  struct Gathered;
  Gathered Gather();
  bool Move(NavCommand command, const std::vector<Node*>& candidates, const FocusScope* scope);
  bool Press(Node* widget);
  Vec2 PressPoint(Node& widget) const;
  ScrollRect* ListAround(Node& widget, NavCommand command);
  bool ScrollTowards(ScrollRect& list, Node& widget, NavCommand command);
  bool Back(const Gathered& gathered);
  bool Confined() const;
  void SetFocused(Node* widget);

  NodeWeak focused_;
  std::optional<Vec2> lastCentre_;  // Where the ring last was, on the screen of lastScope_.
  NodeWeak lastScope_;
  std::vector<std::pair<NodeWeak, NodeWeak>> remembered_;  // Each screen's last widget.
  NodeWeak confiner_;
  NodeWeak confinedTarget_;
  std::function<std::optional<Vec2>()> pressPoint_;
  bool ringShown_ = false;
};

}  // namespace platform
