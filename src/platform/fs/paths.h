// The two folders the game reads and writes.
// The content folder is read-only data shipped with the game (tables, layouts, sprite bundles,
// default saves, font, music). The data folder is the player's persistent folder (store, saves,
// logs). Both are set once at start-up from the command line or the platform defaults.
#pragma once

#include <string>

namespace platform {

class Paths {
 public:
  // Read-only data folder, without a trailing slash.
  static const std::string& ContentDir();
  static void SetContentDir(std::string dir);

  // Persistent data folder, without a trailing slash.
  static const std::string& DataDir();
  static void SetDataDir(std::string dir);

  // File of a text resource such as a table ("Table/global" -> <content>/Table/global.json).
  static std::string ResourceFile(const std::string& resourcePath);
  // File of a layout resource ("Panel/StartPanel" -> <content>/layouts/Panel/StartPanel.json).
  static std::string LayoutFile(const std::string& resourcePath);

  // The platform's defaults: the "data" folder beside the running executable (else the current
  // folder's "data"), and the desktop's per-user data folder
  // (~/.local/share/DollAtelier/atelier, or under $XDG_DATA_HOME when set), made if missing.
  static std::string DefaultContentDir();
  static std::string DefaultDataDir();
};

}  // namespace platform
