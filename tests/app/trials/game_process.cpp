#include "game_process.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace trials {

namespace {

std::filesystem::path OutputFile(const std::filesystem::path& workDir, int pid) {
  return workDir / ("output-" + std::to_string(pid) + ".txt");
}

}  // namespace

int Start(const GameProcess& game) {
  std::filesystem::create_directories(game.workDir);
  std::vector<std::string> words = {ATELIER_EXE, "--headless", "--content-dir", ATELIER_DATA_DIR};
  words.insert(words.end(), game.args.begin(), game.args.end());
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The child: only async-signal-safe work would be strictly right after fork in a threaded
  // program; the test programs run one thread.
  // Named by the process: two games on one folder must not write into each other's output.
  const std::string outputFile = OutputFile(game.workDir, getpid()).string();
  if (chdir(game.workDir.c_str()) != 0) _exit(126);
  const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0) _exit(126);
  dup2(out, 1);
  dup2(out, 2);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (const auto& [name, value] : game.environment) setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

GameRun Wait(int pid, const std::filesystem::path& workDir) {
  GameRun run;
  int status = 0;
  if (waitpid(pid, &status, 0) == pid) {
    run.exited = WIFEXITED(status);
    if (run.exited) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  }
  std::ifstream in(OutputFile(workDir, pid), std::ios::binary);
  run.output.assign(std::istreambuf_iterator<char>(in), {});
  return run;
}

GameRun Run(const GameProcess& game) {
  return Wait(Start(game), game.workDir);
}

}  // namespace trials
