// The store keeps lists of integers as one text: decimal integers joined by commas ("3,17,-2").
#pragma once

#include <string_view>
#include <vector>

namespace atelier {

struct IntListText {
  std::vector<int> values;  // the parts that are decimal integers, in order
  bool hadBadPart = false;  // some part was empty, not a number or out of range (left out)
};

// The integers of a stored list; the empty text is the empty list.
IntListText ParseIntListText(std::string_view text);

}  // namespace atelier
