/*
 * Splits a comma-joined text into integers, keeping the readable parts in order and flagging bad
 * ones instead of rejecting the list.
 */
#include "data/int_list_text.h"

#include <charconv>

namespace atelier {

IntListText ParseIntListText(std::string_view text) {
  IntListText list;
  if (text.empty()) return list;
  while (true) {
    const std::size_t cut = text.find(',');
    const std::string_view part = text.substr(0, cut);
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // "3,17," ends in an empty part: values are 3 and 17, hadBadPart is true.
    if (!part.empty() && ec == std::errc() && end == part.data() + part.size()) {
      list.values.push_back(value);
    } else {
      list.hadBadPart = true;
    }
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  return list;
}

}  // namespace atelier
