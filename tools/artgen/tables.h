// Reading the content the art is drawn for: the game's line-per-record tables and the art
// description written next to them.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace artgen {

// Records of a table file ("[", one object per line, "]"). A missing file gives no rows; a bad
// line is reported on stderr and skipped, so the art still builds.
std::vector<nlohmann::json> ReadTable(const std::string& path);
nlohmann::json ReadJson(const std::string& path);

}  // namespace artgen
