// The store's integer-list texts of any kind: the good parts read, the rest are left out, and a
// list written the way the store writes it reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/int_list_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const atelier::IntListText list = atelier::ParseIntListText(fuzz::Text(data, size));
  if (list.values.size() > size / 2 + 1) std::abort();
  std::string joined;
  for (std::size_t i = 0; i < list.values.size(); ++i)
    joined += (i ? "," : "") + std::to_string(list.values[i]);
  const atelier::IntListText again = atelier::ParseIntListText(joined);
  if (again.hadBadPart || again.values != list.values) std::abort();
  return 0;
}
