// The line format the module's tables share with the game's: the text is split at line feeds,
// the first and the last line are skipped (the array's brackets), and every other line is one
// JSON object, optionally followed by a comma. A record reader turns an object into a record;
// every line it cannot read is logged as "<resource>:<line>: <why>" and left out, never guessed.
//
//   for (const auto& row : ReadLineTable<LinkID>("Matrix/Tables/Config/link", ReadLinkID)) ...
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace matrix {

template <typename Record>
struct LineRecord {
  int line = 0;  // 1-based line of the file
  Record record;
};

// Reads one member into `out`; a missing member leaves the default. False (and `why` set) when the
// member has another type.
class RecordReader {
 public:
  explicit RecordReader(const nlohmann::json& object) : object_(object) {}
  RecordReader& Int(const char* member, int& out);
  RecordReader& Bool(const char* member, bool& out);
  RecordReader& String(const char* member, std::string& out);
  bool ok() const { return why_.empty(); }
  const std::string& why() const { return why_; }

 private:
  const nlohmann::json* Member(const char* member);
  const nlohmann::json& object_;
  std::string why_;
};

// Objects of a table text, with their line numbers; bad lines logged under `name`.
std::vector<LineRecord<nlohmann::json>> ParseLineObjects(std::string_view text, const std::string& name);
// The text of the resource (the file <content>/<resource>.json), or nothing after a log line.
bool ReadLineResource(const std::string& resource, std::string& text);

template <typename Record>
std::vector<LineRecord<Record>> ParseLineTable(std::string_view text, const std::string& name,
                                               const std::function<void(RecordReader&, Record&)>& read);

template <typename Record>
std::vector<LineRecord<Record>> ReadLineTable(const std::string& resource,
                                              const std::function<void(RecordReader&, Record&)>& read) {
  std::string text;
  if (!ReadLineResource(resource, text)) return {};
  return ParseLineTable<Record>(text, resource, read);
}

void LogLineProblem(const std::string& name, int line, const std::string& why);

template <typename Record>
std::vector<LineRecord<Record>> ParseLineTable(std::string_view text, const std::string& name,
                                               const std::function<void(RecordReader&, Record&)>& read) {
  std::vector<LineRecord<Record>> records;
  for (const auto& object : ParseLineObjects(text, name)) {
    RecordReader reader(object.record);
    Record record;
    read(reader, record);
    if (!reader.ok()) {
      LogLineProblem(name, object.line, reader.why());
      continue;
    }
    records.push_back({object.line, std::move(record)});
  }
  return records;
}

}  // namespace matrix
