// Merges the text sources (content/texts/*.json: text ID -> {"en", "zh_cn", "zh_tw"}) into the
// per-language text tables the game loads ("Table/language_en" and the others).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace atelier {

// The languages every text source carries, with the table each one becomes.
struct TextLanguage {
  std::string key;    // member name in a source entry ("en")
  std::string table;  // table file name without ".json" ("language_en")
};
const std::vector<TextLanguage>& TextLanguages();

struct TextMergeResult {
  // language key -> (text ID -> text)
  std::map<std::string, std::map<int, std::string>> texts;
  // "FILE:LINE: problem" lines; a source with problems still contributes its good entries.
  std::vector<std::string> problems;
};

// Reads every source file and merges them. Problems: unreadable or invalid JSON, an ID that is not
// a positive integer, an entry that is not an object of strings, a language missing from an entry,
// an empty text, and one ID defined in two places (the first definition is kept).
TextMergeResult MergeTextSources(const std::vector<std::string>& sourceFiles);

// The table text of one language in the game's table line format: "[" line, one
// {"ID":N,"text":"..."} record per line in ascending ID order, "]" with no line feed after it.
std::string FormatTextTable(const std::map<int, std::string>& texts);

// Writes the three language tables into `tableDir`. A file whose content would not change is left
// untouched, so later build steps see no change. Returns false (with a problem line) on a write error.
bool WriteTextTables(const TextMergeResult& merged, const std::string& tableDir,
                     std::vector<std::string>& problems);

}  // namespace atelier
