// From process start to the first drawn frames of the front screens: the atelier executable run
// headless on the built content, pinned to one core, until the start screen has been drawn
// (--frames 3: the launch opens it in its third frame) or, scripted as a returning player, until
// the home screen has been drawn after the start button. Each time includes the process's own
// teardown after that frame, so it is an upper bound. The peak resident memory of the home run
// is reported as "peak_rss_MB".
#include <benchmark/benchmark.h>

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path GameExecutable() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : self.parent_path() / "atelier";
}

struct RunResult {
  bool ok = false;
  double seconds = 0;
  long peakRssKb = 0;
};

// Runs the game once on CPU 0 with its output discarded.
RunResult RunGame(const std::vector<std::string>& args) {
  const std::string exe = GameExecutable().string();
  std::vector<std::string> all = {exe, "--headless", "--content-dir", ATELIER_DATA_DIR};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    sched_setaffinity(0, sizeof(one), &one);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (std::FILE* null = std::fopen("/dev/null", "w")) {
      dup2(fileno(null), STDOUT_FILENO);
      dup2(fileno(null), STDERR_FILENO);
    }
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  RunResult result;
  if (child < 0) return result;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return result;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  result.peakRssKb = usage.ru_maxrss;
  return result;
}

// A scratch folder for the player's data and the scripts; removed with the object.
class Scratch {
 public:
  Scratch() : dir_(fs::temp_directory_path() / ("atelier-front-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
  }
  ~Scratch() { fs::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  std::string Data(const std::string& name) const { return (dir_ / name).string(); }

 private:
  fs::path dir_;
};

bool Ready(benchmark::State& state) {
  if (!fs::exists(GameExecutable())) {
    state.SkipWithError("no atelier executable beside atelier-bench");
    return false;
  }
  if (!fs::exists(fs::path(ATELIER_DATA_DIR) / "Table")) {
    state.SkipWithError("no built content folder");
    return false;
  }
  return true;
}

// arg 0: a new player's first launch (fresh data folder: the default saves are copied);
// arg 1: a returning player's launch.
void BM_ProcessStartToStartScreen(benchmark::State& state) {
  if (!Ready(state)) return;
  Scratch scratch;
  const bool returning = state.range(0) == 1;
  const std::string returningData = scratch.Data("returning");
  if (returning) RunGame({"--data-dir", returningData, "--frames", "3"});
  int run = 0;
  for (auto _ : state) {
    const std::string data = returning ? returningData : scratch.Data("fresh" + std::to_string(run++));
    const RunResult result = RunGame({"--data-dir", data, "--frames", "3"});
    if (!result.ok) {
      state.SkipWithError("the game did not exit cleanly");
      return;
    }
    state.SetIterationTime(result.seconds);
  }
}
BENCHMARK(BM_ProcessStartToStartScreen)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The same process with an empty content folder and one frame: the window-less video, GL and
// audio start-up and teardown that every launch pays before any game content is read.
void BM_ProcessStartEngineOnly(benchmark::State& state) {
  if (!Ready(state)) return;
  Scratch scratch;
  fs::create_directories(scratch.Data("empty"));
  for (auto _ : state) {
    const RunResult result = RunGame(
        {"--content-dir", scratch.Data("empty"), "--data-dir", scratch.Data("data"), "--frames", "1"});
    if (!result.ok) {
      state.SkipWithError("the game did not exit cleanly");
      return;
    }
    state.SetIterationTime(result.seconds);
  }
}
BENCHMARK(BM_ProcessStartEngineOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A returning player presses start as soon as it answers (0.1 s, then the 0.2 s press effect,
// both game time on the headless clock) and the home screen with the main character is drawn.
void BM_ProcessStartToHomeScreen(benchmark::State& state) {
  if (!Ready(state)) return;
  Scratch scratch;
  const std::string script = scratch.Write("home.txt",
                                           "pref-int GuideIsEnd 0\n"
                                           "pref-int IsFirstOpenAni 0\n"
                                           "pref-int TheNextLogin 1\n"
                                           "wait 9\n"
                                           "click CanvasRoot/Canvas/StartPanel/BG/Start\n"
                                           "wait 13\n"
                                           "expect-panel HomePanel\n"
                                           "wait 1\n"
                                           "quit\n");
  const std::string data = scratch.Data("home");
  long peakKb = 0;
  for (auto _ : state) {
    const RunResult result = RunGame({"--data-dir", data, "--script", script});
    if (!result.ok) {
      state.SkipWithError("the home screen was not reached");
      return;
    }
    peakKb = std::max(peakKb, result.peakRssKb);
    state.SetIterationTime(result.seconds);
  }
  state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_ProcessStartToHomeScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
