// The two ways the store keeps a date-time.
//  - Packed: the decimal text of the signed 64-bit value the .NET date-time to-integer conversion
//    gives for a local date-time: UTC ticks (100 ns since 0001-01-01) in the low 62 bits and the
//    local-kind flag in the top bits.
//  - Text: one fixed, culture-independent round-trip form, "2026-12-30T12:00:00.0000000+08:00"
//    (local time and its UTC offset). Values an older build wrote in the device culture's format
//    are still read through the current locale; anything else reads as absent.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace atelier {

using SystemTime = std::chrono::system_clock::time_point;

std::int64_t PackLocalDateTime(SystemTime time);
// Any of the three kinds (unspecified, UTC, local); empty for a value outside the calendar.
std::optional<SystemTime> UnpackDateTime(std::int64_t packed);

std::string FormatDateTimeText(SystemTime time);
// The fixed form first, then the current locale's date-and-time forms.
std::optional<SystemTime> ParseDateTimeText(const std::string& text);

// Local wall-clock time in the current time zone (TZ), to the second.
SystemTime LocalTime(int year, int month, int day, int hour, int minute, int second);

}  // namespace atelier
