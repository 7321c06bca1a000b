/*
 * Parses tables that hold one JSON object per line between a "[" line and a "]" line, and reads
 * typed members out of each object. Working line by line lets a bad line be logged and skipped
 * while the others survive. Each object keeps its 1-based line number for messages, and
 * RecordReader remembers the first type problem it meets.
 */
#include "promo/line_table.h"

#include <cstdint>

#include "data/table_manager.h"
#include "platform/log.h"

namespace matrix {

// A missing member and an explicit null look the same to the getters: both leave the output at its
// earlier value.
const nlohmann::json* RecordReader::Member(const char* member) {
  auto found = object_.find(member);
  return found == object_.end() || found->is_null() ? nullptr : &*found;
}

RecordReader& RecordReader::Int(const char* member, int& out) {
  if (const nlohmann::json* value = Member(member)) {
    // The range is tested before get<int>, which would narrow without notice: 3000000000 is
    // reported, not wrapped. 3.0 is refused too, as JSON floats are not integers here.
    if (value->is_number_integer() && *value >= INT32_MIN && *value <= INT32_MAX) {
      out = value->get<int>();
    } else if (why_.empty()) {
      why_ = std::string(member) + " is not a whole number";
    }
  }
  return *this;
}

RecordReader& RecordReader::Bool(const char* member, bool& out) {
  if (const nlohmann::json* value = Member(member)) {
    if (value->is_boolean()) {
      out = value->get<bool>();
    } else if (why_.empty()) {
      why_ = std::string(member) + " is not true or false";
    }
  }
  return *this;
}

RecordReader& RecordReader::String(const char* member, std::string& out) {
  if (const nlohmann::json* value = Member(member)) {
    if (value->is_string()) {
      out = value->get<std::string>();
    } else if (why_.empty()) {
      why_ = std::string(member) + " is not a text";
    }
  }
  return *this;
}

void LogLineProblem(const std::string& name, int line, const std::string& why) {
  platform::Log(name + ":" + std::to_string(line) + ": " + why + "; line skipped");
}

std::vector<LineRecord<nlohmann::json>> ParseLineObjects(std::string_view text, const std::string& name) {
  std::vector<std::string_view> lines;
  // The <= lets a final line feed yield one more, empty line, which the closing bracket check then
  // reports.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  std::vector<LineRecord<nlohmann::json>> objects;
  auto bracket = [](std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    return line;
  };
  if (lines.size() < 2 || bracket(lines.front()) != "[") platform::Log(name + ":1: first line is not \"[\"");
  if (lines.size() >= 2 && bracket(lines.back()) != "]")
    platform::Log(name + ":" + std::to_string(lines.size()) +
                  ": last line is not \"]\" (a line feed after the closing bracket?)");
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    std::string_view line = lines[i];
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    // JSON allows no comma after the object, so one separator is removed, after the trailing
    // blanks that could hide it.
    if (!line.empty() && line.back() == ',') line.remove_suffix(1);
    const int number = static_cast<int>(i) + 1;
    if (line.find_first_not_of(" \t") == std::string_view::npos) {
      LogLineProblem(name, number, "empty line");
      continue;
    }
    // The false turns exceptions off; a syntax error gives a discarded value, tested next.
    nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
      LogLineProblem(name, number, "not one JSON object");
      continue;
    }
    objects.push_back({number, std::move(object)});
  }
  return objects;
}

bool ReadLineResource(const std::string& resource, std::string& text) {
  return atelier::TableManager::ReadTableResource(resource, text);
}

}  // namespace matrix
