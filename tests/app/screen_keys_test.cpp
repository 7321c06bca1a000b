// Escape and the first focus on the screens and windows that open on their own, as the game wires
// them: a table of what each answers. The playthroughs keyboard_only.txt, keyboard_tutorial.txt
// and escape_everywhere.txt play the rest in the running game.
#include <gtest/gtest.h>

#include <string>

#include "app/game_panels.h"
#include "core/panel_controller.h"
#include "core/panel_id.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "platform/input/input_event.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus_navigator.h"
#include "story/home_panel.h"
#include "support/game_screen_test.h"

namespace atelier {
namespace {

class ScreenKeysTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    RegisterGamePanels();
    WireHome();
    // The reference screen the layouts are drawn for, so every widget lies on screen.
    platform::Scene::Get().SetScreen(1920, 1080, 96);
    RunFrame();
    // The login gift is claimed: home does not open its window by itself.
    CommonData::Instance().GameData().SetTheNextLogin(true);
  }
  static void Key(platform::Key key) {
    platform::EventSystem::Get().Dispatch(platform::KeyDown{key});
    RunSeconds(0.3);  // The press effect, then the action.
  }
};

TEST_F(ScreenKeysTest, EscapeDoesWhatEachScreensBackOrCloseButtonDoes) {
  struct Case {
    PanelId screen;
    const char* thenOpen;  // What is open after Escape ("" for nothing new).
    bool stillOpen;        // Whether the screen itself stays.
  };
  const Case cases[] = {
      {PanelId::HomePanel, "QuitPanel", true}, {PanelId::QuitPanel, "", false},
      {PanelId::SettingsPanel, "", false},     {PanelId::CreditsPanel, "", false},
      {PanelId::GetCoinPanel, "", false},      {PanelId::NextLoginPanel, "", false},
  };
  for (const Case& c : cases) {
    const std::string name(PanelName(c.screen));
    SCOPED_TRACE(name);
    ASSERT_NE(PanelController::Instance().Open(c.screen), nullptr);
    RunSeconds(0.5);
    platform::FocusNavigator& navigator = platform::FocusNavigator::Get();
    // The ring's first place is a widget of this screen.
    Key(platform::Key::Tab);
    ASSERT_TRUE(navigator.ringShown());
    EXPECT_TRUE(navigator.focused()->IsChildOf(PanelController::Instance().Find(name)->panelTransform))
        << navigator.focused()->Path();
    Key(platform::Key::Escape);
    RunSeconds(0.5);
    EXPECT_EQ(IsOpen(name), c.stillOpen);
    if (*c.thenOpen != '\0') EXPECT_TRUE(IsOpen(c.thenOpen));
    // Whatever is left goes, for the next row.
    for (const char* left : {"QuitPanel", "HomePanel", "NextLoginPanel", name.c_str()})
      PanelController::Instance().Close(left);
    RunSeconds(0.5);
  }
}

}  // namespace
}  // namespace atelier
