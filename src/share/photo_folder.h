// Where photos go on the desktop: the user's pictures folder. In order: $XDG_PICTURES_DIR, the
// XDG_PICTURES_DIR line of the user-dirs file ($XDG_CONFIG_HOME/user-dirs.dirs, else
// ~/.config/user-dirs.dirs), ~/Pictures if it exists, else the game's data folder.
// Nothing is run to find it; tests point it elsewhere with SetOverride.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace atelier {

class PhotoFolder {
 public:
  // What the lookup reads from the process (empty strings for unset variables).
  struct Environment {
    std::string picturesDir;  // $XDG_PICTURES_DIR
    std::string home;         // $HOME
    std::string configHome;   // $XDG_CONFIG_HOME
    std::string dataDir;      // the game's data folder
  };

  // What kind of place the folder is: the player's pictures folder, or the game's data folder
  // (no pictures folder on this desktop), which the "saved" message has to name.
  enum class Kind { Pictures, DataFolder };
  struct Location {
    std::string folder;  // Without a trailing slash.
    Kind kind = Kind::Pictures;
  };

  // Where photos are written: the override when one is set, else the lookup.
  static Location Locate();
  // Locate().folder.
  static std::string Resolve();
  // Tests and tools: photos go to `folder`, standing for a place of that kind, from now on; empty
  // returns to the lookup.
  static void SetOverride(std::string folder, Kind kind = Kind::Pictures);

  // The lookup itself, over a given environment (Resolve uses the real one).
  static Location LocateFrom(const Environment& env);
  static std::string ResolveFrom(const Environment& env) { return LocateFrom(env).folder; }
  // The XDG_PICTURES_DIR value of a user-dirs file, with "$HOME" expanded; nothing when the
  // file has no usable line (absolute paths and "$HOME/..." are the only forms the file allows).
  static std::optional<std::string> ParseUserDirs(std::string_view text, std::string_view home);
};

}  // namespace atelier
