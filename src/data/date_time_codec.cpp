/*
 * Converts between the system clock and two stored forms of a date-time, a packed 64-bit integer
 * and a text. Both go through ticks of 100 ns, and values read back pass a range check in
 * FromTicks or FromSeconds before they become a clock time. Reading text tries the fixed form,
 * then the locale's forms, and local fields are resolved by mktime under the current time zone.
 * Unreadable input gives an empty optional, except in LocalTime, which returns the clock's epoch.
 */
#include "data/date_time_codec.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace atelier {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
constexpr std::int64_t kTicksPerDay = 864'000'000'000;
// The low 62 bits; kTicksCeiling is this mask plus one, and the two flags are the bits above it.
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t kLocalFlag = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t kUtcFlag = 0x4000'0000'0000'0000ull;
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;

// One second after the 1970 epoch gives 621355968010000000. Anything finer than 100 ns is cut off.
std::int64_t TicksOf(SystemTime time) {
  return std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count() + kUnixEpochTicks;
}

// The clock counts nanoseconds in 64 bits: about 292 years either side of 1970. Dates beyond
// that are refused rather than overflowed.
constexpr std::int64_t kClockRangeSeconds = 9'000'000'000;

// The limit of 9,000,000,000 seconds is about 285 years, so the conversion to nanoseconds stays
// within 64 bits. The subtraction cannot overflow, as UnpackDateTime passes only 0 to kMaxTicks.
std::optional<SystemTime> FromTicks(std::int64_t ticks) {
  const std::int64_t sinceEpoch = ticks - kUnixEpochTicks;
  if (sinceEpoch / 10'000'000 > kClockRangeSeconds || sinceEpoch / 10'000'000 < -kClockRangeSeconds) {
    return std::nullopt;
  }
  return SystemTime(std::chrono::duration_cast<SystemTime::duration>(Ticks(sinceEpoch)));
}

std::optional<SystemTime> FromSeconds(std::time_t seconds) {
  if (seconds > kClockRangeSeconds || seconds < -kClockRangeSeconds) return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

// Offset of local time from UTC at that instant, in seconds.
long UtcOffsetAt(std::time_t when) {
  // Asked per instant because daylight saving changes the offset over the year; it is positive
  // east of UTC.
  std::tm local{};
  localtime_r(&when, &local);
  return local.tm_gmtoff;
}

// Broken-down time as mktime and timegm take it: years from 1900, months from 0.
std::tm CalendarFields(int year, int month, int day, int hour, int minute, int second) {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  return fields;
}

std::optional<SystemTime> FromLocalFields(std::tm fields) {
  // A negative value lets mktime work out whether daylight saving applies on that date.
  fields.tm_isdst = -1;
  const std::time_t when = std::mktime(&fields);
  if (when == static_cast<std::time_t>(-1) && fields.tm_year != 69) return std::nullopt;
  return FromSeconds(when);
}

// Takes exactly count ASCII digits, without sign or spaces, so parsed fields are never negative.
// The bounds test comes first, so text that is too short leaves value untouched.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// "YYYY-MM-DDTHH:MM:SS[.fraction][Z|+HH:MM|-HH:MM]"; without an offset the time is local.
std::optional<SystemTime> ParseRoundTrip(std::string_view text) {
  int year, month, day, hour, minute, second;
  // The length test stands before the first direct index, so short text is refused without reading
  // past its end.
  if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, month) ||
      text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
      text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second)) {
    return std::nullopt;
  }
  // A second of 60 is let through; mktime and timegm carry it into the next minute.
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
    return std::nullopt;
  std::size_t at = 19;
  std::int64_t fractionTicks = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    int digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      // Digits past the seventh are read but dropped, being finer than a tick.
      if (digits < 7) fractionTicks = fractionTicks * 10 + (text[at] - '0');
      ++digits;
      ++at;
    }
    if (digits == 0) return std::nullopt;
    // Scales a short fraction up to ticks: ".5" is read as 5 and multiplied by ten six times,
    // giving 5,000,000, half a second.
    for (int i = digits; i < 7; ++i) fractionTicks *= 10;
  }
  std::tm fields = CalendarFields(year, month, day, hour, minute, second);
  std::optional<SystemTime> base;
  if (at == text.size()) {
    base = FromLocalFields(fields);
  } else {
    long offsetSeconds = 0;
    if (text[at] == 'Z' && at + 1 == text.size()) {
      offsetSeconds = 0;
    } else if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() && text[at + 3] == ':') {
      int offsetHours, offsetMinutes;
      if (!Digits(text, at + 1, 2, offsetHours) || !Digits(text, at + 4, 2, offsetMinutes) ||
          offsetHours > 14 || offsetMinutes > 59) {
        return std::nullopt;
      }
      // Computed in seconds with the sign applied to hours and minutes alike: "-03:30" gives
      // -12600.
      offsetSeconds = (offsetHours * 3600L + offsetMinutes * 60L) * (text[at] == '-' ? -1 : 1);
    } else {
      return std::nullopt;
    }
    // timegm reads the fields as UTC, so taking the offset away gives the true instant: 12:00 at
    // +08:00 becomes 04:00 UTC.
    base = FromSeconds(timegm(&fields) - offsetSeconds);
  }
  if (!base) return std::nullopt;
  return *base + std::chrono::duration_cast<SystemTime::duration>(Ticks(fractionTicks));
}

// The current locale's date-and-time forms, as a device in that language would have written them.
std::optional<SystemTime> ParseCultureText(const std::string& text) {
  std::locale culture = std::locale::classic();
  try {
    culture = std::locale("");
  } catch (const std::exception&) {
    // an unknown locale in the environment: the classic one is all there is
  }
  for (const char* form : {"%c", "%x %X", "%x %r", "%x %H:%M"}) {
    // A new stream and new fields for each form, so a failed attempt leaves nothing behind for the
    // next.
    std::istringstream in(text);
    in.imbue(culture);
    std::tm fields{};
    in >> std::get_time(&fields, form);
    if (in.fail()) continue;
    in >> std::ws;
    // Text left over voids the match, so a form cannot accept just the beginning of a longer
    // value.
    if (!in.eof()) continue;
    if (auto time = FromLocalFields(fields)) return time;
  }
  return std::nullopt;
}

}  // namespace

std::int64_t PackLocalDateTime(SystemTime time) {
  std::int64_t utc = TicksOf(time);
  // Wraps negative ticks into the 62 bits, leaving the flag bits free; UnpackDateTime undoes this.
  if (utc < 0) utc += kTicksCeiling;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalFlag);
}

// The top bits select the kind. The local flag is tested first and wins if both are set; local and
// UTC values both hold UTC ticks, and only the unspecified kind needs the zone's offset removed.
std::optional<SystemTime> UnpackDateTime(std::int64_t packed) {
  const auto bits = static_cast<std::uint64_t>(packed);
  auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if ((bits & kLocalFlag) != 0) {
    // Ticks within a day of the ceiling stand for wrapped negatives. They turn negative again
    // here, and the next line refuses them.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return FromTicks(ticks);
  }
  if (ticks > kMaxTicks) return std::nullopt;
  if ((bits & kUtcFlag) != 0) return FromTicks(ticks);
  // Unspecified kind: wall-clock ticks, taken as local time.
  const std::optional<SystemTime> asUtc = FromTicks(ticks);
  if (!asUtc) return std::nullopt;
  return *asUtc - std::chrono::seconds(UtcOffsetAt(std::chrono::system_clock::to_time_t(*asUtc)));
}

std::string FormatDateTimeText(SystemTime time) {
  // The whole second at or before the moment: to_time_t cuts toward zero, which before 1970 is
  // the second after, and the text would then read back a second late.
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
  std::tm local{};
  localtime_r(&seconds, &local);
  const std::int64_t ticks = TicksOf(time);
  // Counts up from the floored second: half a second before 1970 gives second -1 and fraction
  // 5,000,000. The double modulo keeps the result from 0 to 9,999,999.
  const long fraction = static_cast<long>(((ticks % 10'000'000) + 10'000'000) % 10'000'000);
  const long offset = local.tm_gmtoff;
  const long offsetMinutes = (offset < 0 ? -offset : offset) / 60;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07ld%c%02ld:%02ld", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, fraction,
                offset < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
  return text;
}

std::optional<SystemTime> ParseDateTimeText(const std::string& text) {
  if (auto time = ParseRoundTrip(text)) return time;
  return ParseCultureText(text);
}

// Fields mktime or the clock range refuses give the 1970 epoch, which a caller cannot tell from a
// real result.
SystemTime LocalTime(int year, int month, int day, int hour, int minute, int second) {
  return FromLocalFields(CalendarFields(year, month, day, hour, minute, second)).value_or(SystemTime{});
}

}  // namespace atelier
