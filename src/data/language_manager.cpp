/*
 * Turns a locale name or an override into a row of the language list and serves texts from that
 * row's table. Init has to run before Text, and the language list must be loaded before Init. It
 * loads the chosen table into CommonData and, for a language other than English, a second English
 * table that Text falls back on.
 */
#include "data/language_manager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>

#include "data/common_data.h"
#include "data/table_manager.h"
#include "platform/log.h"

namespace atelier {

namespace {

// Language numbering of the language list, before the +1 of the row key.
const std::map<std::string, int>& LanguageCodes() {
  // Codes for the same language share a number, such as "he" and the older "iw". The row is one
  // higher: "en" is 10 here and row 11 in the list.
  static const std::map<std::string, int> codes = {
      {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"cs", 7},
      {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15},
      {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21},
      {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27},
      {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sk", 32},
      {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
  };
  return codes;
}

// These also lack the +1: 40 becomes kChineseSimplifiedRow, 41, and 42 becomes kUnknownRow, 43.
constexpr int kChineseSimplified = 40;
constexpr int kChineseTraditional = 41;
constexpr int kUnknown = 42;

std::string Lower(std::string text) {
  // The character is taken as unsigned because tolower is undefined for the negative values a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The language number of a locale, or empty for one this game does not know.
std::optional<int> LanguageOfLocale(const std::string& locale) {
  // Encoding and modifier are cut off and both separators made equal, so "zh_TW.UTF-8" and "zh-TW"
  // both end as "zh" and "tw", number 41.
  std::string name = locale.substr(0, locale.find_first_of(".@"));
  std::replace(name.begin(), name.end(), '-', '_');
  const std::size_t cut = name.find('_');
  const std::string language = Lower(name.substr(0, cut));
  const std::string region = cut == std::string::npos ? "" : Lower(name.substr(cut + 1));
  if (language == "zh") {
    if (region == "cn" || region == "sg" || region == "hans") return kChineseSimplified;
    if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return kChineseTraditional;
    return 6;
  }
  auto found = LanguageCodes().find(language);
  if (found == LanguageCodes().end()) return std::nullopt;
  return found->second;
}

}  // namespace

int LanguageManager::RowFromLocale(const std::string& locale) {
  return LanguageOfLocale(locale).value_or(kUnknown) + 1;
}

int LanguageManager::DeviceRow() {
  // The first variable that is set and not empty decides, even if its locale is unknown: with
  // LC_ALL=C the result is 43 and LANG is not looked at.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return RowFromLocale(value);
  }
  return kUnknownRow;
}

std::optional<int> LanguageManager::ParseLanguageArgument(const std::string& value, std::string& error) {
  // Digits alone are taken as a row without adding 1, so "11" and "en" choose the same row. A
  // number too long for an int fails in from_chars and gets the range error.
  if (!value.empty() &&
      std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); })) {
    int row = -1;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), row);
    if (ec == std::errc() && end == value.data() + value.size() && row >= 0 && row <= kUnknownRow) return row;
    error = "language number out of range (0 to 43)";
    return std::nullopt;
  }
  if (auto language = LanguageOfLocale(value)) return *language + 1;
  error = "not a language number or a known locale such as en, en_US or zh-TW";
  return std::nullopt;
}

bool LanguageManager::LoadRow(int row, Table<int, LanguageJsonObject>& into) {
  const LanguageInfoJsonObject* info = CommonData::Instance().LanguageTable.TryFind(row);
  if (info == nullptr || info->jsonName.empty()) {
    platform::Log("Table/default_language: no text table for language row " + std::to_string(row));
    return false;
  }
  // Cleared only once the row is known to name a table, so an unknown row leaves the old contents
  // in place.
  into.clear();
  return TableManager::Instance().LoadTable("Table/" + info->jsonName, into);
}

bool LanguageManager::Init() {
  CommonData& data = CommonData::Instance();
  reported_.clear();
  english_.clear();
  english_.SetName("LanguageData(English)");
  currentRow_ = overrideRow_.value_or(DeviceRow());
  const bool loaded = LoadRow(currentRow_, data.LanguageData);
  if (!loaded) {
    platform::Log("Language row " + std::to_string(currentRow_) + " unavailable; using English");
    currentRow_ = kEnglishRow;
    // English is now the main table, so english_ stays empty: a second copy could not supply any
    // more texts.
    return LoadRow(kEnglishRow, data.LanguageData);
  }
  // The result is ignored on purpose: without the English table the chosen language still works,
  // and missing IDs show as "[57]".
  if (currentRow_ != kEnglishRow) LoadRow(kEnglishRow, english_);
  return true;
}

std::string LanguageManager::Text(int id) {
  if (const LanguageJsonObject* text = CommonData::Instance().LanguageData.TryFind(id)) return text->text;
  const LanguageJsonObject* english = english_.TryFind(id);
  // insert reports true only for an ID not seen since the last Init, which keeps a text drawn
  // repeatedly from flooding the log.
  if (reported_.insert(id).second) {
    platform::Log("LanguageData: no text for ID " + std::to_string(id) + " in language row " +
                  std::to_string(currentRow_) + (english ? "; showing the English text" : ""));
  }
  return english ? english->text : "[" + std::to_string(id) + "]";
}

}  // namespace atelier
