// Turns a table resource ("Table/NAME") into a typed table. Records are added to the table
// passed in; nothing is cleared first. Every problem (missing file, bad line, duplicate key) is
// logged as one line naming the table and the line, and the bad record is left out.
#pragma once

#include <string>
#include <vector>

#include "base/singleton.h"
#include "data/table.h"
#include "data/table_parser.h"

namespace atelier {

class TableManager : public SingleTon<TableManager> {
 public:
  // Each returns false when the resource could not be read (logged by name).
  template <typename Record>
  bool LoadTable(const std::string& path, Table<int, Record>& table);
  template <typename Record>
  bool LoadTable(const std::string& path, Table<std::string, Record>& table);
  template <typename Record>
  bool LoadTable(const std::string& path, std::vector<Record>& list);

  // The same, from table text already in memory (tests, tools).
  template <typename Record>
  void LoadTableText(const std::string& text, const std::string& path, Table<int, Record>& table);
  template <typename Record>
  void LoadTableText(const std::string& text, const std::string& path, Table<std::string, Record>& table);

  // The resource's text, or nothing after logging "<path>: missing table file <file>".
  static bool ReadTableResource(const std::string& path, std::string& text);
};

// ---- implementation ---------------------------------------------------------------------------

namespace table_detail {
void LogLine(const std::string& line);
}

template <typename Record>
void TableManager::LoadTableText(const std::string& text, const std::string& path,
                                 Table<int, Record>& table) {
  if (table.Name().empty()) table.SetName(path);
  for (auto& parsed : ParseTableText<Record>(text, path, table_detail::LogLine)) {
    const int key = parsed.record.ID;
    if (!table.Add(key, std::move(parsed.record))) {
      table_detail::LogLine(path + ":" + std::to_string(parsed.line) + ": duplicate ID " +
                            std::to_string(key));
    }
  }
}

template <typename Record>
void TableManager::LoadTableText(const std::string& text, const std::string& path,
                                 Table<std::string, Record>& table) {
  if (table.Name().empty()) table.SetName(path);
  for (auto& parsed : ParseTableText<Record>(text, path, table_detail::LogLine)) {
    std::string key = parsed.record.stringID;
    if (!table.Add(key, std::move(parsed.record))) {
      table_detail::LogLine(path + ":" + std::to_string(parsed.line) + ": duplicate stringID \"" + key +
                            "\"");
    }
  }
}

template <typename Record>
bool TableManager::LoadTable(const std::string& path, Table<int, Record>& table) {
  std::string text;
  if (!ReadTableResource(path, text)) return false;
  LoadTableText(text, path, table);
  return true;
}

template <typename Record>
bool TableManager::LoadTable(const std::string& path, Table<std::string, Record>& table) {
  std::string text;
  if (!ReadTableResource(path, text)) return false;
  LoadTableText(text, path, table);
  return true;
}

template <typename Record>
bool TableManager::LoadTable(const std::string& path, std::vector<Record>& list) {
  std::string text;
  if (!ReadTableResource(path, text)) return false;
  for (auto& parsed : ParseTableText<Record>(text, path, table_detail::LogLine)) {
    list.push_back(std::move(parsed.record));
  }
  return true;
}

}  // namespace atelier
