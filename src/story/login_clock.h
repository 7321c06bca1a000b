// Clock rules of the free-coin offer and the next-login gift. Both waits are stored as the moment
// they end, read against the device clock when the game starts; a clock moved backward could
// otherwise leave a wait longer than it ever was, so a remaining time above the wait's full length
// is cut back to it and the stored moment moved to match.
//
// Within one run the time that passes is measured on the monotonic clock: the first reading of a
// wait (or its start) notes how much is left, and later readings count down from there, so moving
// the device clock while the game runs neither shortens nor lengthens a wait. A clock set back
// meanwhile moves the stored moment to the honest end, so the next run does not wait longer; a
// clock set forward is the device's say from the next run on. Both clocks can be replaced for
// tests.
//
//   std::chrono::seconds left = LoginClock::CoinCooldownLeft();
//   text->SetText(LoginClock::FormatCountdown(left));
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "data/date_time_codec.h"

namespace atelier {

class LoginClock {
 public:
  static constexpr std::chrono::seconds kLoginWait{86400};
  static constexpr int kDefaultAdsCountdown = 300;

  using SteadyTime = std::chrono::steady_clock::time_point;

  // The wall clock, or the test clock set with SetNow.
  static SystemTime Now();
  // Null restores the wall clock. Like SetSteadyNow, starts a new run (StartNewRun).
  static void SetNow(std::function<SystemTime()> now);
  // The monotonic clock, or the test clock set with SetSteadyNow.
  static SteadyTime SteadyNow();
  static void SetSteadyNow(std::function<SteadyTime()> now);
  // Forgets what this run measured: the next readings go by the device clock again, as at the
  // start of the game (tests: the game was restarted).
  static void StartNewRun();

  // "HH:MM:SS": the hours part without whole days, then minutes and seconds; zero for a
  // remaining time of zero or less.
  static std::string FormatCountdown(std::chrono::seconds remaining);

  // The "adsCountdown" tuning value in seconds (300 when it is missing or not positive).
  static std::chrono::seconds CoinCooldown();
  // Time until the coin offer is available again, in [0, CoinCooldown()]. No stored moment
  // means available.
  static std::chrono::seconds CoinCooldownLeft();
  // Starts the cooldown from now.
  static void StartCoinCooldown();

  // Time until the login gift can be claimed, in [0, one day]. The first reading ever starts
  // the day from now.
  static std::chrono::seconds LoginBonusLeft();
};

}  // namespace atelier
