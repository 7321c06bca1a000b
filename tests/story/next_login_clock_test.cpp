/*
 * Checks how long LoginClock says the player must wait for the login bonus when the game restarts
 * and the clock is moved. The first reading stores "NextLoginTime" in PrefsStore, and later
 * readings count down to it, so the wait survives OpenStore(), which plays the restart.
 */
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

constexpr seconds kDay{86400};

// The first reading starts the day; then the game restarts with the clock moved, reads the
// wait, and some more time passes.
struct LoginWaitCase {
  const char* name;
  seconds moveBeforeRestart;
  seconds expectedLeft;
  seconds thenWait;
  seconds expectedAfter;
};

class LoginWaitClock : public testing::CoinsTest, public ::testing::WithParamInterface<LoginWaitCase> {};

TEST_P(LoginWaitClock, StaysWithinADayAcrossRestartsAndClockChanges) {
  const LoginWaitCase& c = GetParam();
  EXPECT_FALSE(PrefsStore::Instance().HasKey("NextLoginTime"));
  EXPECT_EQ(LoginClock::LoginBonusLeft(), kDay);
  EXPECT_TRUE(PrefsStore::Instance().HasKey("NextLoginTime"));

  OpenStore();
  MoveClock(c.moveBeforeRestart);
  EXPECT_EQ(LoginClock::LoginBonusLeft(), c.expectedLeft);
  MoveClock(c.thenWait);
  OpenStore();
  EXPECT_EQ(LoginClock::LoginBonusLeft(), c.expectedAfter);
}

// In "Forward", 24 h less 1 h leaves 23 h, and 22 h more leave 1 h. In "Backward", a clock set
// back 3 h would leave 27 h, which is cut to 24 h. The shortened wait must also be stored: 23 h
// later 1 h is left, where the old moment would still leave 4 h.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginWaitClock,
    ::testing::Values(LoginWaitCase{"Restart", seconds(0), kDay, seconds(1), kDay - seconds(1)},
                      LoginWaitCase{"Forward", hours(1), kDay - hours(1), hours(22), hours(1)},
                      LoginWaitCase{"ForwardPastTheDay", kDay + seconds(1), seconds(0), seconds(0),
                                    seconds(0)},
                      LoginWaitCase{"Backward", hours(-3), kDay, hours(23), hours(1)},
                      LoginWaitCase{"FarBackward", hours(-24 * 365 * 3), kDay, kDay, seconds(0)},
                      // Once ready, a clock set far back delays the gift by one day at most.
                      LoginWaitCase{"ReadyThenFarBackward", kDay, seconds(0), hours(-24 * 30), kDay}),
    [](const auto& info) { return std::string(info.param.name); });

class LoginWaitStore : public testing::CoinsTest {};

// Unreadable text counts as no stored time. The second reading, 22 h, shows that a new moment was
// stored in its place.
TEST_F(LoginWaitStore, UnreadableStoredLoginTimeIsLoggedAndTheDayStartsAgain) {
  PrefsStore::Instance().SetString("NextLoginTime", "tomorrow");
  testsupport::LogCapture log;
  EXPECT_EQ(LoginClock::LoginBonusLeft(), kDay);
  EXPECT_TRUE(log.Contains("\"NextLoginTime\" is not a date-time: \"tomorrow\""));
  MoveClock(hours(2));
  EXPECT_EQ(LoginClock::LoginBonusLeft(), kDay - hours(2));
}

}  // namespace
}  // namespace atelier
