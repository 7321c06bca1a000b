// The persistent data folder at start-up: one game per folder, held for the whole run, and a
// folder the game cannot write still lets it start (on defaults, told once in the game).
#pragma once

#include <string>
#include <vector>

namespace atelier {

enum class DataFolderStart {
  Ready,  // held by this game (or the file system has no locks; logged)
  InUse,  // another game holds it: print `message` and exit 2
};

struct DataFolderResult {
  DataFolderStart start = DataFolderStart::Ready;
  bool writable = true;            // files can be created in it
  std::string message;             // InUse: the one line for the player
  std::vector<std::string> notes;  // Ready: lines for the log (no lock to be had, read-only)
};

// Takes the folder for the life of the process and checks that it can be written. Called once,
// before anything reads or writes the folder (the log file included).
DataFolderResult HoldDataFolder(const std::string& dataDir);

}  // namespace atelier
