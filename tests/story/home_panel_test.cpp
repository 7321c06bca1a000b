#include "story/home_panel.h"

#include <gtest/gtest.h>

#include <any>

#include "base/event_center.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/game_data.h"
#include "data/game_enums.h"
#include "data/language_manager.h"
#include "data/prefs_store.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/home_role.h"
#include "support/game_screen_test.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunFrames;
using testsupport::RunSeconds;
using testsupport::StandInPanel;

class HomePanelTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    WireHome();
  }
  HomePanel* Open() {
    HomePanel* panel = PanelController::Instance().Open<HomePanel>();
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value and does not compile
    // in a function that returns the panel.
    EXPECT_NE(panel, nullptr);
    RunFrame();  // The character is drawn by a routine on the panel.
    return panel;
  }
  // The frame lets the closing finish before a test looks at the instance pointer or the listener
  // counts.
  void CloseHome() {
    PanelController::Instance().Close("HomePanel");
    RunFrame();
  }
  platform::Node* Find(HomePanel* panel, const char* path) { return panel->panelTransform->Find(path); }
  std::string TextAt(HomePanel* panel, const char* path) {
    return Find(panel, path)->GetComponent<platform::Text>()->text();
  }
  GameData& Data() { return CommonData::Instance().GameData(); }
};

TEST_F(HomePanelTest, ShowsTheMainCharacterCountersAndTheFullWidthBackground) {
  // A leftover id from some other character; opening the home screen must put 10000 in its place.
  CommonData::Instance().currentSaveID = 3;
  Data().SetCoinCount(765);
  HomePanel* panel = Open();
  EXPECT_EQ(HomePanel::Instance, panel);
  EXPECT_EQ(panel->panelTransform->parent()->name(), "Canvas");
  EXPECT_EQ(CommonData::Instance().currentSaveID, 10000);
  EXPECT_EQ(TextAt(panel, "Top/Coin/Text"), "765");
  EXPECT_EQ(TextAt(panel, "Top/Power/Text"), "20");
  EXPECT_EQ(TextAt(panel, "Menu/FreedomBtn/Text"), "Free Dress");
  ASSERT_NE(HomeRole::Instance, nullptr);
  EXPECT_EQ(HomeRole::Instance->node()->parent(), panel->RoleTransform);
  EXPECT_GT(HomeRole::Instance->node()->childCount(), 0u);
  for (const char* shown : {"Menu/DiaryButton", "Menu/openContactBtn", "Menu/Matrix"}) {
    EXPECT_TRUE(Find(panel, shown)->activeSelf()) << shown;
  }
  // Widened by 81 on the left, still anchored at the bottom.
  platform::Node* background = Find(panel, "BG");
  const platform::Rect parent = panel->panelTransform->rect();
  const platform::Rect own = background->rect();
  // Position plus rect.x is the background's left edge in the parent's space, wherever its pivot
  // is. Less the parent's own left edge, that gives how far it sticks out.
  EXPECT_NEAR(background->localPosition().x + own.x - parent.x, -81, 0.5f);
}

// A 4:3 window on a desktop (no tablet): the canvas matches the width, so it is taller than the
// 16:9 art, which must reach its top instead of leaving a band.
TEST_F(HomePanelTest, TheBackgroundReachesTheTopOfAScreenTallerThanTheArt) {
  platform::Node* canvasRoot = platform::Scene::Get().root()->Find("CanvasRoot");
  auto* scaler = canvasRoot->AddComponent<platform::CanvasScaler>();
  scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920, 1080});
  scaler->SetMatchWidthOrHeight(0);
  // Matching the width scales by 800 / 1920, so the 600 pixels of height become 1440 canvas units,
  // 360 more than the reference height of 1080.
  platform::Scene::Get().SetScreen(800, 600, 96);
  // Laid out before the panel opens, so that the background is fitted to the final canvas size.
  platform::Scene::Get().UpdateLayout();
  HomePanel* panel = Open();
  platform::Node* background = Find(panel, "BG");
  const platform::Rect parent = panel->panelTransform->rect();
  const platform::Rect own = background->rect();
  EXPECT_GT(parent.height, 1080 + 1);
  // The left side is the height of the background's top edge above the parent's bottom edge; the
  // two tops meet when it equals the parent's height.
  EXPECT_NEAR(background->localPosition().y + own.y - parent.y + own.height, parent.height, 0.5f);
}

TEST_F(HomePanelTest, CoinsAndTheClaimedGiftFollowTheBusUntilTheScreenGoes) {
  // The gift must be unclaimed for its button to show, and the launch flag must be off, or opening
  // the screen would also ask for the gift window.
  Data().SetTheNextLogin(false);
  CommonData::Instance().CurrentDayTheNextLogin = false;
  HomePanel* panel = Open();
  Data().SetCoinCount(1234);  // As the coin window over the home screen does.
  // No frame is run after the setter, so the label has to change within the setter's own call.
  EXPECT_EQ(TextAt(panel, "Top/Coin/Text"), "1234");
  EXPECT_TRUE(panel->TheNextLogin->activeSelf());
  Data().SetTheNextLogin(true);
  EXPECT_FALSE(panel->TheNextLogin->activeSelf());

  CloseHome();
  EXPECT_EQ(HomePanel::Instance, nullptr);
  // A listener left behind would be called by the next coin change and reach for a label that is
  // gone.
  EXPECT_EQ(EventCenter::ListenerCount(EventType::Coin), 0u);
  EXPECT_EQ(EventCenter::ListenerCount(EventType::NextLogin), 0u);
  Data().SetCoinCount(5);  // Nothing listens to a destroyed screen.

  // Claimed: hidden on every later visit.
  HomePanel* again = Open();
  EXPECT_FALSE(again->TheNextLogin->activeSelf());
}

TEST_F(HomePanelTest, TheGiftWindowOpensByItselfOncePerLaunch) {
  RegisterStandIn(PanelId::NextLoginPanel);
  ASSERT_TRUE(CommonData::Instance().CurrentDayTheNextLogin);
  HomePanel* panel = Open();
  EXPECT_EQ(StandInPanel::opened, std::vector<std::string>{"NextLoginPanel"});
  // Opening the window uses up the launch flag but does not claim the gift, so its button stays
  // visible.
  EXPECT_FALSE(CommonData::Instance().CurrentDayTheNextLogin);
  EXPECT_TRUE(panel->TheNextLogin->activeSelf());
  PanelController::Instance().Close("NextLoginPanel");
  CloseHome();
  // The second visit in the same launch finds the flag cleared, and the list keeps its single
  // entry.
  Open();
  EXPECT_EQ(StandInPanel::opened.size(), 1u);
}

TEST_F(HomePanelTest, TheGiftButtonOpensTheWindowAndTheButterflyFliesOnlyWhenRestarted) {
  // Turned off so that the one gift window recorded below can only come from the button.
  CommonData::Instance().CurrentDayTheNextLogin = false;
  RegisterStandIn(PanelId::NextLoginPanel);
  HomePanel* panel = Open();
  platform::Node* butterfly = Find(panel, "Menu/TheNextLogin/HuDie");
  const platform::Vec2 start = butterfly->worldPosition();
  RunSeconds(1);
  EXPECT_EQ(butterfly->worldPosition(), start);  // Built paused.

  // The flight is looked at twice: after 1.5 s it must have left the start, and after 3.1 s it
  // must be over, with the butterfly hidden and within one unit of the gift button on each axis.
  panel->ReStartHuDie();
  EXPECT_TRUE(butterfly->activeSelf());
  RunSeconds(1.5);
  EXPECT_NE(butterfly->worldPosition(), start);
  RunSeconds(1.6);
  EXPECT_FALSE(butterfly->activeSelf());
  const platform::Vec2 target = panel->TheNextLogin->worldPosition();
  EXPECT_NEAR(butterfly->worldPosition().x, target.x, 1);
  EXPECT_NEAR(butterfly->worldPosition().y, target.y, 1);

  // This second flight is cut short after one second. The press must hide the butterfly and also
  // put it back, so that a later flight does not begin in mid-air.
  panel->ReStartHuDie();
  RunSeconds(1);
  Press(panel->TheNextLogin);
  EXPECT_EQ(StandInPanel::opened, std::vector<std::string>{"NextLoginPanel"});
  EXPECT_FALSE(butterfly->activeSelf());
  EXPECT_EQ(butterfly->worldPosition(), start);  // Rewound.
  EXPECT_EQ(events_, std::vector<std::string>{"ButtonClick Click=LimitBonusButton"});
}

TEST_F(HomePanelTest, TogglingMusicTwiceRestoresTheSwitchAndBothImagesMatchIt) {
  HomePanel* panel = Open();
  auto* button = Find(panel, "Top/MusicBtn")->GetComponent<platform::Image>();
  auto* closed = Find(panel, "Top/MusicBtn/MusicCloseBtn")->GetComponent<platform::Image>();
  // The expected order {false, true} at the end holds only if the music starts switched on.
  ASSERT_TRUE(Data().MusicSwitch());
  EXPECT_EQ(closed->color().a, 0);
  std::vector<bool> seen;
  for (int press = 0; press < 2; ++press) {
    Press(Find(panel, "Top/MusicBtn"));
    const bool on = Data().MusicSwitch();
    seen.push_back(on);
    // The stored value is inverted: 0 is on and 1 is off. The default of -1 matches neither, so a
    // missing key fails the check.
    EXPECT_EQ(PrefsStore::Instance().GetInt("MusicSwitch", -1), on ? 0 : 1);
    // Both images stay white and only trade alpha, so exactly one of them is visible after each
    // press.
    EXPECT_EQ(button->color(), (platform::Color{1, 1, 1, on ? 1.0f : 0.0f}));
    EXPECT_EQ(closed->color(), (platform::Color{1, 1, 1, on ? 0.0f : 1.0f}));
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_EQ(events_,
            (std::vector<std::string>{"ButtonClick Click=MusicButton", "ButtonClick Click=MusicButton"}));
}

TEST_F(HomePanelTest, TheDiaryStaysLockedWithAToastUntilLevelTwoIsWon) {
  RegisterStandIn(PanelId::DiaryPanel);
  HomePanel* panel = Open();
  Press(Find(panel, "Menu/DiaryButton"));
  ToastTip* toast = PanelController::Instance().Get<ToastTip>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->message(), LanguageManager::Instance().Text(10251));
  // A locked press reports no click event, so the lock has to be tested before the click is
  // reported.
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(IsOpen("HomePanel"));

  // Set while the screen is already open: the lock must be looked up at each press and not
  // remembered from the opening.
  EventTempData::Instance().SetIsFirstSuccessLevel2(true);
  Press(Find(panel, "Menu/DiaryButton"));
  RunFrame();
  EXPECT_EQ(StandInPanel::opened, std::vector<std::string>{"DiaryPanel"});
  EXPECT_EQ(CommonData::Instance().dressType, DressType::Diary);
  EXPECT_FALSE(IsOpen("HomePanel"));
  EXPECT_EQ(events_, std::vector<std::string>{"ButtonClick Click=DiaryButton"});
}

TEST_F(HomePanelTest, TheEventsButtonTellsThePlayerNoEventIsRunning) {
  HomePanel* panel = Open();
  Press(Find(panel, "Menu/ActivityButton"));
  ToastTip* toast = PanelController::Instance().Get<ToastTip>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->message(), LanguageManager::Instance().Text(HomePanel::kNoEventTextId));
  // Without this check, an id that has no text could pass the comparison above with two empty
  // strings.
  EXPECT_FALSE(toast->message().empty());
  EXPECT_TRUE(IsOpen("HomePanel"));
  EXPECT_TRUE(events_.empty());
}

TEST_F(HomePanelTest, FreeDressingEditsTheMainCharacterAndLeavesTheHomeScreen) {
  RegisterStandIn(PanelId::DressPanel);
  // Starts in another mode, so that FreeDom below can only have been set by the press.
  CommonData::Instance().dressType = DressType::Level;
  HomePanel* panel = Open();
  Press(Find(panel, "Menu/FreedomBtn"));
  RunFrame();
  EXPECT_EQ(StandInPanel::opened, std::vector<std::string>{"DressPanel"});
  // ASSERT protects the two indexes below. any_cast throws unless the stored type matches exactly,
  // so the caller must pass a DressOpenType first and a plain int second.
  ASSERT_EQ(StandInPanel::lastParams.size(), 2u);
  EXPECT_EQ(std::any_cast<DressOpenType>(StandInPanel::lastParams[0]), DressOpenType::Edit);
  EXPECT_EQ(std::any_cast<int>(StandInPanel::lastParams[1]), 10000);
  EXPECT_EQ(CommonData::Instance().dressType, DressType::FreeDom);
  EXPECT_FALSE(IsOpen("HomePanel"));
  EXPECT_EQ(events_, std::vector<std::string>{"ButtonClick Click=FreedomButton"});
}

TEST_F(HomePanelTest, MenuEntriesWhoseScreensAreNotBuiltOnlyLogAndTheScreenStays) {
  testsupport::LogCapture log;
  HomePanel* panel = Open();
  // Neither target is registered yet, so both openings fail. The home screen may close only once
  // the next screen has opened, or the player would be left with nothing on screen.
  Press(Find(panel, "Menu/PlotBtn"));
  Press(Find(panel, "Top/Coin/Addbtn"));
  RunFrame();
  EXPECT_TRUE(IsOpen("HomePanel"));
  EXPECT_TRUE(log.Contains("panel: no panel type \"LevelSelectPanel\" registered"));
  EXPECT_TRUE(log.Contains("panel: no panel type \"GetCoinPanel\" registered"));

  // The same button on the same open panel works once its target is registered, so the failed
  // press must leave nothing blocked.
  RegisterStandIn(PanelId::LevelSelectPanel);
  Press(Find(panel, "Menu/PlotBtn"));
  RunFrame();
  EXPECT_EQ(StandInPanel::opened, std::vector<std::string>{"LevelSelectPanel"});
  EXPECT_FALSE(IsOpen("HomePanel"));
}

TEST_F(HomePanelTest, TheFreeDressRingTurnsOnAndOnPastAFullCircle) {
  HomePanel* panel = Open();
  platform::Node* ring = Find(panel, "Menu/FreedomBtn/circle");
  const float start = ring->localRotation();
  RunSeconds(1.5);
  // The ring turns 120 degrees a second: 180 after 1.5 s and 540 after 4.5 s. The angle must keep
  // growing and not wrap at 360; the margin of 4 degrees allows for frame steps.
  EXPECT_NEAR(ring->localRotation() - start, 180, 4);
  RunSeconds(3);
  EXPECT_NEAR(ring->localRotation() - start, 540, 4);
}

}  // namespace
}  // namespace atelier
