/*
 * Converts between keys and their names in both directions. Letters, digits and function keys are
 * computed from their offset within a contiguous run of the enum, while the remaining named keys
 * come from a table. Both directions use the same strings, so a name from KeyName leads
 * KeyFromName back to the same key.
 */
#include "platform/input/key.h"

#include <string>

namespace platform {
namespace {

struct NamedKey {
  Key key;
  std::string_view name;
};

// The keys with a word for a name; letters, digits and function keys are named by rule below.
constexpr NamedKey kNamedKeys[] = {
    {Key::Return, "Return"}, {Key::KeypadEnter, "Keypad Enter"},
    {Key::Escape, "Escape"}, {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},       {Key::Space, "Space"},
    {Key::Delete, "Delete"}, {Key::Insert, "Insert"},
    {Key::Home, "Home"},     {Key::End, "End"},
    {Key::PageUp, "PageUp"}, {Key::PageDown, "PageDown"},
    {Key::Left, "Left"},     {Key::Right, "Right"},
    {Key::Up, "Up"},         {Key::Down, "Down"},
};

// The character order here and in the two constants below must match the enum's order, since
// positions are used as offsets.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kFunctionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                              "F7", "F8", "F9", "F10", "F11", "F12"};

// Only meaningful when `key` lies in the run that starts at `first`; callers check the range
// beforehand.
int Offset(Key key, Key first) {
  return static_cast<int>(key) - static_cast<int>(first);
}

Key Nth(Key first, std::size_t n) {
  return static_cast<Key>(static_cast<int>(first) + static_cast<int>(n));
}

// Changes ASCII letters only, whatever the locale.
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

}  // namespace

// The views point at constants, so they stay valid. Key::D has offset 3, and substr(3, 1) gives
// "D".
std::string_view KeyName(Key key) {
  if (key >= Key::A && key <= Key::Z) return kLetters.substr(Offset(key, Key::A), 1);
  if (key >= Key::Digit0 && key <= Key::Digit9) return kDigits.substr(Offset(key, Key::Digit0), 1);
  if (key >= Key::F1 && key <= Key::F12) return kFunctionKeys[Offset(key, Key::F1)];
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return named.name;
  }
  return "";
}

Key KeyFromName(std::string_view name) {
  // Single characters are settled here: "d" becomes "D" at position 3 and so Key::D, and a
  // character such as "+" is Unknown without a search of the tables.
  if (name.size() == 1) {
    if (const std::size_t letter = kLetters.find(Upper(name[0])); letter != std::string_view::npos) {
      return Nth(Key::A, letter);
    }
    if (const std::size_t digit = kDigits.find(name[0]); digit != std::string_view::npos) {
      return Nth(Key::Digit0, digit);
    }
    return Key::Unknown;
  }
  // "f5" matches index 4, and F1 + 4 is F5.
  for (std::size_t i = 0; i < std::size(kFunctionKeys); ++i) {
    if (EqualNoCase(name, kFunctionKeys[i])) return Nth(Key::F1, i);
  }
  for (const NamedKey& named : kNamedKeys) {
    if (EqualNoCase(name, named.name)) return named.key;
  }
  return Key::Unknown;
}

}  // namespace platform
