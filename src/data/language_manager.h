// Chooses the text table of the device's language and looks texts up by numeric ID. The language
// comes from the desktop locale (LC_ALL, LC_MESSAGES, LANG) or an override (--lang). A language
// without a row, or whose text table is missing, falls back to English; a text ID missing from
// the table shows the English text, else the ID in brackets, and is logged once.
#pragma once

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/singleton.h"
#include "data/table.h"
#include "data/table_records.h"
#include "platform/text/text_format.h"

namespace atelier {

using platform::FormatText;

class LanguageManager : public SingleTon<LanguageManager> {
 public:
  static constexpr int kEnglishRow = 11;
  static constexpr int kChineseSimplifiedRow = 41;
  static constexpr int kChineseTraditionalRow = 42;
  static constexpr int kUnknownRow = 43;

  // Row of the language list for a locale name ("zh_TW.UTF-8" -> 42, "en_GB" -> 11,
  // "C" or unknown -> 43).
  static int RowFromLocale(const std::string& locale);
  // The desktop's locale from LC_ALL, LC_MESSAGES or LANG (the first one set).
  static int DeviceRow();
  // A --lang value: a row number 0..43 or a locale name. Empty, with `error` set to the reason
  // (without the value), if neither.
  static std::optional<int> ParseLanguageArgument(const std::string& value, std::string& error);

  void SetOverrideRow(std::optional<int> row) { overrideRow_ = row; }
  // The row Init chose (after any fallback).
  int CurrentRow() const { return currentRow_; }

  // Loads the chosen language's text table into CommonData.LanguageData (and the English one
  // for missing IDs). False if not even the English table could be loaded.
  bool Init();

  // The text of `id` in the chosen language.
  std::string Text(int id);
  template <typename... Args>
  std::string Format(int id, const Args&... args) {
    return FormatText(Text(id), {ToText(args)...});
  }

 private:
  template <typename T>
  static std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_integral_v<T>) {
      return std::to_string(value);
    } else {
      std::ostringstream out;
      out << value;
      return out.str();
    }
  }
  bool LoadRow(int row, Table<int, LanguageJsonObject>& into);

  std::optional<int> overrideRow_;
  int currentRow_ = kEnglishRow;
  Table<int, LanguageJsonObject> english_;
  std::set<int> reported_;
};

}  // namespace atelier
