/*
 * Drives the focus ring with simulated keys, pad buttons and taps, then checks where it lands and
 * which buttons get pressed. The fixture lays out a five-button screen whose listeners count
 * presses by name; tests read back the ring's candidates, the widget under a shown ring and those
 * counts. They expect the ring to be hidden at the start, and a key sent while it is hidden only
 * shows it, so several tests spend one key before the one they mean to check.
 */
#include "platform/ui/focus_navigator.h"

#include <map>
#include <string>
#include <vector>

#include "platform/input/gamepad.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/focus_scope.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/widget_fixture.h"

namespace platform {
namespace {

// A screen of buttons as a panel would lay them out, each counting its presses.
class FocusNavigatorTest : public testsupport::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    screen = AddScope("Screen");
    // Reading order: Back at the top left, then a two-by-two grid.
    AddButton("Back", {20, 640, 100, 60}, screen);
    // The centre (500, 450) is 140 across and 90 up from the screen's middle (640, 360), closer
    // than C, B or D. A hidden ring therefore first shows on A, which many expectations depend on.
    AddButton("A", {400, 400, 200, 100}, screen);
    AddButton("B", {700, 410, 200, 100}, screen);
    AddButton("C", {400, 200, 200, 100}, screen);
    AddButton("D", {700, 200, 200, 100}, screen);
  }

  Node* AddScope(const std::string& name) {
    Node* scope = AddNode(name, {0, 0, 1280, 720});
    scope->AddComponent<CanvasGroup>();
    scope->AddComponent<FocusScope>();
    return scope;
  }
  Node* AddButton(const std::string& name, Rect rect, Node* parent) {
    Node* node = AddNode(name, rect, parent);
    node->AddComponent<Image>();
    // The name is copied because the listener outlives this call; the count goes to the fixture's
    // map through this.
    node->AddComponent<Button>()->onClick.AddListener([this, name] { ++presses[name]; });
    return node;
  }
  // A window over the screen: a full-screen dimmer that catches the pointer, and its buttons.
  Node* OpenWindow() {
    Node* window = AddScope("Window");
    window->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    AddButton("Ok", {500, 300, 120, 60}, window);
    Node* close = AddButton("CloseButton", {700, 300, 120, 60}, window);
    close->GetComponent<Button>()->onClick.AddListener([window] { window->SetActive(false); });
    return window;
  }

  // Gives an empty string for a hidden ring as well as for no focused widget. The navigator can
  // still remember a widget while the ring is hidden, as the tap test shows.
  static std::string Focused() {
    Node* n = FocusNavigator::Get().ringShown() ? FocusNavigator::Get().focused() : nullptr;
    return n ? n->name() : "";
  }
  static std::vector<std::string> Names(const std::vector<Node*>& nodes) {
    std::vector<std::string> names;
    for (Node* n : nodes) names.push_back(n->name());
    return names;
  }
  // Also shows the ring, so the next key moves or presses instead of only revealing it. The name
  // must exist under the parent: the result of Find goes on unchecked.
  static void Focus(Node* parent, const std::string& name) {
    FocusNavigator::Get().Focus(parent->Find(name));
  }

  Node* screen = nullptr;
  // Keyed by button name; a name appears with its first press. Some tests compare the whole map,
  // and looking up with [] would add a zero entry and spoil that, so absence is checked with
  // count().
  std::map<std::string, int> presses;
};

TEST_F(FocusNavigatorTest, TabVisitsTheWidgetsInReadingOrderAndWraps) {
  EXPECT_EQ(Names(FocusNavigator::Get().Candidates()),
            (std::vector<std::string>{"Back", "A", "B", "C", "D"}));
  Key("Tab");
  EXPECT_EQ(Focused(), "A") << "the first key shows the ring nearest the middle without moving it";
  std::vector<std::string> visited;
  for (int i = 0; i < 5; ++i) {
    Key("Tab");
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"B", "C", "D", "Back", "A"}));
  Send(KeyDown{Key::Tab, false, true});
  EXPECT_EQ(Focused(), "Back");
}

TEST_F(FocusNavigatorTest, ArrowsMoveToTheNeighbourInThatDirection) {
  struct Case {
    const char* from;
    const char* key;
    const char* to;  // The same as `from`: nothing lies that way.
  };
  // Back, centred at (70, 670), is both above and left of A at (500, 450), so it answers Up and
  // Left from there. B sits 10 higher than A, yet Up from A passes it by: so small an offset
  // counts as the same row.
  const Case cases[] = {
      {"A", "Right", "B"},   {"B", "Left", "A"},  {"A", "Down", "C"},  {"C", "Up", "A"},
      {"D", "Up", "B"},      {"C", "Right", "D"}, {"A", "Up", "Back"}, {"Back", "Down", "A"},
      {"A", "Left", "Back"}, {"D", "Down", "D"},
  };
  for (const Case& c : cases) {
    Focus(screen, c.from);
    Key(c.key);
    EXPECT_EQ(Focused(), c.to) << c.from << " + " << c.key;
  }
}

TEST_F(FocusNavigatorTest, ReturnAndSpacePressTheFocusedWidgetOnceTheRingShows) {
  Key("Return");
  EXPECT_EQ(Focused(), "A");
  EXPECT_TRUE(presses.empty()) << "a hidden ring's first key only shows it";
  Key("Return");
  Key("Right");
  Key("Space");
  EXPECT_EQ(presses, (std::map<std::string, int>{{"A", 1}, {"B", 1}}));
  // A pointer press hides the ring; the next key shows it again where it was.
  Tap({10, 10});
  EXPECT_EQ(Focused(), "");
  Key("Return");
  EXPECT_EQ(Focused(), "B");
  EXPECT_EQ(presses["B"], 1);
}

TEST_F(FocusNavigatorTest, AWindowTakesTheRingAndEscapeClosesItThenTheRingComesBack) {
  Focus(screen, "D");
  OpenWindow();
  EXPECT_EQ(Names(FocusNavigator::Get().Candidates()), (std::vector<std::string>{"Ok", "CloseButton"}));
  Key("Tab");
  // Ok comes first in reading order and is also nearer the middle than CloseButton, 80 across
  // against 120.
  EXPECT_EQ(Focused(), "Ok");
  Key("Escape");
  EXPECT_EQ(Names(FocusNavigator::Get().Candidates()),
            (std::vector<std::string>{"Back", "A", "B", "C", "D"}));
  Key("Tab");
  EXPECT_EQ(Focused(), "D") << "back on the screen, where the ring was before the window";
  // The screen's own way back: its back button.
  Key("Escape");
  EXPECT_EQ(presses["Back"], 1);
  EXPECT_EQ(presses["CloseButton"], 1);
}

TEST_F(FocusNavigatorTest, ADeclaredBackActionComesBeforeTheBackButton) {
  int asked = 0;
  KeyUse answer = KeyUse::Used;
  // Takes answer by reference, so changing it below changes what this same action returns on the
  // next Escape.
  screen->GetComponent<FocusScope>()->backAction = [&] {
    ++asked;
    return answer;
  };
  Key("Escape");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(presses.count("Back"), 0u);
  // An action that leaves the key (nothing of its own open) lets the back button have it.
  answer = KeyUse::Ignored;
  Key("Escape");
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(presses["Back"], 1);
}

TEST_F(FocusNavigatorTest, HiddenCoveredAndDisabledWidgetsAreNotVisited) {
  // Each change takes out one button: B is disabled, C is fully transparent, and D lies under
  // Cover, which reaches 10 units past it on all sides without touching B or C.
  screen->Find("B")->GetComponent<Button>()->SetInteractable(false);
  screen->Find("C")->GetComponent<Image>()->SetColor({1, 1, 1, 0});
  // Something drawn over D that catches the pointer.
  AddNode("Cover", {690, 190, 220, 120}, screen)->AddComponent<Image>();
  EXPECT_EQ(Names(FocusNavigator::Get().Candidates()), (std::vector<std::string>{"Back", "A"}));
}

// The selection's own keys come first: a handler that uses a key keeps it from the ring.
struct ArrowKeeper : Component, ISelectHandler, IKeyboardHandler {
  int used = 0;
  // Keeps and counts Left and Right; other keys come back as Ignored, which lets the ring have
  // them.
  KeyUse OnKeyDown(const KeyDown& e) override {
    if (e.key != Key::Left && e.key != Key::Right) return KeyUse::Ignored;
    ++used;
    return KeyUse::Used;
  }
};

TEST_F(FocusNavigatorTest, KeysTheSelectionUsesNeverReachTheRing) {
  auto* keeper = screen->AddComponent<ArrowKeeper>();
  EventSystem::Get().SetSelected(screen);
  Focus(screen, "A");
  Key("Right");
  EXPECT_EQ(Focused(), "A");
  EXPECT_EQ(keeper->used, 1);
  Key("Down");
  EXPECT_EQ(Focused(), "C") << "keys the selection leaves alone still move the ring";
}

TEST_F(FocusNavigatorTest, TheTutorialMaskConfinesTheRingAndThePressToItsWidget) {
  Node* mask = AddNode("Mask", {0, 0, 1280, 720});
  // The limit lasts while the mask is active: no call lifts it at the end of this test, hiding the
  // mask is enough.
  FocusNavigator::Get().ConfineTo(mask, screen->Find("C"));
  EXPECT_EQ(Names(FocusNavigator::Get().Candidates()), (std::vector<std::string>{"C"}));
  Key("Tab");
  Key("Tab");
  Key("Right");
  EXPECT_EQ(Focused(), "C");
  Key("Escape");
  EXPECT_EQ(presses.count("Back"), 0u) << "no way back but the highlighted widget";
  Key("Return");
  EXPECT_EQ(presses, (std::map<std::string, int>{{"C", 1}}));
  // A window drawn over the mask (the opening's skip button is) stays the player's.
  Node* over = AddScope("Over");
  AddButton("Skip", {1000, 600, 150, 60}, over);
  EXPECT_EQ(Names(FocusNavigator::Get().Candidates()), (std::vector<std::string>{"Skip"}));
  over->SetActive(false);
  // The mask gone (hidden between screens), everything is the player's again.
  mask->SetActive(false);
  EXPECT_EQ(FocusNavigator::Get().Candidates().size(), 5u);
}

TEST_F(FocusNavigatorTest, APadButtonIsTheKeyItStandsFor) {
  Send(PadButtonDown{0, PadButton::DpadRight});
  EXPECT_EQ(Focused(), "A");
  Send(PadButtonDown{0, PadButton::DpadRight});
  EXPECT_EQ(Focused(), "B");
  Send(PadButtonDown{0, PadButton::A});
  EXPECT_EQ(presses["B"], 1);
  // The shoulder steps through the reading order as Tab does, so from B it reaches C, which lies
  // to the left and below.
  Send(PadButtonDown{0, PadButton::RightShoulder});
  EXPECT_EQ(Focused(), "C");
  Send(PadButtonDown{0, PadButton::B});
  EXPECT_EQ(presses["Back"], 1);

  struct Case {
    PadButton button;
    // Needs platform:: because inside the fixture plain Key names the inherited method.
    // Key::Return below still finds the type, since lookup before :: ignores functions. An empty
    // value means the button stands for no key.
    std::optional<platform::Key> key;
    bool shift;
  };
  const Case cases[] = {{PadButton::A, Key::Return, false},        {PadButton::B, Key::Escape, false},
                        {PadButton::Start, Key::Return, false},    {PadButton::Back, Key::Escape, false},
                        {PadButton::DpadUp, Key::Up, false},       {PadButton::DpadLeft, Key::Left, false},
                        {PadButton::LeftShoulder, Key::Tab, true}, {PadButton::X, std::nullopt, false}};
  for (const Case& c : cases) {
    const auto key = KeyForPadButton(c.button);
    EXPECT_EQ(key.has_value(), c.key.has_value()) << PadButtonName(c.button);
    if (key && c.key) EXPECT_EQ(key->key, *c.key) << PadButtonName(c.button);
    if (key) EXPECT_EQ(key->shift, c.shift) << PadButtonName(c.button);
    EXPECT_EQ(PadButtonFromName(PadButtonName(c.button)), c.button);
  }
  EXPECT_EQ(PadButtonFromName("dpadup"), PadButton::DpadUp);
  EXPECT_FALSE(PadButtonFromName("Z").has_value());
}

TEST_F(FocusNavigatorTest, TheRingScrollsAListOnAtItsEdgeAndLeavesItAtItsEnd) {
  // A column of six cells, three in view.
  Node* list = AddNode("List", {1000, 100, 200, 300}, screen);
  auto* scroll = list->AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Node* viewport = AddNode("Viewport", {0, 0, 200, 300}, list);
  viewport->AddComponent<RectMask>();
  viewport->AddComponent<Image>()->SetColor({1, 1, 1, 0.01f});
  // Content is 600 high in a viewport of 300, so at -300 its top edge meets the viewport's top,
  // matching the vertical position of 1 set below.
  Node* content = AddNode("Content", {0, -300, 200, 600}, viewport);
  for (int i = 0; i < 6; ++i)
    AddButton("Cell" + std::to_string(i), {0, 500.0f - 100.0f * i, 200, 100}, content);
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->SetVerticalNormalizedPosition(1);
  Frame();

  Focus(content, "Cell0");
  std::vector<std::string> visited;
  // Cell0 to Cell2 start in view; each later cell needs the list to move on by 100 of its 300
  // units of travel. The sixth Down finds nothing below Cell5 and stays.
  for (int i = 0; i < 6; ++i) {
    Key("Down");
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"Cell1", "Cell2", "Cell3", "Cell4", "Cell5", "Cell5"}));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 0.01f) << "scrolled to the end";
  Key("Up");
  EXPECT_EQ(Focused(), "Cell4");
}

TEST_F(FocusNavigatorTest, TheRingIsDrawnOverTheFocusedWidgetOnlyWhileShown) {
  DrawList list;
  FocusNavigator::Get().AppendRing(list, 720);
  EXPECT_TRUE(list.vertices().empty());
  Key("Tab");
  FocusNavigator::Get().AppendRing(list, 720);
  // Stops here if nothing was drawn, since the bounds below would keep their starting values of
  // 1e9 and mean nothing.
  ASSERT_FALSE(list.vertices().empty());
  // Around A (400..600 x, 400..500 y up = 220..320 y down), just outside it.
  float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
  for (const DrawVertex& v : list.vertices()) {
    xMin = std::min(xMin, v.x);
    xMax = std::max(xMax, v.x);
    yMin = std::min(yMin, v.y);
    yMax = std::max(yMax, v.y);
  }
  EXPECT_LT(xMin, 400);
  EXPECT_GT(xMin, 385);
  EXPECT_GT(xMax, 600);
  EXPECT_LT(xMax, 615);
  EXPECT_LT(yMin, 220);
  EXPECT_GT(yMax, 320);
  // AppendRing adds to what the list already holds, so the old ring has to go or the last check
  // would see it.
  list.Clear();
  OpenWindow();
  FocusNavigator::Get().AppendRing(list, 720);
  EXPECT_TRUE(list.vertices().empty()) << "a window over the widget hides the ring";
}

}  // namespace
}  // namespace platform
