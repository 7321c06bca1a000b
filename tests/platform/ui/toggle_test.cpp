/*
 * Checks toggles alone and in a group, driven both by taps and from code. The fixture builds three
 * tabs whose toggles find their check image and their group by relative paths, and a listener on
 * each writes its changes to a shared log. Tests compare the on states with that log, so both the
 * outcome and the order of notifications are covered.
 */
#include "platform/ui/toggle.h"

#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/widget_fixture.h"

namespace platform {
namespace {

// Three tabs side by side under "Tabs" (which holds the group); each has a "Check" image.
class ToggleTest : public testsupport::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    tabs = AddNode("Tabs", {0, 0, 600, 100});
    group = tabs->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      Node* tab = AddNode("Tab" + std::to_string(i), {i * 200.0f, 0, 200, 100}, tabs);
      tab->AddComponent<Image>();
      Node* check = AddNode("Check", {0, 0, 50, 50}, tab);
      checks.push_back(check->AddComponent<Image>());
      Toggle* toggle = tab->AddComponent<Toggle>();
      // The first tab starts on, set silently and before the listener exists, so the log is empty
      // when a test begins.
      toggle->SetIsOnWithoutNotify(i == 0);
      toggle->SetGraphicPath("Check");
      // The path leads from the tab to its parent, where the group was added before the loop.
      toggle->SetGroupPath("..");
      // Tab number times ten plus the new state: 0 is tab 0 going off, 21 is tab 2 going on.
      toggle->onValueChanged.AddListener([this, i](bool on) { log.push_back(i * 10 + (on ? 1 : 0)); });
      toggles.push_back(toggle);
    }
  }
  std::vector<bool> States() const {
    std::vector<bool> states;
    for (auto* t : toggles) states.push_back(t->isOn());
    return states;
  }
  // Tabs are 200 wide and 100 high, so tab 2 has its centre at (500, 50).
  static Vec2 Centre(int i) { return {i * 200.0f + 100, 50}; }

  Node* tabs = nullptr;
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<Image*> checks;
  std::vector<int> log;
};

TEST_F(ToggleTest, GroupKeepsExactlyOneOnFromTheFirstTap) {
  // No frame has run yet: the group still knows all its toggles.
  Tap(Centre(2));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(log, (std::vector<int>{0, 21}));  // Tab 0 off, then tab 2 on.
  Tap(Centre(1));
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
}

TEST_F(ToggleTest, TheToggleThatIsOnStaysOnUnlessSwitchingOffIsAllowed) {
  Tap(Centre(0));
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  // A refused tap must not notify either.
  EXPECT_TRUE(log.empty());
  group->SetAllowSwitchOff(true);
  Tap(Centre(0));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
}

TEST_F(ToggleTest, CheckMarkShowsOnlyWhileOn) {
  // One frame lets the starting states reach the images; after SetIsOn the images are expected to
  // follow without another frame.
  Frame();
  EXPECT_TRUE(checks[0]->enabled());
  EXPECT_FALSE(checks[1]->enabled());
  toggles[1]->SetIsOn(true);
  EXPECT_FALSE(checks[0]->enabled());
  EXPECT_TRUE(checks[1]->enabled());
}

TEST_F(ToggleTest, WithoutGroupATapFlipsAndCodeCanSetSilently) {
  NodePtr lone = Node::Create("Lone");
  Scene::Get().root()->AddChild(lone);
  lone->SetAnchors({0, 0}, {0, 0});
  lone->SetPivot({0, 0});
  // Clear of the three tabs, which end at x = 600. No size is set, so the taps rely on the default
  // size covering (750, 50).
  lone->SetAnchoredPosition({700, 0});
  lone->AddComponent<Image>();
  auto* toggle = lone->AddComponent<Toggle>();
  int calls = 0;
  toggle->onValueChanged.AddListener([&](bool) { ++calls; });
  Tap({750, 50});
  // A new toggle starts on, which is why the first tap switches it off.
  EXPECT_FALSE(toggle->isOn());
  Tap({750, 50});
  EXPECT_TRUE(toggle->isOn());
  toggle->SetIsOnWithoutNotify(false);
  // Two taps, two calls; the silent set adds none.
  EXPECT_EQ(calls, 2);
  toggle->SetInteractable(false);
  Tap({750, 50});
  EXPECT_FALSE(toggle->isOn());
}

}  // namespace
}  // namespace platform
