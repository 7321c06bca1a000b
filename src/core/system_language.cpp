/*
 * Works out the device language as a row number of one table. The override, or else the
 * environment's locale, goes through LanguageNumberOf, and the name and the Chinese check are
 * derived from that number. Nothing is cached, so a new override counts from the next call.
 */
#include "core/system_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace atelier {

namespace {

// Both the number of the last row and the upper bound of valid numbers, so it must move with the
// table's size.
constexpr int kUnknownNumber = 43;

// Index = language number - 1, with the ISO 639-1 code of each language.
struct LanguageEntry {
  const char* name;
  const char* code;
};
// The order is the numbering: moving or inserting a row renumbers those after it. Rows with an
// empty code are found by name or number, not by the code search.
constexpr std::array<LanguageEntry, 43> kLanguages = {{
    {"Afrikaans", "af"},  {"Arabic", "ar"},          {"Basque", "eu"},
    {"Belarusian", "be"}, {"Bulgarian", "bg"},       {"Catalan", "ca"},
    {"Chinese", "zh"},    {"Czech", "cs"},           {"Danish", "da"},
    {"Dutch", "nl"},      {"English", "en"},         {"Estonian", "et"},
    {"Faroese", "fo"},    {"Finnish", "fi"},         {"French", "fr"},
    {"German", "de"},     {"Greek", "el"},           {"Hebrew", "he"},
    {"Hungarian", "hu"},  {"Icelandic", "is"},       {"Indonesian", "id"},
    {"Italian", "it"},    {"Japanese", "ja"},        {"Korean", "ko"},
    {"Latvian", "lv"},    {"Lithuanian", "lt"},      {"Norwegian", "no"},
    {"Polish", "pl"},     {"Portuguese", "pt"},      {"Romanian", "ro"},
    {"Russian", "ru"},    {"SerboCroatian", "sh"},   {"Slovak", "sk"},
    {"Slovenian", "sl"},  {"Spanish", "es"},         {"Swedish", "sv"},
    {"Thai", "th"},       {"Turkish", "tr"},         {"Ukrainian", "uk"},
    {"Vietnamese", "vi"}, {"ChineseSimplified", ""}, {"ChineseTraditional", ""},
    {"Unknown", ""},
}};

// Matches case exactly. 0 means not found and is the number of no row, so callers can test the
// result as a condition.
int NumberOfName(std::string_view name) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (name == kLanguages[i].name) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::string& Override() {
  static std::string value;
  return value;
}

// The unsigned char matters: std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string EnvironmentLocale() {
  // First match wins, in the POSIX order of precedence; a variable set to nothing counts as unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

// Tries digits, then a table name, then a locale. The special cases come before the code search
// because they need more than the code or have no row under it.
int LanguageNumberOf(std::string_view localeOrNumber) {
  if (!localeOrNumber.empty() && std::all_of(localeOrNumber.begin(), localeOrNumber.end(),
                                             [](unsigned char c) { return std::isdigit(c) != 0; })) {
    // Keeps the conversion below to two digits, so it cannot overflow. It also makes "011"
    // unknown, while "11" is English.
    if (localeOrNumber.size() > 2) return kUnknownNumber;
    const int number = std::atoi(std::string(localeOrNumber).c_str());
    return number >= 1 && number <= kUnknownNumber ? number : kUnknownNumber;
  }
  // Must see the text before it is lowercased, since the table's names are capitalised.
  if (const int named = NumberOfName(localeOrNumber)) return named;
  const std::string lower = Lower(localeOrNumber);
  // The POSIX default locale is the system's English.
  if (lower.empty() || lower == "c" || lower == "posix" || lower.rfind("c.", 0) == 0)
    return NumberOfName("English");
  // Cuts at the first separator: "zh_cn.utf-8" leaves "zh". Without a separator the whole text is
  // the code.
  const std::string code = lower.substr(0, std::min(lower.find_first_of("_-.@"), lower.size()));
  // Taken before the table search, which would stop at the plain Chinese row, 7. "zh_TW" gives 42;
  // "zh" alone or "zh_CN" gives 41.
  if (code == "zh") {
    const bool traditional = lower.find("tw") != std::string::npos || lower.find("hk") != std::string::npos ||
                             lower.find("mo") != std::string::npos || lower.find("hant") != std::string::npos;
    return NumberOfName(traditional ? "ChineseTraditional" : "ChineseSimplified");
  }
  // Bokmål and Nynorsk share the Norwegian row; below, "iw" and "in" are the older codes for
  // Hebrew and Indonesian.
  if (code == "nb" || code == "nn") return NumberOfName("Norwegian");
  if (code == "sr" || code == "hr" || code == "bs") return NumberOfName("SerboCroatian");
  if (code == "iw") return NumberOfName("Hebrew");
  if (code == "in") return NumberOfName("Indonesian");
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    // The empty check matters for text that starts with a separator, such as "_us": its empty code
    // would otherwise match ChineseSimplified.
    if (*kLanguages[i].code != '\0' && code == kLanguages[i].code) return static_cast<int>(i) + 1;
  }
  return kUnknownNumber;
}

std::string LanguageNameOfNumber(int number) {
  if (number < 1 || number > kUnknownNumber) return "Unknown";
  return kLanguages[static_cast<std::size_t>(number - 1)].name;
}

int SystemLanguageNumber() {
  const std::string& chosen = Override();
  return LanguageNumberOf(chosen.empty() ? EnvironmentLocale() : chosen);
}

std::string SystemLanguageName() {
  return LanguageNameOfNumber(SystemLanguageNumber());
}

bool IsChineseSystemLanguage() {
  const std::string name = SystemLanguageName();
  // Plain "Chinese" comes only from an explicit name or the number 7, as "zh" locales resolve to
  // one of the other two.
  return name == "Chinese" || name == "ChineseSimplified" || name == "ChineseTraditional";
}

void SetSystemLanguageOverride(std::string localeOrNumber) {
  Override() = std::move(localeOrNumber);
}

}  // namespace atelier
