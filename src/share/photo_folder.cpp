/*
 * Chooses the folder for photos by trying sources in turn and stopping at the first usable one.
 * Locate returns the override if one is set; otherwise it collects the environment and passes it
 * to LocateFrom, which reads only the file system beyond its argument. A missing or malformed
 * source is not an error: the search moves on, and the data folder is the final answer.
 */
#include "share/photo_folder.h"

#include <cstdlib>
#include <sstream>
#include <utility>

#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"

namespace atelier {
namespace {

// An empty folder in this process-wide slot means no override; SetOverride replaces folder and
// kind together.
PhotoFolder::Location& OverrideFolder() {
  static PhotoFolder::Location folder;
  return folder;
}

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// The size check keeps the root: "/" stays "/", while "/a/b//" becomes "/a/b".
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

}  // namespace

PhotoFolder::Location PhotoFolder::Locate() {
  if (!OverrideFolder().folder.empty()) return OverrideFolder();
  Environment env;
  env.picturesDir = EnvOrEmpty("XDG_PICTURES_DIR");
  env.home = EnvOrEmpty("HOME");
  env.configHome = EnvOrEmpty("XDG_CONFIG_HOME");
  env.dataDir = platform::Paths::DataDir();
  return LocateFrom(env);
}

std::string PhotoFolder::Resolve() {
  return Locate().folder;
}

void PhotoFolder::SetOverride(std::string folder, Kind kind) {
  OverrideFolder() = {WithoutTrailingSlash(std::move(folder)), kind};
}

PhotoFolder::Location PhotoFolder::LocateFrom(const Environment& env) {
  // A relative path is skipped rather than resolved against the working directory.
  if (!env.picturesDir.empty() && env.picturesDir.front() == '/')
    return {WithoutTrailingSlash(env.picturesDir), Kind::Pictures};
  const std::string configHome =
      !env.configHome.empty() ? env.configHome : (env.home.empty() ? std::string() : env.home + "/.config");
  if (!configHome.empty()) {
    if (std::optional<std::string> text = platform::ReadFileText(configHome + "/user-dirs.dirs")) {
      if (std::optional<std::string> folder = ParseUserDirs(*text, env.home))
        return {WithoutTrailingSlash(*folder), Kind::Pictures};
    }
  }
  // Only this guess is checked for existence; a folder set in the environment or the user-dirs
  // file is returned as it is, and the photo writer creates it if needed.
  if (!env.home.empty() && platform::DirectoryExists(env.home + "/Pictures"))
    return {env.home + "/Pictures", Kind::Pictures};
  return {WithoutTrailingSlash(env.dataDir), Kind::DataFolder};
}

std::optional<std::string> PhotoFolder::ParseUserDirs(std::string_view text, std::string_view home) {
  std::optional<std::string> found;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    constexpr std::string_view kKey = "XDG_PICTURES_DIR";
    if (line.empty() || line.front() == '#' || line.substr(0, kKey.size()) != kKey) continue;
    line = Trim(line.substr(kKey.size()));
    // This also drops longer names that share the prefix: for XDG_PICTURES_DIR2="/x" the rest
    // starts with 2, not with the equals sign.
    if (line.empty() || line.front() != '=') continue;
    line = Trim(line.substr(1));
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') continue;
    std::string_view value = line.substr(1, line.size() - 2);
    constexpr std::string_view kHome = "$HOME";
    // The character after $HOME must be a slash or the end, so "$HOMER/x" is not expanded. With
    // home "/home/a", "$HOME/Pictures" gives "/home/a/Pictures".
    if (value.substr(0, kHome.size()) == kHome &&
        (value.size() == kHome.size() || value[kHome.size()] == '/')) {
      if (home.empty()) continue;
      found = std::string(home) + std::string(value.substr(kHome.size()));
    } else if (!value.empty() && value.front() == '/') {
      found = std::string(value);
    }
    // The last valid line wins, as in the desktop's own reader.
  }
  return found;
}

}  // namespace atelier
