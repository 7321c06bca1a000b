// Playthrough script text of any kind: every line splits into words or is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "platform/script/script_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int number = 0;
  for (std::string_view line : fuzz::Lines(fuzz::Text(data, size))) {
    platform::ScriptLine out;
    out.number = ++number;
    std::string error;
    if (!platform::SplitScriptLine(line, out, &error) && error.empty()) std::abort();
    std::size_t letters = 0;
    for (const std::string& word : out.words) letters += word.size();
    if (letters > line.size()) std::abort();
  }
  return 0;
}
