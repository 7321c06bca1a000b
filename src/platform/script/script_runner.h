// Runs a playthrough script: one command a line, executed between frames, driving the game
// through the same input path as a person (pointer, keys, text) and checking what it shows.
// The script ends at its last line or at `quit`; the first failure stops it with
// "script:LINE: reason".
//
// Built-in commands (coordinates are screen pixels, origin top-left, as read off a screenshot):
//   wait N                    let N frames run
//   wait-seconds S            let S seconds of game time run (S * 60 frames, rounded up)
//   click PATH                press and release at the centre of the node at PATH
//   tap X Y                   press and release at a point
//   drag X1 Y1 X2 Y2 FRAMES   press, move over FRAMES frames, release
//   drag-from PATH DX DY FRAMES  the same from the centre of the node at PATH, by (DX, DY)
//   pinch CX CY FACTOR FRAMES spread (FACTOR > 1) or pinch about a point over FRAMES frames
//   key NAME                  a key press by key name ("Escape", "Return", "ctrl+V"; see input/key.h)
//   type TEXT                 committed text, as from the keyboard or an IME
//   screenshot FILE           save the next frame as PNG (relative to the working folder); the
//                             file is encoded and written while the script goes on, appears
//                             whole, and is on disk once the script has ended
//   expect-panel NAME         the game says the panel is open
//   expect-no-panel NAME      the game says it is not
//   expect-text PATH TEXT     the node's Text shows exactly TEXT
//   expect-active PATH        the node is active in the hierarchy
//   quit                      end the run now
//
// Games add commands with RegisterCommand; those marked `runsBeforeStart` may only stand at the
// top of a script and run before the game is started (to seed stored state).
//
// A screenshot that cannot be written fails the script at its own line, with the same reason as
// if the script had waited for it: as soon as the write is known to have failed, and at the
// latest when the script ends. A later failure waits for earlier screenshots, so the first
// failing line is the one reported. Destroying the runner finishes every queued screenshot.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/script/script_line.h"

namespace platform {

class Engine;

// What a command returns: done at once, failed, or continuing over the next frames.
struct ScriptStep {
  std::string error;  // Non-empty: the script fails at this line with this reason.
  // Called before each later frame until it returns true; setting `error` fails the script.
  std::function<bool(std::string& error)> continuation;

  static ScriptStep Done() { return {}; }
  static ScriptStep Fail(std::string reason) { return {std::move(reason), {}}; }
  static ScriptStep Continue(std::function<bool(std::string& error)> fn) { return {{}, std::move(fn)}; }
};

// The words after the command name.
struct ScriptArgs {
  int line = 0;
  std::string command;
  std::vector<std::string> words;
  // The words joined by single blanks (for texts).
  std::string Rest(std::size_t from = 0) const;
};

using ScriptCommand = std::function<ScriptStep(const ScriptArgs& args)>;

class ScriptRunner {
 public:
  explicit ScriptRunner(Engine& engine);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Adds (or replaces) a command for every runner. Built-in names cannot be replaced.
  static void RegisterCommand(std::string name, ScriptCommand handler, bool runsBeforeStart = false);
  static void UnregisterCommand(const std::string& name);
  // How `expect-panel` asks the game whether a panel is open.
  static void SetPanelQuery(std::function<bool(std::string_view panelName)> query);

  // Reads and splits the script; false (with failure() set) if it cannot be read or split.
  bool Load(const std::string& path);
  bool LoadText(std::string_view text);

  // Runs the "before start" lines at the top of the script. Call before the game starts.
  bool RunBeforeStart();
  // Call before each frame: runs commands until one waits for frames.
  void Tick();

  bool finished() const { return finished_; }
  bool failed() const { return !failure_.empty(); }
  // "script:LINE: reason"
  const std::string& failure() const { return failure_; }
  // 0 after the last line or `quit`, 1 after a failure.
  int exitCode() const { return failed() ? 1 : 0; }
  // Line number of the command now running (0 before the first).
  int currentLine() const;

 private:
  using Builtin = std::function<ScriptStep(const ScriptArgs& args)>;
  void RegisterBuiltins();
  bool Validate();
  void Fail(int line, const std::string& reason);
  enum class Written { kSoFar, kAll };
  // Logs the screenshots written and fails the script at the first that could not be.
  void CollectScreenshots(Written which);
  void RunCommands();
  ScriptStep Execute(const ScriptLine& line);

  // Queues frames[0] now and each later entry one frame after the other; done once the last
  // of them has been dispatched.
  ScriptStep InputOverFrames(std::vector<std::vector<InputEvent>> frames);

  Engine& engine_;
  std::vector<ScriptLine> lines_;
  std::size_t next_ = 0;
  std::size_t beforeStartEnd_ = 0;
  bool validated_ = false;
  bool finished_ = false;
  std::string failure_;
  std::function<bool(std::string&)> waiting_;
  int waitingLine_ = 0;
  std::vector<std::pair<std::string, Builtin>> builtins_;
  // Shared with the capture callbacks the engine holds, which may outlive the runner.
  struct Screenshots;
  std::shared_ptr<Screenshots> screenshots_;
};

}  // namespace platform
