// Command lines of any kind (one argument a line): each is taken, asks for the help text, or is
// refused with one line that names what was wrong.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SilenceLog();
  std::vector<std::string> arguments = {"atelier"};
  for (std::string_view line : fuzz::Lines(fuzz::Text(data, size))) {
    if (arguments.size() > 32) break;
    arguments.emplace_back(line);
  }
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  atelier::CommandLine cl;
  const platform::OptionTable options = atelier::BuildCommandLineOptions(cl);
  const auto parsed = options.Parse(static_cast<int>(argv.size()), argv.data());
  if (parsed.outcome == platform::OptionTable::Outcome::Error &&
      (parsed.error.empty() || parsed.error.find('\n') != std::string::npos)) {
    std::abort();
  }
  return 0;
}
