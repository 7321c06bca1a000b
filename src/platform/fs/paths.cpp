/*
 * Decides where the game finds its shipped content and where it keeps the player's data. Each
 * folder lives in a static string that is empty until it is set or first asked for; the getters
 * then fill in a default and keep it. Resource and layout paths are built on the content folder at
 * each call, so they follow a later change.
 */
#include "platform/fs/paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace platform {
namespace {

std::string& ContentDirStorage() {
  static std::string dir;
  return dir;
}

std::string& DataDirStorage() {
  static std::string dir;
  return dir;
}

// A lone "/" is kept, as stripping it would leave an empty path.
std::string WithoutTrailingSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// The folder of the running executable; nullopt when the system does not say.
std::optional<std::filesystem::path> ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return std::nullopt;
  return exe.parent_path();
}

// The desktop's per-user data folder for the game, $XDG_DATA_HOME/<org>/<app> or else
// ~/.local/share/<org>/<app>, made (owner only) where missing; nullopt without a home folder or
// when a part cannot be made.
std::optional<std::string> PerUserDataFolder(const std::string& organisation, const std::string& application) {
  std::string base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.local/share";
  } else {
    return std::nullopt;
  }
  const std::string dir = WithoutTrailingSlash(base) + "/" + organisation + "/" + application;
  // Makes each leading part in turn, starting the search at 1 to skip the root slash: for
  // /home/u/.local it tries /home, /home/u and then the whole path. On the last round `slash` is
  // npos, so substr returns all of `dir` and the loop ends.
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    const std::string part = dir.substr(0, slash);
    // Parts that already exist are fine and keep their permissions.
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    if (slash == std::string::npos) break;
  }
  return dir;
}

}  // namespace

const std::string& Paths::ContentDir() {
  std::string& dir = ContentDirStorage();
  // An empty string stands for "not set", so SetContentDir("") brings the default back at the next
  // call.
  if (dir.empty()) dir = DefaultContentDir();
  return dir;
}

void Paths::SetContentDir(std::string dir) { ContentDirStorage() = WithoutTrailingSlash(std::move(dir)); }

// The first call without a set folder may create directories, as DefaultDataDir makes the per-user
// folder.
const std::string& Paths::DataDir() {
  std::string& dir = DataDirStorage();
  if (dir.empty()) dir = DefaultDataDir();
  return dir;
}

void Paths::SetDataDir(std::string dir) { DataDirStorage() = WithoutTrailingSlash(std::move(dir)); }

std::string Paths::ResourceFile(const std::string& resourcePath) {
  return ContentDir() + "/" + resourcePath + ".json";
}

std::string Paths::LayoutFile(const std::string& resourcePath) {
  return ContentDir() + "/layouts/" + resourcePath + ".json";
}

std::string Paths::DefaultContentDir() {
  std::error_code ec;
  if (const auto folder = ExecutableFolder()) {
    // A data folder beside the executable wins over an installed one.
    const std::filesystem::path beside = *folder / "data";
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
    // An installed game keeps its data under share/ next to bin/.
    const std::filesystem::path installed = folder->parent_path() / "share" / "atelier" / "data";
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
  }
  // Relative, so it depends on the working directory.
  return "data";
}

std::string Paths::DefaultDataDir() {
  if (auto dir = PerUserDataFolder("DollAtelier", "atelier")) return *dir;
  return ".";
}

}  // namespace platform
