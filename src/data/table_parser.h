// The line format of every table file: the text is split at line feeds, the first and the last
// line are skipped (the array's brackets), and every other line is one JSON object, optionally
// followed by a comma. Members missing from a line keep the record's defaults; enumerations are
// their integers. A line that is not a valid record is reported and skipped, never guessed at.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace atelier {

// Receives one complete line of error text: "Table/NAME:LINE: what is wrong".
using TableErrorSink = std::function<void(const std::string&)>;

template <typename Record>
struct ParsedLine {
  int line = 0;  // 1-based line number in the file
  Record record;
};

// Parses a whole table text. Every bad line gives one call of `onError` and no record.
// Defined for every record class of table_records.h.
template <typename Record>
std::vector<ParsedLine<Record>> ParseTableText(std::string_view text, std::string_view tableName,
                                               const TableErrorSink& onError);

// Parses one record line (without its line feed). False, with `error` set to what is wrong, for a
// line that is not a valid record. This is the unit the content checker and the fuzzer drive.
template <typename Record>
bool ParseTableLine(std::string_view line, Record& record, std::string& error);

}  // namespace atelier
