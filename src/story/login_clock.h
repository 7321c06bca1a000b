// Wall-clock rules of the free-coin offer and the next-login gift. Both waits are stored as the
// moment they end, read against the device clock; a clock moved backward could otherwise leave
// a wait longer than it ever was, so a remaining time above the wait's full length is cut back
// to it and the stored moment moved to match. "Now" can be replaced for tests.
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

  // The wall clock, or the test clock set with SetNow.
  static SystemTime Now();
  // Null restores the wall clock.
  static void SetNow(std::function<SystemTime()> now);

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
