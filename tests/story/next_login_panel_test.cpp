/*
 * Runs the login gift window against a clock the test controls, from countdown to claim to the
 * reward window. The stored "NextLoginTime" and the clock decide whether the window counts down or
 * offers the claim, while scheduler time only decides when the text is refreshed. A test that
 * needs an exact wait therefore calls StartTheDay(), then MoveClock(), then opens the window.
 * Claims are checked through the owned items, the NextLogin event and the reported events.
 */
#include "story/next_login_panel.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/event_center.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/prefs_store.h"
#include "platform/time/scheduler.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "story/get_coin_fixture.h"
#include "story/home_panel.h"
#include "story/reward_panel.h"

namespace atelier {
namespace {

using std::chrono::hours;
using std::chrono::seconds;
using testsupport::RunFrames;
using testsupport::RunSeconds;

class NextLoginPanelTest : public testing::CoinsTest {
 protected:
  // Two frames pass before the panel is handed out, and the result is null if it is not open by
  // then.
  NextLoginPanel* Open() {
    PanelController::Instance().Open<NextLoginPanel>();
    RunFrames(2);
    return PanelController::Instance().Get<NextLoginPanel>();
  }
  // Null for an unknown path. TextAt() uses the result unchecked, so its path must name a node
  // with a Text.
  static platform::Node* At(PanelBase* panel, const char* path) { return panel->panelTransform->Find(path); }
  static std::string TextAt(PanelBase* panel, const char* path) {
    return At(panel, path)->GetComponent<platform::Text>()->text();
  }
  // The day begins when the window is first opened, an instant before its countdown reads it.
  void StartTheDay() {
    // Stores the moment as text, in the form LoginClock reads back, exactly 24 h after the
    // fixture's current time.
    PrefsStore::Instance().SetString("NextLoginTime", FormatDateTimeText(now_ + hours(24)));
  }
  // Matches the whole recorded string, so an event recorded with parameters is not counted under
  // its bare name.
  int Count(const std::string& event) {
    return static_cast<int>(std::count(events_.begin(), events_.end(), event));
  }
};

TEST_F(NextLoginPanelTest, TheFirstOpeningCountsDownFromJustUnderADayWithTheClaimHidden) {
  // The real clock moves on between storing the moment and the countdown's first reading.
  LoginClock::SetNow([this] { return now_ += std::chrono::milliseconds(1); });
  LoginClock::SetSteadyNow([this] { return steadyNow_ += std::chrono::milliseconds(1); });
  NextLoginPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->panelTransform->parent()->name(), "CanvasWindows");
  EXPECT_EQ(TextAt(panel, "BG/Time"), "Ready in 23:59:59");
  EXPECT_FALSE(At(panel, "BG/OkBtn")->activeSelf());
  EXPECT_TRUE(At(panel, "BG/CloseBtn")->activeSelf());
  EXPECT_TRUE(At(panel, "BG/Time")->activeSelf());
  EXPECT_EQ(TextAt(panel, "BG/CloseBtn/Text"), "OK");
  EXPECT_EQ(TextAt(panel, "BG/OkBtn/Text"), "Collect");
  // Exactly one of the two language nodes is shown, whichever language is current.
  EXPECT_NE(At(panel, "BG/EN")->activeSelf(), At(panel, "BG/CN")->activeSelf());
  EXPECT_FALSE(panel->isReady());
}

TEST_F(NextLoginPanelTest, AfterTheDayTheClaimShowsAtOnceAndTheWindowCannotBeClosedWithout) {
  StartTheDay();
  MoveClock(hours(25));
  // Taken before opening, so that a countdown routine started by the window would show up as a
  // higher count.
  const std::size_t idle = platform::Scheduler::Get().routineCount();
  NextLoginPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isReady());
  EXPECT_TRUE(At(panel, "BG/OkBtn")->activeSelf());
  EXPECT_FALSE(At(panel, "BG/CloseBtn")->activeSelf());
  EXPECT_FALSE(At(panel, "BG/Time")->activeSelf());
  EXPECT_EQ(platform::Scheduler::Get().routineCount(), idle) << "no countdown when already ready";
  // Called directly because the close button is hidden; the handler itself must refuse while the
  // gift waits.
  panel->OnCloseButton();
  RunFrames(2);
  EXPECT_TRUE(IsOpen("NextLoginPanel"));
}

TEST_F(NextLoginPanelTest, TheCountdownTicksEachSecondAndTurnsReadyWhileOpen) {
  StartTheDay();
  MoveClock(seconds(1));
  NextLoginPanel* panel = Open();
  EXPECT_EQ(TextAt(panel, "BG/Time"), "Ready in 23:59:59");
  // Nothing to collect yet, so the title promises rather than congratulates.
  EXPECT_EQ(TextAt(panel, "BG/Title"), "Tomorrow's Gift");
  // The clock and the scheduler are moved separately: MoveClock() changes the time left, and
  // RunSeconds() lets the countdown tick and read it.
  MoveClock(seconds(1));
  RunSeconds(1.0);
  EXPECT_EQ(TextAt(panel, "BG/Time"), "Ready in 23:59:58");
  // Of the 24 h, 2 s have gone. Another 23 h 59 min 57 s leave exactly one second.
  MoveClock(hours(23) + seconds(59 * 60 + 57));
  RunSeconds(1.0);
  EXPECT_EQ(TextAt(panel, "BG/Time"), "Ready in 00:00:01");
  EXPECT_FALSE(panel->isReady());
  MoveClock(seconds(1));
  RunSeconds(1.0);
  EXPECT_EQ(TextAt(panel, "BG/Time"), "Ready in 00:00:00");
  EXPECT_TRUE(panel->isReady());
  EXPECT_TRUE(At(panel, "BG/OkBtn")->activeSelf());
  EXPECT_EQ(TextAt(panel, "BG/Title"), "Your Gift Is Ready!");
}

TEST_F(NextLoginPanelTest, AClaimGivesTheItemsOnceAndOpensTheRewardWindow) {
  GameData& data = CommonData::Instance().GameData();
  data.SetDressItem(15010);  // already owned: not listed twice
  std::vector<bool> claimed;
  EventCenter::AddListener<bool>(
      EventType::NextLogin, [&](bool value) { claimed.push_back(value); }, this);
  StartTheDay();
  MoveClock(hours(24));
  NextLoginPanel* panel = Open();
  ASSERT_TRUE(panel->isReady());
  auto* ok = At(panel, "BG/OkBtn")->GetComponent<platform::Button>();
  ok->Click();
  // The second click arrives before any frame has run, so the claim itself has to refuse a repeat
  // and cannot rely on the window being closed.
  ok->Click();
  RunSeconds(0.25);
  EXPECT_FALSE(NextLoginPanel::ClaimLoginGift()) << "a later claim gives nothing";
  RunFrames(3);

  EXPECT_TRUE(data.TheNextLogin());
  EXPECT_EQ(claimed, std::vector<bool>{true});
  std::vector<int> owned = data.GetDressItem();
  // Each gift item is owned exactly once, including 15010, which the player had before.
  for (int id : {11015, 15010, 18006}) EXPECT_EQ(std::count(owned.begin(), owned.end(), id), 1) << id;
  EXPECT_TRUE(data.GetDressItemNewUnUsered().empty()) << "the gift is not marked new";
  EXPECT_FALSE(IsOpen("NextLoginPanel"));
  ASSERT_TRUE(IsOpen("RewardPanel"));
  // The reward window still shows all three items, the already owned one among them.
  EXPECT_EQ(PanelController::Instance().Get<RewardPanel>()->items().size(), 3u);
  EXPECT_EQ(Count("LimitBonus"), 1);
}

TEST_F(NextLoginPanelTest, OpenedAgainAfterTheClaimItOnlyCloses) {
  StartTheDay();
  MoveClock(hours(24));
  // Claims without the window, so the window opened next finds a gift that is ready but already
  // taken.
  ASSERT_TRUE(NextLoginPanel::ClaimLoginGift());
  const std::size_t owned = CommonData::Instance().GameData().GetDressItem().size();
  NextLoginPanel* panel = Open();
  ASSERT_TRUE(panel->isReady());
  Press(At(panel, "BG/OkBtn"));
  RunFrames(3);
  EXPECT_FALSE(IsOpen("NextLoginPanel"));
  EXPECT_FALSE(IsOpen("RewardPanel"));
  EXPECT_EQ(CommonData::Instance().GameData().GetDressItem().size(), owned);
  // The event belongs to a claim made through the window; neither the direct claim nor the late
  // press reports it.
  EXPECT_EQ(Count("LimitBonus"), 0);
}

// One hour is left, so the claim must return false and leave both the flag and the owned items
// untouched.
TEST_F(NextLoginPanelTest, NothingIsGivenBeforeTheDayIsOver) {
  StartTheDay();
  MoveClock(hours(23));
  EXPECT_FALSE(NextLoginPanel::ClaimLoginGift());
  EXPECT_FALSE(CommonData::Instance().GameData().TheNextLogin());
  EXPECT_TRUE(CommonData::Instance().GameData().GetDressItem().empty());
}

TEST_F(NextLoginPanelTest, ClosingBeforeTheTimeReplaysTheButterflyAndTheCountdownStops) {
  WireHome();
  // Set before the home screen opens, which then brings up the gift window by itself. No day was
  // started here, so that window is still counting down.
  CommonData::Instance().CurrentDayTheNextLogin = true;
  const std::size_t idle = platform::Scheduler::Get().routineCount();
  PanelController::Instance().Open<HomePanel>();
  RunFrames(3);
  auto* panel = PanelController::Instance().Get<NextLoginPanel>();
  ASSERT_NE(panel, nullptr) << "the home screen opens the gift window by itself";
  HomePanel* home = HomePanel::Instance;
  ASSERT_NE(home, nullptr);
  platform::Node* butterfly = home->panelTransform->Find("Menu/TheNextLogin/HuDie");
  ASSERT_NE(butterfly, nullptr);
  // Hidden by hand so that its return after the close can be seen.
  butterfly->SetActive(false);

  Press(At(panel, "BG/CloseBtn"));
  RunFrames(3);
  EXPECT_FALSE(IsOpen("NextLoginPanel"));
  EXPECT_TRUE(butterfly->activeSelf());
  ASSERT_TRUE(home->butterflyFlight());
  EXPECT_TRUE(home->butterflyFlight()->isPlaying());
  PanelController::Instance().Close<HomePanel>();
  // Gives the remaining routines time to end. The count must fall back to the value taken before
  // the home screen opened.
  RunSeconds(4.0);
  EXPECT_EQ(platform::Scheduler::Get().routineCount(), idle);
}

}  // namespace
}  // namespace atelier
