// A command-line parser driven by a table of options, so adding an option is one entry: its
// name, the name of its value (none for a flag), one line of help, and what to do with it.
// Errors are one line naming the option and the value.
//
//   OptionTable table;
//   table.Flag("--headless", "Run without a window.", [&] { headless = true; });
//   table.Value("--frames", "N", "Quit after N frames.", [&](std::string_view v) {
//     return ParseIntOption(v, 1, 1'000'000, &frames);  // "" when fine, else the reason
//   });
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class OptionTable {
 public:
  // Returns an empty string when the value was taken, else why it was refused.
  using ValueHandler = std::function<std::string(std::string_view value)>;

  OptionTable& Flag(std::string name, std::string help, std::function<void()> onSet);
  OptionTable& Value(std::string name, std::string valueName, std::string help, ValueHandler onValue);

  enum class Outcome { Run, ShowHelp, Error };
  struct Result {
    Outcome outcome = Outcome::Run;
    std::string error;  // One line for Outcome::Error.
  };
  // Accepts "--name value" and "--name=value"; "--help" and "-h" ask for the help text.
  Result Parse(int argc, const char* const* argv) const;

  // "Usage: <usage>" followed by one aligned line per option.
  std::string Help(std::string_view usage) const;

 private:
  struct Option {
    std::string name;
    std::string valueName;  // Empty for a flag.
    std::string help;
    std::function<void()> onSet;
    ValueHandler onValue;
  };
  const Option* Find(std::string_view name) const;
  std::vector<Option> options_;
};

// Value parsers for option handlers: they store the value and return "" or the reason.
std::string ParseIntOption(std::string_view text, long long min, long long max, int* out);
std::string ParseFloatOption(std::string_view text, double min, double max, float* out);
// "WxH" with both sides in [min, max].
std::string ParseSizeOption(std::string_view text, int min, int max, int* width, int* height);
// One of `choices`.
std::string ParseChoiceOption(std::string_view text, const std::vector<std::string>& choices,
                              std::string* out);

}  // namespace platform
