/*
 * Turns start days, played minutes and paid-out videos into milestone events, keeping its dates
 * and counts in PrefsStore. Init counts the day and then starts a routine that calls CountMinute
 * after each wait; WatchRewardAdsFinish is called from outside for each video. All of these paths
 * end in Report, which checks and sets the marker. The check for new players needs the firstLogin
 * that CountLoginDay stores, so Init should run before videos are counted.
 */
#include "services/attribution_tracker.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "core/game_lanuch.h"
#include "data/prefs_store.h"
#include "platform/log.h"
#include "services/service_event_log.h"

namespace atelier {

namespace {

constexpr const char* kFirstLogin = "firstLogin";
constexpr const char* kLastLogin = "lastLogin";
constexpr const char* kTotalMins = "totalMins";
constexpr const char* kRewardAdsCount = "rewardAdsCount";

// The position gives the level: 1 minute is level 1, 60 minutes level 8, 30000 minutes level 30.
// Inserting or reordering entries would change the meaning of levels already reported and of the
// "time_level_" markers already stored.
constexpr std::array<int, 30> kMinuteThresholds = {
    1,    5,    10,   15,   20,   30,   40,   60,   120,   300,   600,   900,   1200,  1500,  1800,
    2400, 3000, 3600, 4200, 5400, 6600, 7800, 9000, 12000, 15000, 18000, 21000, 24000, 27000, 30000};

PrefsStore& Store() {
  return PrefsStore::Instance();
}

// The stored date-time, or empty (logged) when the key holds something unreadable.
std::optional<SystemTime> ReadStoredTime(const std::string& key, const std::string& text) {
  std::optional<SystemTime> time = ParseDateTimeText(text);
  if (!time) platform::Log("attribution: stored " + key + " \"" + text + "\" is not a date-time");
  return time;
}

// Compares calendar days in local time, so 23:59 and 00:01 differ though only two minutes apart.
// The year is needed because the day of the year repeats.
bool SameLocalDate(SystemTime a, SystemTime b) {
  const std::time_t ta = std::chrono::system_clock::to_time_t(a);
  const std::time_t tb = std::chrono::system_clock::to_time_t(b);
  std::tm la{};
  std::tm lb{};
  localtime_r(&ta, &la);
  localtime_r(&tb, &lb);
  return la.tm_year == lb.tm_year && la.tm_yday == lb.tm_yday;
}

const AttributionTracker::Values kUp = {{"up", "1"}};

}  // namespace

int AttributionTracker::MinuteLevel(int minutes) {
  // Only an exact hit counts: 5 gives 2, but 6 gives 0. CountMinute adds one at a time, so it
  // steps over no threshold.
  for (std::size_t i = 0; i < kMinuteThresholds.size(); ++i) {
    if (kMinuteThresholds[i] == minutes) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool AttributionTracker::Report(const std::string& name, const Values& values, bool repeatable) {
  const std::string marker = kMarkerPrefix + name;
  if (Store().HasKey(marker)) return false;
  // Marked before the record is written, so if the write throws, the milestone is not sent a
  // second time.
  Store().SetInt(marker, 1);
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values) parameters[key] = value;
  if (repeatable) parameters["repeatable"] = true;
  ServiceEventLog::Instance().Write(kServiceName, "track", name, parameters);
  return true;
}

void AttributionTracker::Init() {
  CountLoginDay();
  // One routine for the run: a second one would count every real minute twice.
  if (!minuteRoutine_.isRunning()) {
    minuteRoutine_ = GameLanuch::StartCoroutine(MinuteRoutine(), "AttributionTracker minutes");
  }
}

void AttributionTracker::CountLoginDay() {
  const SystemTime today = now();
  const std::optional<std::string> lastLogin = Store().TryGetString(kLastLogin);
  if (!lastLogin || lastLogin->empty()) {
    Store().SetString(kFirstLogin, FormatDateTimeText(today));
    Report("day_1_start", kUp);
    Store().SetString(kLastLogin, FormatDateTimeText(today));
    return;
  }
  // An unreadable last start counts as another day, so the stored value heals itself.
  const std::optional<SystemTime> last = ReadStoredTime(kLastLogin, *lastLogin);
  // Leaves before anything is written, so further Init calls on the same day change nothing.
  if (last && SameLocalDate(*last, today)) return;

  const std::string firstText = Store().TryGetString(kFirstLogin).value_or("");
  if (const std::optional<SystemTime> first = ReadStoredTime(kFirstLogin, firstText)) {
    // Counts full 24-hour spans, not dates: 13 hours after the first start gives 0 and the already
    // marked day_1_start, 49 hours gives 2 and day_3_start. A clock set back makes the span
    // negative, and its size is used instead.
    const auto days = std::chrono::duration_cast<std::chrono::hours>(today - *first).count() / 24;
    const long long d = days < 0 ? -days : days;
    if (d <= 6) Report("day_" + std::to_string(d + 1) + "_start", kUp);
  }
  // Written even when firstLogin was unreadable or the first week is over, since the same-day test
  // depends on it.
  Store().SetString(kLastLogin, FormatDateTimeText(today));
}

platform::Routine AttributionTracker::MinuteRoutine() {
  while (true) {
    // The wait comes first, so a run shorter than a minute adds nothing.
    co_await platform::WaitSeconds{kMinuteSeconds};
    CountMinute();
  }
}

void AttributionTracker::CountMinute() {
  // Zero means not loaded yet. With 59 stored, the first minute of a run makes 60 and reaches
  // level 8.
  if (totalMins == 0) totalMins = Store().GetInt(kTotalMins, 0);
  ++totalMins;
  Store().SetInt(kTotalMins, totalMins);
  if (const int level = MinuteLevel(totalMins)) {
    Report(kLevelAchievedEvent, {{kLevelParameter, std::to_string(level)}});
    Report("time_level_" + std::to_string(level), kUp);
  }
}

void AttributionTracker::WatchRewardAdsFinish() {
  const int count = Store().GetInt(kRewardAdsCount, 0) + 1;
  Store().SetInt(kRewardAdsCount, count);
  char value[32];
  // Fifteen digits hide binary rounding, so seven videos give "0.07".
  std::snprintf(value, sizeof value, "%.15g", count * 0.01);
  Report("rewardAdsPersonalValue", {{"imputedValue", value}}, true);
  NewPlayerAdsCheck(count);
}

void AttributionTracker::NewPlayerAdsCheck(int rewardedVideos) {
  // The count grows by one per video, so each of the two values is met once.
  if (rewardedVideos != 5 && rewardedVideos != 10) return;
  const std::optional<SystemTime> first =
      ReadStoredTime(kFirstLogin, Store().TryGetString(kFirstLogin).value_or(""));
  if (!first) return;
  // Exactly 24 hours after the first start still counts.
  if (now() - *first > std::chrono::hours(24)) return;
  Report("new_user_ads_" + std::to_string(rewardedVideos), kUp);
}

}  // namespace atelier
