// Stored date-time texts of any kind, in both stored forms: the round-trip text and the decimal
// packed value. Each reads or reads as absent; what reads in the fixed form writes back to a text
// that reads to the same time.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/date_time_codec.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::Text(data, size));
  if (auto time = atelier::ParseDateTimeText(text)) {
    const std::string written = atelier::FormatDateTimeText(*time);
    auto again = atelier::ParseDateTimeText(written);
    if (!again) std::abort();
    if (atelier::FormatDateTimeText(*again) != written) std::abort();
  }
  std::int64_t packed = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), packed);
  if (ec == std::errc() && end == text.data() + text.size()) {
    if (auto time = atelier::UnpackDateTime(packed)) atelier::PackLocalDateTime(*time);
  }
  return 0;
}
