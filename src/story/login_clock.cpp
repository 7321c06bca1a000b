#include "story/login_clock.h"

#include <algorithm>
#include <cstdio>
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

// The stored moment under `key`; empty (after a log line for unreadable text) when there is none.
std::optional<SystemTime> StoredMoment(const char* key) {
  std::optional<std::string> text = PrefsStore::Instance().TryGetString(key);
  if (!text) return std::nullopt;
  std::optional<SystemTime> moment = ParseDateTimeText(*text);
  if (!moment) platform::Log(std::string("store: \"") + key + "\" is not a date-time: \"" + *text + "\"");
  return moment;
}

void StoreMoment(const char* key, SystemTime moment) {
  PrefsStore::Instance().SetString(key, FormatDateTimeText(moment));
}

// Whole seconds from `now` to `end`, kept within [0, wait]. An end further away than the whole
// wait can only come from a clock set back after the wait began; it is moved to now + wait so
// the countdown runs down from there instead of showing a full wait for as long as the clock
// is behind.
std::chrono::seconds LeftWithin(const char* key, SystemTime end, SystemTime now, std::chrono::seconds wait) {
  std::chrono::seconds left = std::chrono::floor<std::chrono::seconds>(end - now);
  if (left <= std::chrono::seconds::zero()) return std::chrono::seconds::zero();
  if (left > wait) {
    StoreMoment(key, now + wait);
    // Read again like any later step of the countdown, so it shows the wait just begun
    // ("23:59:59") rather than a whole day, which the hours-without-days text writes as zero.
    return std::clamp(std::chrono::floor<std::chrono::seconds>(now + wait - LoginClock::Now()),
                      std::chrono::seconds::zero(), wait);
  }
  return left;
}

}  // namespace

SystemTime LoginClock::Now() {
  if (TestNow()) return TestNow()();
  return std::chrono::system_clock::now();
}

void LoginClock::SetNow(std::function<SystemTime()> now) {
  TestNow() = std::move(now);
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
  std::optional<SystemTime> end = StoredMoment(kAdsTimeKey);
  if (!end) return std::chrono::seconds::zero();
  return LeftWithin(kAdsTimeKey, *end, Now(), CoinCooldown());
}

void LoginClock::StartCoinCooldown() {
  StoreMoment(kAdsTimeKey, Now() + CoinCooldown());
}

std::chrono::seconds LoginClock::LoginBonusLeft() {
  const SystemTime now = Now();
  std::optional<SystemTime> end = StoredMoment(kNextLoginTimeKey);
  if (!end) {
    // First reading ever (or an unreadable one): the day starts now.
    end = now + kLoginWait;
    StoreMoment(kNextLoginTimeKey, *end);
  }
  // Read after storing, as the countdown's first step does.
  return LeftWithin(kNextLoginTimeKey, *end, Now(), kLoginWait);
}

}  // namespace atelier
