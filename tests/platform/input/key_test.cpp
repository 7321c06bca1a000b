/*
 * Checks the mapping between keys and their names in both directions. Names are matched without
 * regard to case, and text that names no key gives Key::Unknown, whose own name is empty.
 */
#include "platform/input/key.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(KeyTest, EveryKeyIsFoundAgainByItsNameInAnyCase) {
  // Walks the enum by number, so it relies on the values from A to Down having no gaps; a key
  // added after Down would not be visited.
  for (int i = static_cast<int>(Key::A); i <= static_cast<int>(Key::Down); ++i) {
    const Key key = static_cast<Key>(i);
    const std::string name(KeyName(key));
    ASSERT_FALSE(name.empty()) << "key " << i << " has no name";
    EXPECT_EQ(KeyFromName(name), key) << name;
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    EXPECT_EQ(KeyFromName(lower), key) << lower;
  }
}

TEST(KeyTest, ScriptsNameKeysAsTheReadmeDoes) {
  struct Case {
    const char* name;
    Key key;
  };
  const Case cases[] = {
      {"Escape", Key::Escape},  {"Return", Key::Return}, {"Backspace", Key::Backspace},
      {"Tab", Key::Tab},        {"V", Key::V},           {"v", Key::V},
      {"7", Key::Digit7},       {"F10", Key::F10},       {"Keypad Enter", Key::KeypadEnter},
      {"", Key::Unknown},       {"Hyper", Key::Unknown}, {"F13", Key::Unknown},
      {"ctrl+V", Key::Unknown},  // Modifiers are the script runner's, not part of a key's name.
  };
  for (const Case& c : cases) EXPECT_EQ(KeyFromName(c.name), c.key) << '"' << c.name << '"';
  EXPECT_EQ(KeyName(Key::Unknown), "");
}

}  // namespace
}  // namespace platform
