// A content folder loaded for checking: every table of the game with the line each record came
// from, the text tables and the list of text IDs the game's code shows. Loading reports what cannot
// be read (missing files, bad lines, duplicate keys); the records that did parse are kept, so the
// reference checks can still run over the rest.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/table_records.h"
#include "problem_list.h"

namespace atelier {

template <typename Record>
struct CheckedTable {
  struct Row {
    int line = 0;
    Record record;
  };
  std::string file;  // relative to the content folder ("Table/global.json")
  bool present = false;
  std::vector<Row> rows;
  std::map<int, std::size_t> byId;  // integer-keyed tables only

  const Row* Find(int id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : &rows[found->second];
  }
  bool Has(int id) const { return byId.count(id) != 0; }
};

struct TextTable {
  std::string file;
  bool present = false;
  std::map<int, std::string> texts;
  std::map<int, int> lines;  // text ID -> line in the file
};

struct ContentPack {
  std::string dir;
  CheckedTable<DressJsonObject> dressup;
  CheckedTable<GlobalJsonObject> global;  // keyed by stringID: see globalByKey
  std::map<std::string, std::size_t> globalByKey;
  CheckedTable<PathJsonObject> filepath;
  CheckedTable<VerticleFilePath> verticalFilepath;
  CheckedTable<Labelattributes> labels;
  CheckedTable<PathJsonObject> roomFilepath;
  CheckedTable<ColoObject> colors;
  CheckedTable<SuitJsonObject> suits;
  CheckedTable<BookJsonObject> book;
  CheckedTable<LanguageInfoJsonObject> languages;
  CheckedTable<RoomJsonObject> room;
  CheckedTable<ChatPos> chat;
  CheckedTable<Condition> conditions;
  CheckedTable<PlotJsonItem> plot;
  CheckedTable<PlotCharacter> characters;
  CheckedTable<PlotLevelData> levels;

  // Every text table the language list names, plus the three every pack must carry.
  std::vector<TextTable> textTables;

  // Interface text IDs from "text_ids_used.txt", with their line there.
  std::vector<std::pair<int, int>> usedTextIds;  // (text ID, line)
};

// The text tables every pack must have, whatever the language list says.
const std::vector<std::string>& RequiredTextTables();

// Loads every table of the folder `dir`; problems go to `problems`.
ContentPack LoadContentPack(const std::string& dir, ProblemList& problems);

}  // namespace atelier
