/*
 * Copies the pattern to the output in one left-to-right pass, replacing numbered placeholders on
 * the way. Inserted arguments are not scanned again, so braces inside an argument come out
 * unchanged.
 */
#include "platform/text/text_format.h"

#include <charconv>

namespace platform {

std::string FormatText(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c == '{') {
      const std::size_t close = pattern.find('}', i);
      if (close != std::string_view::npos) {
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        const std::string_view indexText = inside.substr(0, inside.find(':'));
        std::size_t index = 0;
        // The whole text before the colon must parse as a number below args.size(). Otherwise
        // nothing is skipped: the brace is copied by the last line of the loop and scanning
        // resumes right after it, which keeps "{name}" as written.
        auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        if (ec == std::errc() && end == indexText.data() + indexText.size() && index < args.size()) {
          std::string value = args[index];
          const std::size_t colon = inside.find(':');
          if (colon != std::string_view::npos && colon + 1 < inside.size() &&
              (inside[colon + 1] == 'D' || inside[colon + 1] == 'd')) {
            std::size_t width = 0;
            std::from_chars(inside.data() + colon + 2, inside.data() + inside.size(), width);
            const bool negative = !value.empty() && value[0] == '-';
            std::string digits = negative ? value.substr(1) : value;
            // Zeros go between sign and digits: "-5" with D2 becomes "-05". A width over 64 adds
            // no padding, which bounds how much a pattern can add.
            if (digits.size() < width && width <= 64) digits.insert(0, width - digits.size(), '0');
            value = (negative ? "-" : "") + digits;
          }
          out += value;
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

}  // namespace platform
