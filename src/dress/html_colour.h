// Colours written as HTML colour text: "#" followed by RRGGBB or RRGGBBAA hexadecimal digits.
// The tables store the digits without "#"; callers prefix it before reading.
#pragma once

#include <optional>
#include <string_view>

#include "platform/math/geometry.h"

namespace atelier {

// The colour of `text`, or nothing when it is not "#" plus six or eight hexadecimal digits.
std::optional<platform::Color> ParseHtmlColour(std::string_view text);

}  // namespace atelier
