/*
 * Turns JSON text sources into one table file per language. Merging walks the files in the order
 * given, checks each entry and stores its good texts by language and ID, while faults are
 * collected as "FILE:LINE" lines instead of stopping the run. Writing then formats each language's
 * map and replaces a table only if its bytes differ. The language list drives both halves, so a
 * language added there is both required in the sources and given a table.
 */
#include "text_merge.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>

namespace atelier {
namespace {

// Binary mode keeps the bytes exact, which both the table comparison and the parser's byte
// positions depend on. An empty file gives an empty string, not nullopt.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return buffer.str();
}

// Writes beside the target and renames over it, so an interrupted build never leaves a half table.
bool ReplaceFile(const std::string& path, const std::string& text, std::string& error) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Pushes buffered data out now, so that a full disk, for instance, shows in the stream state
    // tested next and not after the rename. The enclosing block then closes the file before it is
    // renamed.
    out.flush();
    if (!out) {
      error = "cannot write " + temporary;
      std::remove(temporary.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    error = ec.message();
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

// Line (from 1) of the `occurrence`-th place (from 0) the member "key" is written, so a problem
// points at its entry.
int LineOfKey(const std::string& text, const std::string& key, int occurrence = 0) {
  // The quotes are part of the search, so looking for 1 does not stop at "10" or "21".
  const std::string quoted = "\"" + key + "\"";
  std::size_t at = text.find(quoted);
  for (int i = 0; i < occurrence && at != std::string::npos; ++i) at = text.find(quoted, at + quoted.size());
  if (at == std::string::npos) return 1;
  int line = 1;
  for (std::size_t i = 0; i < at; ++i) line += text[i] == '\n' ? 1 : 0;
  return line;
}

// The whole key must be a plain decimal int: "12a" leaves characters over, "-3" is not positive,
// and a value too big for int sets ec. "007" is refused so that an ID has just one spelling. `id`
// may have been changed even when this returns false.
bool ParseTextId(const std::string& key, int& id) {
  const auto* end = key.data() + key.size();
  const auto [ptr, ec] = std::from_chars(key.data(), end, id);
  return ec == std::errc() && ptr == end && id > 0 && key[0] != '0';
}

}  // namespace

const std::vector<TextLanguage>& TextLanguages() {
  static const std::vector<TextLanguage> languages = {
      {"en", "language_en"}, {"zh_cn", "language_zh_cn"}, {"zh_tw", "language_zh_tw"}};
  return languages;
}

TextMergeResult MergeTextSources(const std::vector<std::string>& sourceFiles) {
  TextMergeResult result;
  // Lives across the whole loop, so the order of sourceFiles decides which definition of an ID
  // wins.
  std::map<int, std::string> firstDefinedIn;  // text ID -> "FILE:LINE"
  for (const auto& path : sourceFiles) {
    const auto read = ReadWholeFile(path);
    if (!read) {
      result.problems.push_back(path + ":1: cannot read the text source");
      continue;
    }
    const std::string& text = *read;
    nlohmann::json root;
    try {
      // The JSON reader would silently keep the last of two equal members; duplicates are caught
      // while parsing (at the top level, where the text IDs are) and the first one is kept, as
      // across files.
      std::map<std::string, int> seen;
      root = nlohmann::json::parse(
          text, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            if (depth == 1 && event == nlohmann::json::parse_event_t::key) {
              const auto key = parsed.get<std::string>();
              const int count = seen[key]++;
              if (count > 0) {
                result.problems.push_back(path + ":" + std::to_string(LineOfKey(text, key, count)) +
                                          ": text " + key + " is defined twice in this file (first on line " +
                                          std::to_string(LineOfKey(text, key)) + ")");
              }
              return count == 0;
            }
            return true;
          });
    } catch (const nlohmann::json::parse_error& e) {
      // The parser reports a byte position; turn it into a line.
      int line = 1;
      // At an unexpected end of input the reported position can lie past the last byte, hence the
      // second bound.
      for (std::size_t i = 0; i < e.byte && i < text.size(); ++i) line += text[i] == '\n' ? 1 : 0;
      result.problems.push_back(path + ":" + std::to_string(line) + ": not valid JSON");
      continue;
    }
    if (!root.is_object()) {
      result.problems.push_back(path + ":1: a text source must be one object of text IDs");
      continue;
    }
    for (const auto& [key, entry] : root.items()) {
      const std::string where = path + ":" + std::to_string(LineOfKey(text, key));
      int id = 0;
      if (!ParseTextId(key, id)) {
        result.problems.push_back(where + ": text ID \"" + key + "\" is not a positive integer");
        continue;
      }
      if (!entry.is_object()) {
        result.problems.push_back(where + ": text " + key + " must be an object of language texts");
        continue;
      }
      if (const auto first = firstDefinedIn.find(id); first != firstDefinedIn.end()) {
        result.problems.push_back(where + ": text " + key + " is already defined at " + first->second);
        continue;
      }
      // The ID is claimed before its texts are checked, so a later definition is refused even if
      // this one lacks a language. An entry that is not an object never gets here and claims
      // nothing.
      firstDefinedIn.emplace(id, where);
      for (const auto& language : TextLanguages()) {
        const auto value = entry.find(language.key);
        if (value == entry.end() || value->is_null()) {
          result.problems.push_back(where + ": text " + key + " has no \"" + language.key + "\" text");
        } else if (!value->is_string()) {
          result.problems.push_back(where + ": text " + key + " \"" + language.key + "\" is not a string");
        } else if (value->get_ref<const std::string&>().empty()) {
          result.problems.push_back(where + ": text " + key + " \"" + language.key + "\" is empty");
        } else {
          // Each language is stored on its own, so a missing "zh_tw" does not hold back the "en"
          // text. A language without any good text gets no map at all, which WriteTextTables
          // allows for.
          result.texts[language.key][id] = value->get<std::string>();
        }
      }
    }
  }
  return result;
}

// For texts 1 and 3 the lines are [ then {"ID":1,"text":"a"}, then {"ID":3,"text":"b"} then ]. No
// texts give just the two brackets.
std::string FormatTextTable(const std::map<int, std::string>& texts) {
  std::string out = "[";
  std::size_t left = texts.size();
  for (const auto& [id, text] : texts) {
    nlohmann::ordered_json record;
    record["ID"] = id;
    record["text"] = text;
    // dump() escapes control characters, so a text with a line break still stays on one line.
    out += "\n" + record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Counts down so that the last record gets no comma, which JSON would not accept.
    if (--left > 0) out += ",";
  }
  out += "\n]";
  return out;
}

// `problems` may be merged.problems itself, as the command line tool passes it, so only
// merged.texts is read here.
bool WriteTextTables(const TextMergeResult& merged, const std::string& tableDir,
                     std::vector<std::string>& problems) {
  bool ok = true;
  std::error_code ec;
  // The result is not tested: if the directory cannot be made, the table writes below fail and
  // report it.
  std::filesystem::create_directories(tableDir, ec);
  for (const auto& language : TextLanguages()) {
    // A language without texts still gets its file, holding an empty list.
    static const std::map<int, std::string> kNone;
    const auto found = merged.texts.find(language.key);
    const std::string table = FormatTextTable(found == merged.texts.end() ? kNone : found->second);
    const std::string path = tableDir + "/" + language.table + ".json";
    if (const auto existing = ReadWholeFile(path); existing && *existing == table) continue;
    // A failed table does not end the loop, so the remaining languages are still written and each
    // failure has its own line.
    if (std::string error; !ReplaceFile(path, table, error)) {
      problems.push_back(path + ":1: cannot write the text table (" + error + ")");
      ok = false;
    }
  }
  return ok;
}

}  // namespace atelier
