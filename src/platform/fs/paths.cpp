#include "platform/fs/paths.h"

#include <SDL.h>

#include <filesystem>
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

std::string WithoutTrailingSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace

const std::string& Paths::ContentDir() {
  std::string& dir = ContentDirStorage();
  if (dir.empty()) dir = DefaultContentDir();
  return dir;
}

void Paths::SetContentDir(std::string dir) { ContentDirStorage() = WithoutTrailingSlash(std::move(dir)); }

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
  if (char* base = SDL_GetBasePath()) {
    std::string beside = std::string(base) + "data";
    SDL_free(base);
    if (std::filesystem::is_directory(beside, ec)) return beside;
    // An installed game keeps its data under share/ next to bin/.
    std::filesystem::path installed = std::filesystem::path(beside).parent_path().parent_path() / "share" /
                                      "atelier" / "data";
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
  }
  return "data";
}

std::string Paths::DefaultDataDir() {
  if (char* pref = SDL_GetPrefPath("DollAtelier", "atelier")) {
    std::string dir = WithoutTrailingSlash(pref);
    SDL_free(pref);
    return dir;
  }
  return ".";
}

}  // namespace platform
