/*
 * Parses command lines against a table of declared options. Flag and Value add entries to
 * options_; Parse then walks the arguments once, looks each up with Find and calls its handler
 * straight away. A value handler returns an empty string for success and a reason otherwise. The
 * helpers at the end follow the same convention, so a handler can pass their result on.
 */
#include "platform/app/option_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {

OptionTable& OptionTable::Flag(std::string name, std::string help, std::function<void()> onSet) {
  options_.push_back({std::move(name), {}, std::move(help), std::move(onSet), {}});
  return *this;
}

// valueName must not be empty: Parse takes an empty one as the sign of a flag and would call
// onSet, which is not set here.
OptionTable& OptionTable::Value(std::string name, std::string valueName, std::string help,
                                ValueHandler onValue) {
  options_.push_back({std::move(name), std::move(valueName), std::move(help), {}, std::move(onValue)});
  return *this;
}

const OptionTable::Option* OptionTable::Find(std::string_view name) const {
  // The first match wins, so a name declared twice keeps its first handler, though Help lists
  // both.
  for (const Option& option : options_) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Handlers run while the arguments are being read, so those ahead of a bad argument have already
// taken effect when Error is returned.
OptionTable::Result OptionTable::Parse(int argc, const char* const* argv) const {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return {Outcome::ShowHelp, {}};
    std::string_view name = arg;
    std::string_view inlineValue;
    bool hasInlineValue = false;
    // Only arguments with two dashes are split, and at the first equals sign: "--name=a=b" gives
    // the value "a=b".
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      inlineValue = arg.substr(eq + 1);
      hasInlineValue = true;
    }
    const Option* option = Find(name);
    if (!option) {
      if (!arg.starts_with("-")) return {Outcome::Error, "unexpected argument \"" + std::string(arg) + "\""};
      return {Outcome::Error, "unknown option " + std::string(name)};
    }
    if (option->valueName.empty()) {
      if (hasInlineValue) return {Outcome::Error, "option " + option->name + " takes no value"};
      option->onSet();
      continue;
    }
    std::string_view value;
    if (hasInlineValue) {
      value = inlineValue;
    } else if (i + 1 < argc) {
      // The next argument is taken whatever it looks like, so a negative number such as -5 works
      // as a value, and "--help" in this place is a value too.
      value = argv[++i];
    } else {
      return {Outcome::Error, "option " + option->name + " needs a value " + option->valueName};
    }
    if (std::string reason = option->onValue(value); !reason.empty()) {
      return {Outcome::Error, "bad value \"" + std::string(value) + "\" for " + option->name + ": " + reason};
    }
  }
  return {};
}

std::string OptionTable::Help(std::string_view usage) const {
  std::string out = "Usage: " + std::string(usage) + "\n\nOptions:\n";
  // Starts from "--help", which is printed below but is not in options_. Every left column then
  // fits, and the unsigned subtraction for the padding cannot wrap.
  std::size_t width = std::string_view("--help").size();
  auto left = [](const Option& o) { return o.valueName.empty() ? o.name : o.name + " " + o.valueName; };
  for (const Option& option : options_) width = std::max(width, left(option).size());
  auto line = [&](const std::string& l, const std::string& help) {
    out += "  " + l + std::string(width - l.size() + 2, ' ') + help + "\n";
  };
  for (const Option& option : options_) line(left(option), option.help);
  line("--help", "Print this help and exit.");
  return out;
}

std::string ParseIntOption(std::string_view text, long long min, long long max, int* out) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be used: "12px" stops after 12 and is refused.
  if (text.empty() || ec != std::errc() || ptr != end) return "expected a whole number";
  // Checked before narrowing, so min and max must themselves lie within the range of int.
  if (value < min || value > max)
    return "expected a number from " + std::to_string(min) + " to " + std::to_string(max);
  *out = static_cast<int>(value);
  return {};
}

std::string ParseFloatOption(std::string_view text, double min, double max, float* out) {
  // strtod needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const double value = copy.empty() ? NAN : std::strtod(copy.c_str(), &end);
  // strtod also accepts "inf" and "nan", which the finite check turns away.
  if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value)) return "expected a number";
  if (value < min || value > max) {
    return "expected a number from " + std::to_string(int(min)) + " to " + std::to_string(int(max));
  }
  *out = static_cast<float>(value);
  return {};
}

std::string ParseSizeOption(std::string_view text, int min, int max, int* width, int* height) {
  const auto x = text.find_first_of("xX");
  const std::string expected = "expected WIDTHxHEIGHT such as 1280x720, each from " + std::to_string(min) +
                               " to " + std::to_string(max);
  if (x == std::string_view::npos) return expected;
  int w = 0, h = 0;
  // Both sides go into locals first, so the caller's width and height stay untouched unless both
  // fit. A second x is refused: "1x2x3" splits into "1" and "2x3", and the latter is no whole
  // number.
  if (!ParseIntOption(text.substr(0, x), min, max, &w).empty() ||
      !ParseIntOption(text.substr(x + 1), min, max, &h).empty()) {
    return expected;
  }
  *width = w;
  *height = h;
  return {};
}

std::string ParseChoiceOption(std::string_view text, const std::vector<std::string>& choices,
                              std::string* out) {
  for (const std::string& choice : choices) {
    if (text == choice) {
      *out = choice;
      return {};
    }
  }
  std::string list;
  // The bar goes in front of a name once the list has text, giving "a|b|c".
  for (const std::string& choice : choices) list += (list.empty() ? "" : "|") + choice;
  return "expected one of " + list;
}

}  // namespace platform
