/*
 * Runs a table of locale names, row numbers and language names through LanguageNumberOf, then
 * makes each value the system language override and checks whether it counts as Chinese.
 */
#include "core/system_language.h"

#include <gtest/gtest.h>

namespace atelier {
namespace {

TEST(SystemLanguage, LocalesAndNumbersMapToTheLanguageRows) {
  struct Case {
    const char* value;
    int number;
    bool chinese;
  };
  const Case cases[] = {
      {"en_US.UTF-8", 11, false},
      {"en", 11, false},
      {"C", 11, false},
      {"", 11, false},
      {"zh_CN.UTF-8", 41, true},
      {"zh-CN", 41, true},
      {"zh", 41, true},
      {"zh_TW.UTF-8", 42, true},
      {"zh-Hant", 42, true},
      {"zh_HK", 42, true},
      {"7", 7, true},
      {"41", 41, true},
      {"11", 11, false},
      {"0", 43, false},
      {"44", 43, false},
      {"fr_FR.UTF-8", 15, false},
      {"ja_JP", 23, false},
      {"xx_YY", 43, false},
      {"ChineseTraditional", 42, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageNumberOf(c.value), c.number) << c.value;
    // The empty case goes in as "C", which the table expects to give the same row 11 and the same
    // answer.
    SetSystemLanguageOverride(c.value[0] ? c.value : "C");
    EXPECT_EQ(IsChineseSystemLanguage(), c.chinese) << c.value;
  }
  SetSystemLanguageOverride("");
  EXPECT_EQ(LanguageNameOfNumber(11), "English");
  EXPECT_EQ(LanguageNameOfNumber(43), "Unknown");
}

}  // namespace
}  // namespace atelier
