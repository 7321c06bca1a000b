/*
 * Describes the launch options as a table whose handlers check a value and store it in a
 * CommandLine. Building the table changes nothing; the fields are filled while the table's Parse
 * runs. A handler answers with an empty string to accept a value, or with the reason it is
 * refused.
 */
#include "app/command_line.h"

#include <string>
#include <string_view>

#include "data/language_manager.h"
#include "platform/fs/file_io.h"

namespace atelier {

namespace {

// What the launch reads first from the read-only data folder: without them it has nothing to show.
constexpr const char* kContentMarkers[] = {"Table/global.json", "layouts/Scene/GameLanuch.json"};

}  // namespace

// Returns an empty string when the folder will do, otherwise the first problem found. The folder
// itself is tested first, so a mistyped path is not reported as missing content. For "data" the
// first marker looked for is "data/Table/global.json".
std::string ContentFolderProblem(const std::string& dir) {
  if (!platform::DirectoryExists(dir)) return "no such folder";
  for (const char* marker : kContentMarkers) {
    if (!platform::FileExists(dir + "/" + marker))
      return std::string("no game content there (no ") + marker + ")";
  }
  return "";
}

// The handlers keep a reference to cl, so it must outlive the returned table and stay where it is
// until parsing is over.
platform::OptionTable BuildCommandLineOptions(CommandLine& cl) {
  using platform::OptionTable;
  OptionTable table;
  table.Flag("--headless", "Run without a window (offscreen OpenGL, virtual clock of 1/60 s per frame).",
             [&] { cl.headless = true; });
  table.Value(
      "--script", "FILE",
      "Run a playthrough script; exit 0 at its end, 1 with \"script:LINE: reason\" on the first failure.",
      [&](std::string_view v) -> std::string {
        // Checked while parsing, so a wrong path is refused before the launch goes further. The
        // field is set only after the check, and a refused value leaves it as it was.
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
                std::string problem = ContentFolderProblem(std::string(v));
                // The text serves as both test and answer: empty means the folder is stored and
                // the value accepted, anything else is handed back as the reason.
                if (problem.empty()) cl.contentDir = v;
                return problem;
              });
  table.Value(
      "--screen", "WxH", "Window or offscreen size in pixels; default 1280x720.",
      [&](std::string_view v) { return platform::ParseSizeOption(v, 64, 8192, &cl.width, &cl.height); });
  table.Value("--dpi", "N", "Report this screen dpi instead of the display's (96 when unknown).",
              [&](std::string_view v) { return platform::ParseFloatOption(v, 1, 2000, &cl.dpi); });
  // Checked by the language list itself, so what passes here is what the game then plays in.
  table.Value("--lang", "NUMBER|LOCALE",
              "Play in this language instead of the system's (e.g. 11, en, zh-CN).", [&](std::string_view v) {
                std::string reason;
                // The text is stored as it was typed, not as a parsed language, so whoever reads
                // cl.language has to parse it again. On success the reason must stay empty, since
                // it is returned either way.
                if (LanguageManager::ParseLanguageArgument(std::string(v), reason)) cl.language = v;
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
  table.Value("--sprite-memory", "MB",
              "Decoded pictures kept for screens opened again, in megabytes (0 to 65536); default " +
                  std::to_string(cl.spriteMemoryMb) + ".",
              [&](std::string_view v) { return platform::ParseIntOption(v, 0, 65536, &cl.spriteMemoryMb); });
  table.Value("--log", "FILE", "Also write the log to FILE; default <data>/atelier.log.",
              [&](std::string_view v) -> std::string {
                if (v.empty()) return "expected a file name";
                cl.logFile = v;
                return "";
              });
  return table;
}

}  // namespace atelier
