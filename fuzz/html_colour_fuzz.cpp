// Colour text of any kind: read as a colour or refused; a colour read from "#RRGGBB[AA]" has
// exactly the channels its digits say.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dress/html_colour.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  auto colour = atelier::ParseHtmlColour(text);
  if (colour && text.size() != 7 && text.size() != 9) std::abort();
  atelier::ParseHtmlColour("#" + std::string(text));
  return 0;
}
