// From process start to the first drawn frames of the front screens: the real atelier executable,
// forked and exec'd headless on the built content and pinned to one core (the first CPU this
// benchmark may run on, so `taskset -c N atelier-bench` picks it), until
//   - the start screen has been drawn: --frames 4; the launch opens it in its third frame, under
//     the start overlay, and takes the overlay off in the fourth;
//   - the home screen has been drawn: a returning player's script that presses start.
// The time is taken when the game logs "atelier: stopped after N frames", which it does as soon
// as its frame loop ends, right after the last frame was presented. "exit_ms" is the time to the
// end of the process instead, with the exit that follows (saving what is kept on focus loss,
// letting go of sound, video and the GL driver). "cpu_ms" is the child's user + system time over its whole
// run: on a machine shared with other work it moves less than the wall time does. "rss_MB" is the child's
// resident memory when the line arrives (for the home run: resident memory at home), "peak_rss_MB" its peak.
//
// The headless backend waits for the GL driver to finish each presented frame, as a window's
// buffer swap does, so the times include llvmpipe's rasterising of every frame shown.
//
// BM_LaunchAgainstFloor quotes a returning player's launch (to the start overlay, the start screen
// and home) as ratios to the launch floor of this machine, a bare program that only brings up
// SDL, EGL and the GL driver and shows one frame (floor/bare_first_frame.cpp), run in turn with
// the game's runs.
//
// BM_StartScreenPictures reads, in this process, the pictures the start screen's layout resolves
// from the built "thumb/common" bundle: arg 0 as the content build stored them, arg 1 the same
// pixels as PNG payloads (how every sprite used to be stored), so the two show what storing them
// raw saves a launch.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bundle/png_codec.h"
#include "platform/bundle/sprite_bundle.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kLoopEndLine = "atelier: stopped after ";

fs::path BesideThisProgram(const char* name) {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : self.parent_path() / name;
}

fs::path GameExecutable() {
  return BesideThisProgram("atelier");
}

// The launch floor (floor/bare_first_frame.cpp) and the line it writes when its frame is done.
fs::path FloorExecutable() {
  return BesideThisProgram("atelier-floor");
}
constexpr const char* kFloorLine = "floor: first frame finished";

// The first CPU in this process's affinity mask.
int ChildCpu() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &allowed)) return cpu;
    }
  }
  return 0;
}

long ResidentKilobytesOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

struct RunResult {
  bool ok = false;
  double toLoopEnd = 0;  // Seconds from fork to the "stopped after" line.
  double toExit = 0;     // Seconds from fork to the child reaped.
  double cpu = 0;        // The child's user + system seconds.
  long rssKb = 0;        // When the line arrived.
  long peakRssKb = 0;
};

// Runs a program once on one CPU until it writes `line` to stderr (read as it comes; stdout is
// discarded) and then to its end.
RunResult RunProcess(const std::string& exe, const std::vector<std::string>& args, const std::string& line) {
  std::vector<std::string> all = {exe};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int cpu = ChildCpu();

  RunResult result;
  int log[2];
  if (pipe(log) != 0) return result;
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    sched_setaffinity(0, sizeof(one), &one);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(log[1], STDERR_FILENO);
    close(log[0]);
    close(log[1]);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  close(log[1]);
  if (child < 0) {
    close(log[0]);
    return result;
  }
  std::string pending;
  bool sawLoopEnd = false;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(log[0], buffer, sizeof(buffer))) > 0) {
    pending.append(buffer, static_cast<std::size_t>(got));
    if (!sawLoopEnd && pending.find(line) != std::string::npos) {
      sawLoopEnd = true;
      result.toLoopEnd = std::chrono::duration<double>(Clock::now() - start).count();
      result.rssKb = ResidentKilobytesOf(child);
    }
    if (!sawLoopEnd && pending.size() > 2 * sizeof(buffer)) pending.erase(0, pending.size() - sizeof(buffer));
  }
  close(log[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return result;
  result.toExit = std::chrono::duration<double>(Clock::now() - start).count();
  result.ok = sawLoopEnd && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  result.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  result.peakRssKb = usage.ru_maxrss;
  return result;
}

// Runs the game once headless on the built content.
RunResult RunGame(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"--headless", "--content-dir", ATELIER_DATA_DIR};
  all.insert(all.end(), args.begin(), args.end());
  return RunProcess(GameExecutable().string(), all, kLoopEndLine);
}

// Sums of the runs, reported as per-run averages and the largest memory figures.
class Totals {
 public:
  void Add(const RunResult& run) {
    ++runs_;
    exit_ += run.toExit;
    cpu_ += run.cpu;
    rssKb_ = std::max(rssKb_, run.rssKb);
    peakRssKb_ = std::max(peakRssKb_, run.peakRssKb);
  }
  void Report(benchmark::State& state) const {
    if (runs_ == 0) return;
    state.counters["exit_ms"] = 1000.0 * exit_ / runs_;
    state.counters["cpu_ms"] = 1000.0 * cpu_ / runs_;
    state.counters["rss_MB"] = static_cast<double>(rssKb_) / 1024.0;
    state.counters["peak_rss_MB"] = static_cast<double>(peakRssKb_) / 1024.0;
  }

 private:
  int runs_ = 0;
  double exit_ = 0;
  double cpu_ = 0;
  long rssKb_ = 0;
  long peakRssKb_ = 0;
};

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

// Runs `args` once per iteration; false (and the benchmark skipped) if a run fails.
bool TimeRuns(benchmark::State& state, const std::function<std::vector<std::string>(int run)>& args) {
  Totals totals;
  int run = 0;
  for (auto _ : state) {
    const RunResult result = RunGame(args(run++));
    if (!result.ok) {
      state.SkipWithError("the game did not reach the end of its frames and exit cleanly");
      return false;
    }
    totals.Add(result);
    state.SetIterationTime(result.toLoopEnd);
  }
  totals.Report(state);
  return true;
}

// arg 0: a new player's first launch (fresh data folder: the default saves are copied);
// arg 1: a returning player's launch.
void BM_ProcessStartToStartScreen(benchmark::State& state) {
  if (!Ready(state)) return;
  Scratch scratch;
  const bool returning = state.range(0) == 1;
  const std::string returningData = scratch.Data("returning");
  if (returning) RunGame({"--data-dir", returningData, "--frames", "4"});
  TimeRuns(state, [&](int run) -> std::vector<std::string> {
    const std::string data = returning ? returningData : scratch.Data("fresh" + std::to_string(run));
    return {"--data-dir", data, "--frames", "4"};
  });
}
BENCHMARK(BM_ProcessStartToStartScreen)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The same process with an empty content folder and one frame: the window-less video, GL and
// font start-up that every launch pays before any game content is read, and an empty frame.
void BM_ProcessStartEngineOnly(benchmark::State& state) {
  if (!Ready(state)) return;
  Scratch scratch;
  fs::create_directories(scratch.Data("empty"));
  TimeRuns(state, [&](int) -> std::vector<std::string> {
    return {"--content-dir", scratch.Data("empty"), "--data-dir", scratch.Data("data"), "--frames", "1"};
  });
}
BENCHMARK(BM_ProcessStartEngineOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

constexpr const char* kReturningPlayerHomeScript =
    "pref-int GuideIsEnd 0\n"
    "pref-int IsFirstOpenAni 0\n"
    "pref-int TheNextLogin 1\n"
    "wait 9\n"
    "click CanvasRoot/Canvas/StartPanel/BG/Start\n"
    "wait 13\n"
    "expect-panel HomePanel\n"
    "wait 1\n"
    "quit\n";

// A returning player presses start as soon as it answers (0.1 s, then the 0.2 s press effect,
// both game time on the headless clock) and the home screen with the main character is drawn.
void BM_ProcessStartToHomeScreen(benchmark::State& state) {
  if (!Ready(state)) return;
  Scratch scratch;
  const std::string script = scratch.Write("home.txt", kReturningPlayerHomeScript);
  const std::string data = scratch.Data("home");
  TimeRuns(state, [&](int) -> std::vector<std::string> { return {"--data-dir", data, "--script", script}; });
}
BENCHMARK(BM_ProcessStartToHomeScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The frames a launch draws until the player sees the start overlay with its bar, and until the
// start screen itself is up with the overlay gone.
constexpr int kFirstOverlayFrames = 1;
constexpr int kStartScreenFrames = 4;
constexpr int kFloorRounds = 15;

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double LoadAverage() {
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

// A returning player's launch against the floor of this machine, the four runs of each round in
// turn so that the load of the moment weighs on all of them alike: the floor program
// (floor_ms), the game until the start overlay with its bar is drawn (overlay_ms), until the start
// screen is drawn with the overlay gone (start_ms) and until the home screen is drawn
// (home_ms), all on one core. The medians over the rounds are given with each launch as a
// ratio to the floor (overlay_x, start_x, home_x) and the one-minute load average at the end.
void BM_LaunchAgainstFloor(benchmark::State& state) {
  if (!Ready(state)) return;
  if (!fs::exists(FloorExecutable())) {
    state.SkipWithError("no atelier-floor executable beside atelier-bench");
    return;
  }
  Scratch scratch;
  const std::string data = scratch.Data("returning");
  const std::string script = scratch.Write("home.txt", kReturningPlayerHomeScript);
  const std::vector<std::string> overlay = {"--data-dir", data, "--frames",
                                            std::to_string(kFirstOverlayFrames)};
  const std::vector<std::string> start = {"--data-dir", data, "--frames", std::to_string(kStartScreenFrames)};
  const std::vector<std::string> home = {"--data-dir", data, "--script", script};
  // The first launch makes the player's folder; the rounds are a returning player's.
  if (!RunGame(home).ok) {
    state.SkipWithError("the game did not reach its home screen");
    return;
  }
  std::vector<double> floorTimes, overlayTimes, startTimes, homeTimes;
  for (auto _ : state) {
    for (int round = 0; round < kFloorRounds; ++round) {
      const RunResult floor = RunProcess(FloorExecutable().string(), {}, kFloorLine);
      const RunResult first = RunGame(overlay);
      const RunResult up = RunGame(start);
      const RunResult atHome = RunGame(home);
      if (!floor.ok || !first.ok || !up.ok || !atHome.ok) {
        state.SkipWithError("a run did not reach its frame and exit cleanly");
        return;
      }
      floorTimes.push_back(floor.toLoopEnd);
      overlayTimes.push_back(first.toLoopEnd);
      startTimes.push_back(up.toLoopEnd);
      homeTimes.push_back(atHome.toLoopEnd);
    }
    state.SetIterationTime(Median(startTimes));
  }
  const double floorMedian = Median(floorTimes);
  auto report = [&](const char* name, const std::vector<double>& times) {
    state.counters[std::string(name) + "_ms"] = 1000.0 * Median(times);
    if (floorMedian > 0) state.counters[std::string(name) + "_x"] = Median(times) / floorMedian;
  };
  state.counters["floor_ms"] = 1000.0 * floorMedian;
  report("overlay", overlayTimes);
  report("start", startTimes);
  report("home", homeTimes);
  state.counters["load1"] = LoadAverage();
}
BENCHMARK(BM_LaunchAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartScreenPictures(benchmark::State& state) {
  const std::string file = std::string(ATELIER_DATA_DIR) + "/thumb/common.bytes";
  const std::vector<std::string> names = {"start_bg", "start_title_en", "start_title_cn", "button"};
  std::optional<platform::SpriteBundle> bundle = platform::ReadSpriteBundle(file);
  if (!bundle) {
    state.SkipWithError("no built thumb/common bundle");
    return;
  }
  const bool asPng = state.range(0) == 1;
  std::vector<std::vector<std::uint8_t>> pngs;
  for (const std::string& name : names) {
    if (!bundle->Find(name)) {
      state.SkipWithError(("no sprite " + name + " in " + file).c_str());
      return;
    }
    if (asPng) pngs.push_back(*platform::EncodePng(*platform::DecodeSprite(*bundle, name)));
  }
  std::size_t pixels = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      const platform::SpriteEntry& entry = *bundle->Find(names[i]);
      std::optional<platform::RgbaImage> image =
          asPng ? platform::DecodePng(pngs[i].data(), pngs[i].size(), platform::kMaxSpriteSide)
                : platform::DecodeSprite(*bundle, entry);
      pixels += image ? image->pixels.size() / 4 : 0;
      benchmark::DoNotOptimize(image);
    }
  }
  state.counters["Mpixels"] = static_cast<double>(pixels) / 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartScreenPictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
