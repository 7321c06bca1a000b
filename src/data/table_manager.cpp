/*
 * Holds the parts of table loading that are independent of the record type: the header's LoadTable
 * templates get their text from ReadTableResource, and their parse errors go out through LogLine.
 */
#include "data/table_manager.h"

#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/log.h"

namespace atelier {

namespace table_detail {
void LogLine(const std::string& line) {
  platform::Log(line);
}
}  // namespace table_detail

bool TableManager::ReadTableResource(const std::string& path, std::string& text) {
  const std::string file = platform::Paths::ResourceFile(path);
  std::string error;
  auto content = platform::ReadFileText(file, &error);
  if (!content) {
    platform::Log(path + ": missing table file " + file + (error.empty() ? "" : " (" + error + ")"));
    return false;
  }
  // Assigned only on success, so a failed read leaves the caller's string untouched.
  text = std::move(*content);
  return true;
}

}  // namespace atelier
