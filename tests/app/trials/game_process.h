// The real atelier executable run as a child process of a test, headless, on the built content:
// what a player's machine does, including being killed.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace trials {

struct GameRun {
  bool exited = false;  // ended by itself (else: by a signal)
  int exitCode = -1;    // when exited
  int signal = 0;       // when killed
  std::string output;   // stdout and stderr together
};

struct GameProcess {
  std::vector<std::string> args;  // after --headless --content-dir <built content>
  std::map<std::string, std::string> environment;
  std::filesystem::path workDir;  // current folder of the game (and where its output is kept)
};

// Starts the game and returns its process ID; its output goes to workDir/output-<ID>.txt.
int Start(const GameProcess& game);
// Waits for a started game to end.
GameRun Wait(int pid, const std::filesystem::path& workDir);
// Start and Wait.
GameRun Run(const GameProcess& game);

}  // namespace trials
