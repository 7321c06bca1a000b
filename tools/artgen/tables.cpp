/*
 * Loads JSON for the art tools without throwing on bad syntax: problems go to stderr and the
 * caller gets whatever could be read, possibly nothing.
 */
#include "tables.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace artgen {

std::vector<nlohmann::json> ReadTable(const std::string& path) {
  std::vector<nlohmann::json> rows;
  std::ifstream in(path);
  if (!in) return rows;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The first and last lines, the brackets, are passed over unparsed. Writing `i + 1 <` avoids
  // unsigned underflow on an empty file.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    std::string line = lines[i];
    while (!line.empty() && (line.back() == ',' || line.back() == '\r' || line.back() == ' '))
      line.pop_back();
    if (line.empty()) continue;
    // The trailing comma had to go first, as it would make a lone object invalid JSON.
    nlohmann::json row = nlohmann::json::parse(line, nullptr, false);
    if (row.is_discarded() || !row.is_object()) {
      std::fprintf(stderr, "artgen: %s line %zu is not a record, skipped\n", path.c_str(), i + 1);
      continue;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) return nlohmann::json::object();
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    std::fprintf(stderr, "artgen: %s is not valid JSON, ignored\n", path.c_str());
    return nlohmann::json::object();
  }
  return doc;
}

}  // namespace artgen
