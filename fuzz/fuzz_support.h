// What every fuzz target shares: the log goes nowhere (a target's inputs are all errors, and
// writing them would be most of the time), and the input as text or as lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace fuzz {

inline void SilenceLog() {
  static const bool silenced = [] {
    platform::SetLogSink([](std::string_view) {});
    return true;
  }();
  (void)silenced;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The text cut at each line break (the last line may be empty).
inline std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const std::size_t cut = text.find('\n');
    lines.push_back(text.substr(0, cut));
    if (cut == std::string_view::npos) return lines;
    text.remove_prefix(cut + 1);
  }
}

}  // namespace fuzz
