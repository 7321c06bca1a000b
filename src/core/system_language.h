// The device language, for the choices the game makes by it (overlay art, the text table). The
// --lang command line value (a language number or a locale) overrides the environment's locale
// (LC_ALL, LC_MESSAGES, LANG).
//
// Language numbers are the rows of the language table: the system language's index in the list
// Afrikaans 0, Arabic 1, ... English 10, ... Chinese Simplified 40, Chinese Traditional 41,
// not identified 42, plus 1 (English is 11, Chinese Simplified 41, unknown 43).
#pragma once

#include <string>
#include <string_view>

namespace atelier {

// "ChineseSimplified", "English", ... or "Unknown".
std::string SystemLanguageName();
// 1 to 43, as above.
int SystemLanguageNumber();
// Chinese, Chinese Simplified or Chinese Traditional.
bool IsChineseSystemLanguage();

// The language number of a locale ("zh_CN.UTF-8", "zh-TW", "en", "C") or of a number "1".."43";
// 43 for anything not identified.
int LanguageNumberOf(std::string_view localeOrNumber);
// The name of a language number ("Unknown" outside 1..43).
std::string LanguageNameOfNumber(int number);

// Empty clears the override.
void SetSystemLanguageOverride(std::string localeOrNumber);

}  // namespace atelier
