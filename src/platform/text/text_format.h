// Fills the numbered placeholders of a text pattern, as the language tables write them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Fills {0}, {1}, ... (and {0:D2}: zero-padded to two digits) with `args`; "{{" and "}}" are
// literal braces. A placeholder without an argument is kept as written.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace platform
