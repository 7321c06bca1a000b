/*
 * Reads a content folder's tables into one ContentPack, sending whatever cannot be read to the
 * shared problem list and carrying on with the rest. The fixed tables load first; the text tables
 * follow, because part of their names come from the rows of the language table. The list of used
 * text IDs is read last. Problems are therefore listed in loading order.
 */
#include "content_pack.h"

#include <charconv>

#include "data/table_parser.h"
#include "platform/fs/file_io.h"

namespace atelier {
namespace {

// With keyedById the first record of an ID wins: a later one is reported and kept out of both rows
// and byId. Without it every parsed record is kept and byId stays empty, so Find and Has find
// nothing in such a table.
template <typename Record>
void LoadTable(const std::string& dir, const std::string& name, CheckedTable<Record>& table,
               ProblemList& problems, bool keyedById = true) {
  table.file = "Table/" + name + ".json";
  const auto text = platform::ReadFileText(dir + "/" + table.file);
  if (!text) {
    problems.Add(table.file, 1, "table is missing");
    return;
  }
  // Set before parsing, so a file whose lines are all bad still counts as present, unlike a
  // missing one.
  table.present = true;
  const auto parsed =
      ParseTableText<Record>(*text, table.file, [&](const std::string& line) { problems.AddLine(line); });
  for (const auto& line : parsed) {
    if (keyedById) {
      if (const auto* first = table.Find(line.record.ID)) {
        problems.Add(table.file, line.line,
                     "duplicate ID " + std::to_string(line.record.ID) + " (first on line " +
                         std::to_string(first->line) + ")");
        continue;
      }
      // The size before the push below is the index the new row gets: the third kept row is stored
      // under 2. An index stays valid when rows reallocates; a pointer would not.
      table.byId.emplace(line.record.ID, table.rows.size());
    }
    table.rows.push_back({line.line, line.record});
  }
}

void LoadTextTable(const std::string& dir, const std::string& name, TextTable& table, ProblemList& problems) {
  CheckedTable<LanguageJsonObject> rows;
  LoadTable(dir, name, rows, problems);
  table.file = rows.file;
  table.present = rows.present;
  for (const auto& row : rows.rows) {
    if (row.record.text.empty()) {
      problems.Add(table.file, row.line, "text " + std::to_string(row.record.ID) + " is empty");
    }
    // An empty text is stored too, so its ID still exists for later lookups and the problem stays
    // "empty", not "missing". LoadTable has already dropped repeated IDs, so both maps take every
    // row.
    table.texts.emplace(row.record.ID, row.record.text);
    table.lines.emplace(row.record.ID, row.line);
  }
}

void LoadUsedTextIds(const std::string& dir, ContentPack& pack, ProblemList& problems) {
  const std::string file = "text_ids_used.txt";
  const auto text = platform::ReadFileText(dir + "/" + file);
  if (!text) {
    problems.Add(file, 1, "list of the text IDs the game shows is missing");
    return;
  }
  int lineNumber = 0;
  std::size_t start = 0;
  // With "7\n" the second pass starts at 2, the size, sees an empty line and moves start to 3,
  // which ends the loop. A last line without a newline is read the same way.
  while (start <= text->size()) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string_view line(text->data() + start, end - start);
    ++lineNumber;
    start = end + 1;
    // The comment is cut before trimming, so the blanks in front of '#' go as well: "12  # title"
    // becomes "12".
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
      line.remove_suffix(1);
    }
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty()) continue;
    int id = 0;
    const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), id);
    // The number must fill the whole line: "12a" stops at the 'a' and is refused, as is a value
    // too big for int. Zero and negatives parse but are refused by the last test.
    if (ec != std::errc() || ptr != line.data() + line.size() || id <= 0) {
      problems.Add(file, lineNumber, "\"" + std::string(line) + "\" is not a text ID");
      continue;
    }
    pack.usedTextIds.emplace_back(id, lineNumber);
  }
}

}  // namespace

const std::vector<std::string>& RequiredTextTables() {
  static const std::vector<std::string> tables = {"language_en", "language_zh_cn", "language_zh_tw"};
  return tables;
}

ContentPack LoadContentPack(const std::string& dir, ProblemList& problems) {
  ContentPack pack;
  pack.dir = dir;
  LoadTable(dir, "deploy_dressup", pack.dressup, problems);
  LoadTable(dir, "global", pack.global, problems, false);
  for (std::size_t i = 0; i < pack.global.rows.size(); ++i) {
    const auto& row = pack.global.rows[i];
    // emplace leaves an existing key alone and returns its entry, so `where` leads to the first
    // row. Unlike a repeated ID, a repeated key keeps its row in rows; only globalByKey passes
    // over it.
    const auto [where, added] = pack.globalByKey.emplace(row.record.stringID, i);
    if (!added) {
      problems.Add(pack.global.file, row.line,
                   "duplicate key \"" + row.record.stringID + "\" (first on line " +
                       std::to_string(pack.global.rows[where->second].line) + ")");
    }
  }
  LoadTable(dir, "filepath", pack.filepath, problems);
  LoadTable(dir, "verticalfilepath", pack.verticalFilepath, problems);
  LoadTable(dir, "Labelattributes", pack.labels, problems);
  LoadTable(dir, "roomfilepath", pack.roomFilepath, problems);
  LoadTable(dir, "total_color", pack.colors, problems);
  LoadTable(dir, "deploy_shopsuit", pack.suits, problems);
  LoadTable(dir, "deploy_book", pack.book, problems);
  LoadTable(dir, "default_language", pack.languages, problems);
  LoadTable(dir, "deploy_room", pack.room, problems);
  LoadTable(dir, "deploy_chat", pack.chat, problems);
  LoadTable(dir, "condition", pack.conditions, problems);
  LoadTable(dir, "content", pack.plot, problems);
  LoadTable(dir, "character", pack.characters, problems);
  LoadTable(dir, "passcontent", pack.levels, problems);

  // The set merges required and listed names, so a language named in both is loaded, and its
  // problems reported, once.
  std::set<std::string> textTables(RequiredTextTables().begin(), RequiredTextTables().end());
  for (const auto& row : pack.languages.rows) {
    if (!row.record.jsonName.empty()) textTables.insert(row.record.jsonName);
  }
  for (const auto& name : textTables) {
    // A language row naming a file outside Table/ would be a path, not a table name.
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) continue;
    pack.textTables.emplace_back();
    LoadTextTable(dir, name, pack.textTables.back(), problems);
  }
  LoadUsedTextIds(dir, pack, problems);
  return pack;
}

}  // namespace atelier
