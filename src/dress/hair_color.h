// Hair and skin colours as the tables and save files write them: six hexadecimal digits RRGGBB
// without "#". A text that is not exactly that is a data error: it is logged and means "no
// tint" (the picture drawn as it is), never black.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/geometry.h"

namespace atelier {

// True for exactly six hexadecimal digits (either case).
bool IsColourDigits(std::string_view digits);
// The colour of six hexadecimal digits. Empty text gives nothing quietly; any other text that is
// not six digits gives nothing after a log line naming `where` and the text.
std::optional<platform::Color> ReadColourDigits(std::string_view digits, std::string_view where);
// What the player typed in the hair colour field: six hexadecimal digits, with or without a
// leading "#", spaces around allowed. The six digits in upper case, or nothing for any other text.
std::optional<std::string> ReadTypedColour(std::string_view typed);
// The six upper-case digits of `colour` (channels clamped to 0..1, rounded to 0..255).
std::string ColourDigits(platform::Color colour);
// The colour of row `rowId` of the colour table ("Table/total_color"); nothing (logged) when the
// row is missing or its colorLabel is not six digits.
std::optional<platform::Color> ColourTableEntry(int rowId);

// Reports a tap of the dress and colour panels as the analytics event "ButtonClick" with
// {"Click": click}; nothing is sent while no analytics service is installed.
struct HairColourAnalytics {
  static void ButtonClick(const std::string& click);
};

}  // namespace atelier
