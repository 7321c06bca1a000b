#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "data/prefs_store.h"
#include "story/get_coin_fixture.h"
#include "story/login_clock.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

TEST(CountdownText, HoursWithoutDaysThenMinutesAndSeconds) {
  struct Case {
    long long seconds;
    const char* text;
  };
  const Case cases[] = {
      {0, "00:00:00"},     {-5, "00:00:00"},    {59, "00:00:59"},    {61, "00:01:01"},    {3661, "01:01:01"},
      {86399, "23:59:59"}, {86400, "00:00:00"}, {90061, "01:01:01"}, {36000, "10:00:00"}, {300, "00:05:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoginClock::FormatCountdown(seconds(c.seconds)), c.text) << c.seconds << " s";
  }
}

// The shipped cooldown is 300 s. Each case starts a cooldown, then the player restarts the game
// (a fresh store on the same file) with the clock moved, reads the wait, and lets some more
// time pass.
struct CooldownCase {
  const char* name;
  seconds moveBeforeRestart;
  seconds expectedLeft;
  seconds thenWait;
  seconds expectedAfter;
};

class CoinCooldownClock : public testing::CoinsTest, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(CoinCooldownClock, StaysWithinTheCooldownAcrossRestartsAndClockChanges) {
  const CooldownCase& c = GetParam();
  ASSERT_EQ(LoginClock::CoinCooldown(), seconds(300));
  EXPECT_EQ(LoginClock::CoinCooldownLeft(), seconds(0)) << "no stored moment: available";
  LoginClock::StartCoinCooldown();
  EXPECT_EQ(LoginClock::CoinCooldownLeft(), seconds(300));

  OpenStore();
  MoveClock(c.moveBeforeRestart);
  EXPECT_EQ(LoginClock::CoinCooldownLeft(), c.expectedLeft);
  MoveClock(c.thenWait);
  OpenStore();
  EXPECT_EQ(LoginClock::CoinCooldownLeft(), c.expectedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoinCooldownClock,
    ::testing::Values(CooldownCase{"Restart", seconds(0), seconds(300), seconds(0), seconds(300)},
                      CooldownCase{"Forward", seconds(100), seconds(200), seconds(199), seconds(1)},
                      CooldownCase{"ForwardPastTheEnd", seconds(301), seconds(0), seconds(0), seconds(0)},
                      CooldownCase{"ForwardADay", hours(24), seconds(0), seconds(0), seconds(0)},
                      // Set back: never more than the whole cooldown, and it runs down from there.
                      CooldownCase{"Backward", seconds(-100), seconds(300), seconds(120), seconds(180)},
                      CooldownCase{"FarBackward", hours(-24 * 365), seconds(300), seconds(300), seconds(0)},
                      // Forward to take the offer early is the device clock's right; coming back
                      // after it does not add more than one cooldown.
                      CooldownCase{"BackwardThenForwardAgain", hours(-5), seconds(300), hours(5),
                                   seconds(0)}),
    [](const auto& info) { return std::string(info.param.name); });

// Within a run the waits count down on the monotonic clock: a device clock set forward or back
// while the game runs changes neither, and only the next start goes by the device clock again
// (where a clock set back still waits no longer than the honest rest).
struct InRunCase {
  const char* name;
  seconds setClock;      // while the game runs, no time passing
  seconds thenRun;       // time that then passes
  seconds expectedLeft;  // read in the same run
  seconds restartMove;   // device clock moved before the next start
  seconds expectedAfterRestart;
};

class WaitsWithinARun : public testing::CoinsTest, public ::testing::WithParamInterface<InRunCase> {};

TEST_P(WaitsWithinARun, CountOnTheMonotonicClock) {
  const InRunCase& c = GetParam();
  LoginClock::StartCoinCooldown();
  ASSERT_EQ(LoginClock::LoginBonusLeft(), hours(24));
  SetDeviceClock(c.setClock);
  MoveClock(c.thenRun);
  EXPECT_EQ(LoginClock::CoinCooldownLeft(), c.expectedLeft);
  EXPECT_EQ(LoginClock::LoginBonusLeft(), hours(24) - c.thenRun);
  OpenStore();
  MoveClock(c.restartMove);
  EXPECT_EQ(LoginClock::CoinCooldownLeft(), c.expectedAfterRestart);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitsWithinARun,
    ::testing::Values(InRunCase{"NoChange", seconds(0), seconds(60), seconds(240), seconds(0), seconds(240)},
                      // Forward past the end: still waits in this run; the next start goes by the
                      // device clock, which the player set.
                      InRunCase{"ForwardAnHour", hours(1), seconds(60), seconds(240), seconds(0), seconds(0)},
                      InRunCase{"ForwardABit", seconds(100), seconds(10), seconds(290), seconds(0),
                                seconds(190)},
                      // Back: no longer in this run, and the next start waits only the rest.
                      InRunCase{"BackAnHour", hours(-1), seconds(60), seconds(240), seconds(0), seconds(240)},
                      InRunCase{"BackThenRestartLater", seconds(-100), seconds(50), seconds(250),
                                seconds(200), seconds(50)}),
    [](const auto& info) { return std::string(info.param.name); });

class CoinCooldownStore : public testing::CoinsTest {};

TEST_F(CoinCooldownStore, UnreadableStoredCooldownIsLoggedAndTheOfferIsAvailable) {
  PrefsStore::Instance().SetString("AdsTime", "soon");
  testsupport::LogCapture log;
  EXPECT_EQ(LoginClock::CoinCooldownLeft(), seconds(0));
  EXPECT_TRUE(log.Contains("\"AdsTime\" is not a date-time: \"soon\""));
  LoginClock::StartCoinCooldown();
  EXPECT_EQ(LoginClock::CoinCooldownLeft(), seconds(300));
}

}  // namespace
}  // namespace atelier
