#include "story/login_clock.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "data/common_data.h"
#include "data/prefs_store.h"
#include "platform/log.h"

namespace atelier {

namespace {

constexpr const char* kAdsTimeKey = "AdsTime";
constexpr const char* kNextLoginTimeKey = "NextLoginTime";

std::function<SystemTime()>& TestNow() {
  static std::function<SystemTime()> now;
  return now;
}

std::function<LoginClock::SteadyTime()>& TestSteadyNow() {
  static std::function<LoginClock::SteadyTime()> now;
  return now;
}

// What this run measured of a wait: the stored text it belongs to, and how much was left at a
// moment of the monotonic clock.
struct RunReading {
  std::string stored;
  LoginClock::SteadyTime at;
  std::chrono::nanoseconds left;
};

std::map<std::string, RunReading>& RunReadings() {
  static std::map<std::string, RunReading> readings;
  return readings;
}

struct StoredWait {
  std::string text;
  std::optional<SystemTime> end;
};

// The stored moment under `key`; empty (after a log line for unreadable text) when there is none.
std::optional<StoredWait> StoredMoment(const char* key) {
  std::optional<std::string> text = PrefsStore::Instance().TryGetString(key);
  if (!text) return std::nullopt;
  StoredWait stored{*text, ParseDateTimeText(*text)};
  if (!stored.end) {
    platform::Log(std::string("store: \"") + key + "\" is not a date-time: \"" + *text + "\"");
    return std::nullopt;
  }
  return stored;
}

// Stores the moment and notes, for this run, that `left` remains of the wait now.
void StoreMoment(const char* key, SystemTime moment, std::chrono::nanoseconds left) {
  const std::string text = FormatDateTimeText(moment);
  PrefsStore::Instance().SetString(key, text);
  RunReadings()[key] = RunReading{text, LoginClock::SteadyNow(), left};
}

// Whole seconds from `now` to `end`, kept within [0, wait]. An end further away than the whole
// wait can only come from a clock set back after the wait began; it is moved to now + wait so
// the countdown runs down from there instead of showing a full wait for as long as the clock
// is behind.
std::chrono::seconds LeftWithin(const char* key, SystemTime end, SystemTime now, std::chrono::seconds wait) {
  std::chrono::seconds left = std::chrono::floor<std::chrono::seconds>(end - now);
  if (left <= std::chrono::seconds::zero()) return std::chrono::seconds::zero();
  if (left > wait) {
    StoreMoment(key, now + wait, wait);
    // Read again like any later step of the countdown, so it shows the wait just begun
    // ("23:59:59") rather than a whole day, which the hours-without-days text writes as zero.
    return std::clamp(std::chrono::floor<std::chrono::seconds>(now + wait - LoginClock::Now()),
                      std::chrono::seconds::zero(), wait);
  }
  return left;
}

// The time left of the wait stored under `key`: by the device clock at its first reading in this
// run, by the monotonic clock from then on.
std::chrono::seconds Left(const char* key, const StoredWait& stored, std::chrono::seconds wait) {
  const SystemTime now = LoginClock::Now();
  const LoginClock::SteadyTime steadyNow = LoginClock::SteadyNow();
  std::map<std::string, RunReading>& readings = RunReadings();
  auto reading = readings.find(key);
  if (reading == readings.end() || reading->second.stored != stored.text) {
    readings[key] =
        RunReading{stored.text, steadyNow, std::clamp<std::chrono::nanoseconds>(*stored.end - now, {}, wait)};
    // Moving a stored end that lies too far ahead notes the new one in its place.
    return LeftWithin(key, *stored.end, now, wait);
  }
  const std::chrono::nanoseconds elapsed = steadyNow - reading->second.at;
  const std::chrono::nanoseconds left =
      std::max<std::chrono::nanoseconds>(reading->second.left - elapsed, {});
  // The device clock set back while the game runs: the stored end moves to the honest one, so the
  // next run does not wait longer than this one would have.
  if (*stored.end - now > left + std::chrono::seconds(1)) {
    StoreMoment(key, std::chrono::time_point_cast<SystemTime::duration>(now + left), left);
  }
  return std::chrono::floor<std::chrono::seconds>(left);
}

}  // namespace

SystemTime LoginClock::Now() {
  if (TestNow()) return TestNow()();
  return std::chrono::system_clock::now();
}

void LoginClock::SetNow(std::function<SystemTime()> now) {
  TestNow() = std::move(now);
  StartNewRun();
}

LoginClock::SteadyTime LoginClock::SteadyNow() {
  if (TestSteadyNow()) return TestSteadyNow()();
  return std::chrono::steady_clock::now();
}

void LoginClock::SetSteadyNow(std::function<SteadyTime()> now) {
  TestSteadyNow() = std::move(now);
  StartNewRun();
}

void LoginClock::StartNewRun() {
  RunReadings().clear();
}

std::string LoginClock::FormatCountdown(std::chrono::seconds remaining) {
  const long long total = remaining.count() > 0 ? remaining.count() : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600 % 24, total / 60 % 60, total % 60);
  return text;
}

std::chrono::seconds LoginClock::CoinCooldown() {
  const int seconds = CommonData::Instance().GlobalInt("adsCountdown", kDefaultAdsCountdown);
  if (seconds <= 0) {
    platform::Log("global: \"adsCountdown\" must be a positive number of seconds; using " +
                  std::to_string(kDefaultAdsCountdown));
    return std::chrono::seconds(kDefaultAdsCountdown);
  }
  return std::chrono::seconds(seconds);
}

std::chrono::seconds LoginClock::CoinCooldownLeft() {
  std::optional<StoredWait> stored = StoredMoment(kAdsTimeKey);
  if (!stored) return std::chrono::seconds::zero();
  return Left(kAdsTimeKey, *stored, CoinCooldown());
}

void LoginClock::StartCoinCooldown() {
  StoreMoment(kAdsTimeKey, Now() + CoinCooldown(), CoinCooldown());
}

std::chrono::seconds LoginClock::LoginBonusLeft() {
  std::optional<StoredWait> stored = StoredMoment(kNextLoginTimeKey);
  if (!stored) {
    // First reading ever (or an unreadable one): the day starts now.
    StoreMoment(kNextLoginTimeKey, Now() + kLoginWait, kLoginWait);
    stored = StoredMoment(kNextLoginTimeKey);
    if (!stored) return kLoginWait;
  }
  // Read after storing, as the countdown's first step does.
  return Left(kNextLoginTimeKey, *stored, kLoginWait);
}

}  // namespace atelier
