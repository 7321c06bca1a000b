// The atelier executable: reads the command line, brings the engine up, hands over to the game
// (StartGame) and runs frames until the player closes the window, a script ends, or --frames
// is reached.
//
// Sections: options (the table below), start-up, the frame loop.

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/data_folder.h"
#include "app/start_game.h"
#include "app/store_kill_trial.h"
#include "base/player_notices.h"
#include "core/application_focus.h"
#include "platform/app/engine.h"
#include "platform/app/option_table.h"
#include "platform/audio/audio.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/log.h"
#include "platform/script/script_runner.h"

namespace {

constexpr const char* kUsage = "atelier [options]";

struct CommandLine {
  bool headless = false;
  std::string script;
  std::string dataDir;
  std::string contentDir;
  std::string logFile;
  int width = 1280;
  int height = 720;
  float dpi = 0;
  std::string language;
  std::string ads = "fill";
  int frames = 0;
  std::string draw = "every";
};

// A language number of the language table, or a locale such as "en", "zh-CN", "zh_Hant".
std::string CheckLanguage(std::string_view value) {
  int number = 0;
  if (!value.empty() && std::isdigit(static_cast<unsigned char>(value[0]))) {
    return platform::ParseIntOption(value, 1, 43, &number).empty()
               ? ""
               : "expected a language number from 1 to 43";
  }
  const std::string expected = "expected a language number or a locale such as en or zh-CN";
  std::size_t i = 0;
  while (i < value.size() && std::isalpha(static_cast<unsigned char>(value[i]))) ++i;
  if (i < 2 || i > 3) return expected;
  while (i < value.size()) {
    if (value[i] != '-' && value[i] != '_') return expected;
    std::size_t j = ++i;
    while (j < value.size() && std::isalnum(static_cast<unsigned char>(value[j]))) ++j;
    if (j - i < 2 || j - i > 8) return expected;
    i = j;
  }
  return "";
}

platform::OptionTable BuildOptions(CommandLine& cl) {
  using platform::OptionTable;
  OptionTable table;
  table.Flag("--headless", "Run without a window (offscreen OpenGL, virtual clock of 1/60 s per frame).",
             [&] { cl.headless = true; });
  table.Value(
      "--script", "FILE",
      "Run a playthrough script; exit 0 at its end, 1 with \"script:LINE: reason\" on the first failure.",
      [&](std::string_view v) -> std::string {
        if (!platform::FileExists(std::string(v))) return "no such file";
        cl.script = v;
        return "";
      });
  table.Value("--data-dir", "DIR",
              "Persistent data folder (store, saves, log); default: the per-user folder.",
              [&](std::string_view v) -> std::string {
                if (v.empty()) return "expected a folder";
                cl.dataDir = v;
                return "";
              });
  table.Value("--content-dir", "DIR", "Read-only data folder; default: \"data\" beside the executable.",
              [&](std::string_view v) -> std::string {
                if (!platform::DirectoryExists(std::string(v))) return "no such folder";
                cl.contentDir = v;
                return "";
              });
  table.Value(
      "--screen", "WxH", "Window or offscreen size in pixels; default 1280x720.",
      [&](std::string_view v) { return platform::ParseSizeOption(v, 64, 8192, &cl.width, &cl.height); });
  table.Value("--dpi", "N", "Report this screen dpi instead of the display's (96 when unknown).",
              [&](std::string_view v) { return platform::ParseFloatOption(v, 1, 2000, &cl.dpi); });
  table.Value("--lang", "NUMBER|LOCALE",
              "Play in this language instead of the system's (e.g. 11, en, zh-CN).", [&](std::string_view v) {
                std::string reason = CheckLanguage(v);
                if (reason.empty()) cl.language = v;
                return reason;
              });
  table.Value("--ads", "fill|nofill|instant|cancel",
              "How the stand-in for rewarded videos answers: fill (default), nofill, instant, cancel.",
              [&](std::string_view v) {
                return platform::ParseChoiceOption(v, {"fill", "nofill", "instant", "cancel"}, &cl.ads);
              });
  table.Value("--frames", "N", "Quit after N frames (quick smoke runs).",
              [&](std::string_view v) { return platform::ParseIntOption(v, 1, 100'000'000, &cl.frames); });
  table.Value("--draw", "every|read",
              "Headless: draw every changed frame (default), or only those a script's screenshot reads.",
              [&](std::string_view v) {
                return platform::ParseChoiceOption(v, {"every", "read"}, &cl.draw);
              });
  table.Value("--log", "FILE", "Also write the log to FILE; default <data>/atelier.log.",
              [&](std::string_view v) -> std::string {
                if (v.empty()) return "expected a file name";
                cl.logFile = v;
                return "";
              });
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  const platform::OptionTable options = BuildOptions(cl);
  const auto parsed = options.Parse(argc, argv);
  if (parsed.outcome == platform::OptionTable::Outcome::ShowHelp) {
    std::fputs(options.Help(kUsage).c_str(), stdout);
    std::fputs(
        "\nScript files: one command a line, # starts a comment; coordinates are screen pixels from the\n"
        "top-left; screenshot paths are relative to the current working folder. Commands: wait N,\n"
        "wait-seconds S, click PATH, tap X Y, drag X1 Y1 X2 Y2 FRAMES, pinch CX CY FACTOR FRAMES,\n"
        "key NAME, type TEXT, screenshot FILE.png, expect-panel NAME, expect-no-panel NAME,\n"
        "expect-text PATH TEXT, expect-active PATH, quit.\n",
        stdout);
    return 0;
  }
  if (parsed.outcome == platform::OptionTable::Outcome::Error) {
    std::fprintf(stderr, "atelier: %s (see --help)\n", parsed.error.c_str());
    return 2;
  }

  // --- Start-up ----------------------------------------------------------------------------------
  if (!cl.contentDir.empty()) platform::Paths::SetContentDir(cl.contentDir);
  if (!cl.dataDir.empty()) platform::Paths::SetDataDir(cl.dataDir);
  const std::string& dataDir = platform::Paths::DataDir();
  if (!platform::CreateDirectories(dataDir)) {
    std::fprintf(stderr, "atelier: cannot create the data folder %s\n", dataDir.c_str());
    return 2;
  }
  const atelier::DataFolderResult folder = atelier::HoldDataFolder(dataDir);
  const std::string logFile = cl.logFile.empty() ? dataDir + "/atelier.log" : cl.logFile;
  if (folder.start == atelier::DataFolderStart::InUse) {
    // The other game's log gets the line too: it is where a player looks for what happened.
    if (std::FILE* log = std::fopen(logFile.c_str(), "a")) {
      std::fprintf(log, "%s\n", folder.message.c_str());
      std::fclose(log);
    }
    std::fprintf(stderr, "%s\n", folder.message.c_str());
    return 2;
  }
  if (std::FILE* probe = std::fopen(logFile.c_str(), "a")) {
    std::fclose(probe);
    platform::SetLogFile(logFile);
  } else if (!cl.logFile.empty() || folder.writable) {
    std::fprintf(stderr, "atelier: cannot write the log file %s\n", logFile.c_str());
    return 2;
  }
  // A read-only data folder: the log stays on stderr, and the game says so once it is up.
  platform::Log("atelier: starting (content " + platform::Paths::ContentDir() + ", data " + dataDir + ")");
  for (const std::string& note : folder.notes) platform::Log(note);
  if (!folder.writable) atelier::PlayerNotices::Instance().Post(atelier::PlayerNotices::kDataFolderReadOnly);
  atelier::InstallStoreKillTrial();

  platform::Engine engine;
  platform::EngineOptions engineOptions;
  engineOptions.backend.headless = cl.headless;
  engineOptions.backend.width = cl.width;
  engineOptions.backend.height = cl.height;
  engineOptions.backend.dpiOverride = cl.dpi;
  engineOptions.drawOnlyCaptures = cl.headless && cl.draw == "read";
  std::string error;
  if (!engine.Start(engineOptions, &error)) {
    platform::Log("atelier: cannot start: " + error);
    return 1;
  }

  platform::ScriptRunner runner(engine);
  atelier::RegisterGameScriptCommands();
  const bool scripted = !cl.script.empty();
  if (scripted && (!runner.Load(cl.script) || !runner.RunBeforeStart())) return 1;

  atelier::LaunchOptions launch;
  launch.language = cl.language;
  launch.adsMode = cl.ads;
  launch.headless = cl.headless;
  // Sound waits for the end of the launch (see Audio): the music asked for meanwhile starts then.
  platform::Audio::HoldDevice(true);
  atelier::StartGame(launch);

  // --- The frame loop ----------------------------------------------------------------------------
  engine.SetFocusHandler([](bool hasFocus) { atelier::OnApplicationFocus(hasFocus); });
  bool soundHeld = true;
  engine.SetBeforeFrame([&] {
    if (soundHeld && atelier::LaunchFinished()) {
      platform::Audio::HoldDevice(false);
      soundHeld = false;
    }
    if (scripted) {
      runner.Tick();
      if (runner.finished()) engine.RequestQuit();
    }
  });
  const auto framesRun = engine.Run(static_cast<std::uint64_t>(cl.frames));
  // Logged as soon as the loop ends, right after the last frame was presented: the start-up
  // benchmarks time runs to this line.
  platform::Log("atelier: stopped after " + std::to_string(framesRun) + " frames");
  engine.Shutdown();
  int exitCode = 0;
  if (scripted) {
    if (!runner.finished()) {
      platform::Log("script:" + std::to_string(runner.currentLine()) + ": the run ended after " +
                    std::to_string(framesRun) + " frames, before the script did");
      exitCode = 1;
    } else {
      exitCode = runner.exitCode();
    }
  }
  platform::Audio::EndOfProcess();
  return exitCode;
}
