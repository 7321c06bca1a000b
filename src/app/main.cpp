// The atelier executable: reads the command line, brings the engine up, hands over to the game
// (StartGame) and runs frames until the player closes the window, a script ends, or --frames
// is reached.
//
// Sections: options (the table below), start-up, the frame loop.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/start_game.h"
#include "app/store_kill_trial.h"
#include "base/player_notices.h"
#include "core/application_focus.h"
#include "platform/app/engine.h"
#include "platform/app/option_table.h"
#include "platform/audio/audio.h"
#include "platform/backend/message_box.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/log.h"
#include "platform/script/script_runner.h"

namespace {

constexpr const char* kUsage = "atelier [options]";

// A window needs a display; without one SDL would quietly pick its off-screen driver and the
// game would run where nobody sees it. An SDL_VIDEODRIVER the user set is their own choice.
bool DisplayAvailable() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  atelier::CommandLine cl;
  const platform::OptionTable options = atelier::BuildCommandLineOptions(cl);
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
  if (!cl.headless && !DisplayAvailable()) {
    std::fputs(
        "atelier: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
        "--headless runs without one\n",
        stderr);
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
    // A game started from the desktop has no terminal: say it in a dialog as well.
    if (!cl.headless) platform::ShowStartupErrorBox("Doll Atelier", folder.message);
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
  launch.spriteMemoryBytes = static_cast<std::size_t>(cl.spriteMemoryMb) << 20;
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
