/*
 * Plays a script against the running game, one command after another. LoadText turns the text into
 * lines, RunBeforeStart executes the leading setup lines, and each Tick polls the step that is
 * waiting, then runs commands until one needs more frames, the script ends or something fails.
 * Commands come from the runner's builtins or from a registry shared by all runners; either kind
 * answers with a ScriptStep that is done, failed or carries a continuation to poll once per Tick.
 * The first failure is kept and ends the run, and screenshots still being written are waited for
 * before a Tick that ends the run returns.
 */
#include "platform/script/script_runner.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/app/engine.h"
#include "platform/app/option_table.h"
#include "platform/bundle/png_codec.h"
#include "platform/bundle/png_write_queue.h"
#include "platform/fs/file_io.h"
#include "platform/input/gamepad.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/script/scene_probe.h"
#include "platform/ui/focus_navigator.h"

namespace platform {
namespace {

// A command added by RegisterCommand. With runsBeforeStart set it may stand only in the block of
// lines at the top of the script; Validate rejects it further down.
struct RegisteredCommand {
  ScriptCommand handler;
  bool runsBeforeStart = false;
};

// Built on first use, so a command can be registered during the static initialization of another
// source file.
std::map<std::string, RegisteredCommand, std::less<>>& Registry() {
  static std::map<std::string, RegisteredCommand, std::less<>> commands;
  return commands;
}

std::function<bool(std::string_view)>& PanelQuery() {
  static std::function<bool(std::string_view)> query;
  return query;
}

// Frames long enough for any playthrough step; also keeps S * 60 within an int.
constexpr int kMaxFrames = 1'000'000;
// Applies to both signs, and to the offsets of drag-from as well as to positions; points outside
// the screen are accepted.
constexpr float kMaxCoordinate = 100'000;

// An empty result means success, the convention the option parsers used below share.
std::string Arity(const ScriptArgs& args, std::size_t count, const char* usage) {
  if (args.words.size() == count) return {};
  return args.command + " expects " + usage;
}

std::string Coordinate(const std::string& text, float* out) {
  std::string reason = ParseFloatOption(text, -kMaxCoordinate, kMaxCoordinate, out);
  return reason.empty() ? reason : "bad coordinate \"" + text + "\": " + reason;
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // tolower is undefined for negative values, which the bytes of UTF-8 text have where char is
    // signed.
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Joins with single spaces whatever stood between the words, so a script must quote a text in
// which runs of blanks matter.
std::string ScriptArgs::Rest(std::size_t from) const {
  std::string out;
  for (std::size_t i = from; i < words.size(); ++i) {
    if (i > from) out += ' ';
    out += words[i];
  }
  return out;
}

// Replaces an earlier handler of the same name. A builtin's name registered here is not reached,
// since Execute looks through the builtins first. A command with runsBeforeStart must be
// registered before the script is loaded, because LoadText measures the leading block with the
// registry as it is then.
void ScriptRunner::RegisterCommand(std::string name, ScriptCommand handler, bool runsBeforeStart) {
  Registry()[std::move(name)] = {std::move(handler), runsBeforeStart};
}

void ScriptRunner::UnregisterCommand(const std::string& name) {
  Registry().erase(name);
}

void ScriptRunner::SetPanelQuery(std::function<bool(std::string_view)> query) {
  PanelQuery() = std::move(query);
}

// Held by shared_ptr so that a frame callback can keep a weak_ptr and find out whether the runner
// is gone. A ticket stays in `lines` from Push until CollectScreenshots takes its outcome, which
// lets a late write error name the line that asked for it.
struct ScriptRunner::Screenshots {
  PngWriteQueue queue{PngCompression::kFast};
  std::map<std::uint64_t, int> lines;  // Ticket -> script line, until reported.
};

// The builtins capture `this`, so the runner must stay at one address while they or their
// continuations can run.
ScriptRunner::ScriptRunner(Engine& engine) : engine_(engine), screenshots_(std::make_shared<Screenshots>()) {
  RegisterBuiltins();
}

// The queue's destructor writes what is still queued: no screenshot is lost with the runner.
ScriptRunner::~ScriptRunner() = default;

// RunCommands advances next_ before it executes a line, so the line in progress is the one before
// next_. 0 means that no line has been taken yet.
int ScriptRunner::currentLine() const {
  if (waiting_) return waitingLine_;
  return next_ > 0 && next_ <= lines_.size() ? lines_[next_ - 1].number : 0;
}

// May block while queued screenshots are written. It must not be called from inside a
// continuation: clearing waiting_ would destroy the function that is still running. Continuations
// report through their error argument instead, and RunCommands calls this after they return.
void ScriptRunner::Fail(int line, const std::string& reason) {
  if (!failure_.empty()) return;
  // A screenshot of an earlier line that could not be written is the first failure.
  CollectScreenshots(Written::kAll);
  if (!failure_.empty()) return;
  failure_ = "script:" + std::to_string(line) + ": " + reason;
  finished_ = true;
  waiting_ = nullptr;
  Log(failure_);
}

bool ScriptRunner::Load(const std::string& path) {
  std::string error;
  auto text = ReadFileText(path, &error);
  if (!text) {
    Fail(0, "cannot read the script: " + error);
    return false;
  }
  return LoadText(*text);
}

bool ScriptRunner::LoadText(std::string_view text) {
  lines_.clear();
  int number = 0;
  std::size_t start = 0;
  // `start` may equal the size: a text ending in a newline gives one last empty line, which is
  // dropped. Without a newline, `end` becomes the size and `start` passes it, which ends the loop.
  // Dropped lines still count, so numbers match the file.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    ScriptLine line;
    line.number = number;
    std::string error;
    if (!SplitScriptLine(text.substr(start, end - start), line, &error)) {
      Fail(number, error);
      return false;
    }
    if (!line.words.empty()) lines_.push_back(std::move(line));
    start = end + 1;
  }
  // The leading lines whose commands run before the game starts.
  beforeStartEnd_ = 0;
  while (beforeStartEnd_ < lines_.size()) {
    // Builtins are not looked up here, so an ordinary builtin ends the block, as does an unknown
    // name. For two setup commands, a click and a third setup command, beforeStartEnd_ is 2 and
    // Validate refuses the last line.
    auto found = Registry().find(lines_[beforeStartEnd_].words[0]);
    if (found == Registry().end() || !found->second.runsBeforeStart) break;
    ++beforeStartEnd_;
  }
  return true;
}

// Needs at least one word, which holds because LoadText stores no empty line. `args` lives only
// for this call, so a handler that returns a continuation must copy what it needs from it.
ScriptStep ScriptRunner::Execute(const ScriptLine& line) {
  ScriptArgs args;
  args.line = line.number;
  args.command = line.words[0];
  args.words.assign(line.words.begin() + 1, line.words.end());
  for (auto& [name, builtin] : builtins_) {
    if (name == args.command) return builtin(args);
  }
  auto found = Registry().find(args.command);
  if (found == Registry().end()) return ScriptStep::Fail("unknown command \"" + args.command + "\"");
  return found->second.handler(args);
}

// next_ moves on only after a line succeeds, so it still points at the failing line when the error
// is reported. A second call after success finds nothing left to do. Continuations are refused
// because only Tick polls them.
bool ScriptRunner::RunBeforeStart() {
  if (failed()) return false;
  for (; next_ < beforeStartEnd_; ++next_) {
    ScriptStep step = Execute(lines_[next_]);
    if (!step.error.empty()) {
      Fail(lines_[next_].number, step.error);
      return false;
    }
    if (step.continuation) {
      Fail(lines_[next_].number, lines_[next_].words[0] + " cannot wait for frames before the game starts");
      return false;
    }
  }
  return true;
}

// Looks at every remaining line up front, so a misspelt command near the end fails before the
// first ordinary command runs. It is called on the first Tick, so ordinary commands registered
// after loading are still found.
bool ScriptRunner::Validate() {
  validated_ = true;
  for (std::size_t i = next_; i < lines_.size(); ++i) {
    const std::string& command = lines_[i].words[0];
    bool builtin = false;
    for (auto& entry : builtins_) builtin = builtin || entry.first == command;
    if (builtin) continue;
    auto found = Registry().find(command);
    if (found == Registry().end()) {
      Fail(lines_[i].number, "unknown command \"" + command + "\"");
      return false;
    }
    if (found->second.runsBeforeStart && i >= beforeStartEnd_) {
      Fail(lines_[i].number, command + " must come before every other command, at the top of the script");
      return false;
    }
  }
  return true;
}

// kSoFar takes what the worker has finished and returns; kAll blocks until the queue is written.
// With no ticket outstanding neither touches the queue.
void ScriptRunner::CollectScreenshots(Written which) {
  std::map<std::uint64_t, int>& lines = screenshots_->lines;
  if (lines.empty()) return;
  if (which == Written::kAll) screenshots_->queue.WaitUntilWritten();
  for (PngWriteQueue::Outcome& outcome : screenshots_->queue.TakeFinished()) {
    auto found = lines.find(outcome.ticket);
    const int line = found != lines.end() ? found->second : 0;
    if (found != lines.end()) lines.erase(found);
    if (!outcome.error.empty()) {
      // Set directly and not through Fail, which itself calls this function. Write errors after
      // the first failure are dropped.
      if (failure_.empty()) {
        failure_ = "script:" + std::to_string(line) + ": screenshot: cannot write " + outcome.path + ": " +
                   outcome.error;
        finished_ = true;
        waiting_ = nullptr;
        Log(failure_);
      }
    } else {
      Log("script: saved " + outcome.path);
    }
  }
}

// Collecting first lets a failed write stop the run before another command starts. The final
// collection can still turn a finished run into a failed one, so the result is settled only when
// this returns.
void ScriptRunner::Tick() {
  if (finished_) return;
  CollectScreenshots(Written::kSoFar);
  if (!finished_) RunCommands();
  // The run is over only when its screenshots are on disk.
  if (finished_) CollectScreenshots(Written::kAll);
}

void ScriptRunner::RunCommands() {
  if (!validated_) {
    // Does the setup lines now if the app has not already run them.
    if (next_ < beforeStartEnd_ && !RunBeforeStart()) return;
    if (!Validate()) return;
  }
  if (waiting_) {
    std::string error;
    // First polled on the Tick after the one that created it. Once it is done, the loop below goes
    // on with the next command in the same Tick.
    const bool done = waiting_(error);
    if (!error.empty()) {
      Fail(waitingLine_, error);
      return;
    }
    if (!done) return;
    waiting_ = nullptr;
  }
  while (next_ < lines_.size() && !finished_) {
    const ScriptLine& line = lines_[next_++];
    ScriptStep step = Execute(line);
    if (!step.error.empty()) {
      Fail(line.number, step.error);
      return;
    }
    if (finished_) return;  // quit
    if (step.continuation) {
      waiting_ = std::move(step.continuation);
      waitingLine_ = line.number;
      return;
    }
  }
  // An empty script finishes on its first Tick. If the last line waits, the return above keeps the
  // run open until its continuation is done.
  if (next_ >= lines_.size()) finished_ = true;
}

// Queues one inner list per Tick and then waits one Tick more. For a click, Tick 1 queues the
// press, Tick 2 the release, and Tick 3 reports done and runs the next command, which therefore
// sees the effect of the release. The index is shared because the lambda cannot change its own
// captures.
ScriptStep ScriptRunner::InputOverFrames(std::vector<std::vector<InputEvent>> frames) {
  if (frames.empty()) return ScriptStep::Done();
  for (InputEvent& event : frames[0]) engine_.QueueInput(std::move(event));
  auto remaining = std::make_shared<std::vector<std::vector<InputEvent>>>(std::move(frames));
  auto index = std::make_shared<std::size_t>(1);
  return ScriptStep::Continue([this, remaining, index](std::string&) {
    if (*index >= remaining->size()) return true;  // The last frame's input has been dispatched.
    for (InputEvent& event : (*remaining)[(*index)++]) engine_.QueueInput(std::move(event));
    return false;
  });
}

void ScriptRunner::RegisterBuiltins() {
  auto waitFrames = [](int frames) {
    if (frames <= 0) return ScriptStep::Done();
    // "wait 3" is polled on the next three Ticks: the count goes to 2, 1 and 0, and the third poll
    // lets the next command run. "wait 0" goes on within the same Tick.
    auto left = std::make_shared<int>(frames);
    return ScriptStep::Continue([left](std::string&) { return --*left <= 0; });
  };
  auto findNode = [](const std::string& path, std::string* error) -> Node* {
    Node* node = Scene::Get().Find(path);
    if (!node) *error = "no node at \"" + path + "\"";
    return node;
  };

  builtins_.emplace_back("wait", [waitFrames](const ScriptArgs& a) {
    if (auto e = Arity(a, 1, "a number of frames"); !e.empty()) return ScriptStep::Fail(e);
    int frames = 0;
    if (auto e = ParseIntOption(a.words[0], 0, kMaxFrames, &frames); !e.empty()) {
      return ScriptStep::Fail("bad frame count \"" + a.words[0] + "\": " + e);
    }
    return waitFrames(frames);
  });
  builtins_.emplace_back("wait-seconds", [waitFrames](const ScriptArgs& a) {
    if (auto e = Arity(a, 1, "a number of seconds"); !e.empty()) return ScriptStep::Fail(e);
    float seconds = 0;
    // Integer division gives 16666 seconds, or 999960 frames, which stays below kMaxFrames.
    if (auto e = ParseFloatOption(a.words[0], 0, kMaxFrames / 60, &seconds); !e.empty()) {
      return ScriptStep::Fail("bad seconds \"" + a.words[0] + "\": " + e);
    }
    // Rounds up to whole frames at 60 per second. The small subtraction absorbs float error: 0.1
    // is stored slightly too large, its product is just above 6, and ceil alone would give 7
    // frames.
    return waitFrames(static_cast<int>(std::ceil(double(seconds) * 60.0 - 1e-6)));
  });
  builtins_.emplace_back("click", [this, findNode](const ScriptArgs& a) {
    if (auto e = Arity(a, 1, "a node path"); !e.empty()) return ScriptStep::Fail(e);
    std::string error;
    Node* node = findNode(a.words[0], &error);
    if (!node) return ScriptStep::Fail(error);
    const Vec2 at = NodeCentre(*node);
    // Checked before any input is queued, so a covered or disabled node fails with a reason. Press
    // and release share this one position, even if the node moves in between.
    if (auto why = WhyNotClickable(*node, a.words[0], at); !why.empty()) return ScriptStep::Fail(why);
    return InputOverFrames({{PointerDown{0, at}}, {PointerUp{0, at}}});
  });
  builtins_.emplace_back("tap", [this](const ScriptArgs& a) {
    if (auto e = Arity(a, 2, "X Y"); !e.empty()) return ScriptStep::Fail(e);
    float x = 0, y = 0;
    for (auto [text, out] : {std::pair{&a.words[0], &x}, std::pair{&a.words[1], &y}}) {
      if (auto e = Coordinate(*text, out); !e.empty()) return ScriptStep::Fail(e);
    }
    const Vec2 at = ScreenToWorld(x, y);
    return InputOverFrames({{PointerDown{0, at}}, {PointerUp{0, at}}});
  });
  builtins_.emplace_back("drag", [this](const ScriptArgs& a) {
    if (auto e = Arity(a, 5, "X1 Y1 X2 Y2 FRAMES"); !e.empty()) return ScriptStep::Fail(e);
    float c[4];
    for (int i = 0; i < 4; ++i) {
      if (auto e = Coordinate(a.words[i], &c[i]); !e.empty()) return ScriptStep::Fail(e);
    }
    int frames = 0;
    if (auto e = ParseIntOption(a.words[4], 1, kMaxFrames, &frames); !e.empty()) {
      return ScriptStep::Fail("bad frame count \"" + a.words[4] + "\": " + e);
    }
    const Vec2 from = ScreenToWorld(c[0], c[1]), to = ScreenToWorld(c[2], c[3]);
    // The press, each move and the release get a frame of their own. From x 0 to 100 in 4 frames
    // the moves land on 25, 50, 75 and 100, and the release follows at 100.
    std::vector<std::vector<InputEvent>> steps{{PointerDown{0, from}}};
    for (int i = 1; i <= frames; ++i)
      steps.push_back({PointerMove{0, Lerp(from, to, float(i) / float(frames))}});
    steps.push_back({PointerUp{0, to}});
    return InputOverFrames(std::move(steps));
  });
  // Handles and stickers are found by path, not by where they happen to lie on the screen.
  builtins_.emplace_back("drag-from", [this, findNode](const ScriptArgs& a) {
    if (auto e = Arity(a, 4, "PATH DX DY FRAMES"); !e.empty()) return ScriptStep::Fail(e);
    std::string error;
    Node* node = findNode(a.words[0], &error);
    if (!node) return ScriptStep::Fail(error);
    float d[2];
    for (int i = 0; i < 2; ++i) {
      if (auto e = Coordinate(a.words[i + 1], &d[i]); !e.empty()) return ScriptStep::Fail(e);
    }
    int frames = 0;
    if (auto e = ParseIntOption(a.words[3], 1, kMaxFrames, &frames); !e.empty()) {
      return ScriptStep::Fail("bad frame count \"" + a.words[3] + "\": " + e);
    }
    const Vec2 from = NodeCentre(*node);
    // Only the starting point has to reach the node; the end may lie anywhere.
    if (auto why = WhyNotClickable(*node, a.words[0], from); !why.empty()) return ScriptStep::Fail(why);
    // Screen y points down, world y up.
    const Vec2 to = from + Vec2{d[0], -d[1]};
    std::vector<std::vector<InputEvent>> steps{{PointerDown{0, from}}};
    for (int i = 1; i <= frames; ++i)
      steps.push_back({PointerMove{0, Lerp(from, to, float(i) / float(frames))}});
    steps.push_back({PointerUp{0, to}});
    return InputOverFrames(std::move(steps));
  });
  builtins_.emplace_back("pinch", [this](const ScriptArgs& a) {
    if (auto e = Arity(a, 4, "CX CY FACTOR FRAMES"); !e.empty()) return ScriptStep::Fail(e);
    float x = 0, y = 0, factor = 0;
    if (auto e = Coordinate(a.words[0], &x); !e.empty()) return ScriptStep::Fail(e);
    if (auto e = Coordinate(a.words[1], &y); !e.empty()) return ScriptStep::Fail(e);
    if (auto e = ParseFloatOption(a.words[2], 0.01, 100, &factor); !e.empty()) {
      return ScriptStep::Fail("bad factor \"" + a.words[2] + "\": " + e);
    }
    int frames = 0;
    if (auto e = ParseIntOption(a.words[3], 1, kMaxFrames, &frames); !e.empty()) {
      return ScriptStep::Fail("bad frame count \"" + a.words[3] + "\": " + e);
    }
    // Equal steps whose product is the whole factor.
    const float step = std::pow(factor, 1.0f / float(frames));
    std::vector<std::vector<InputEvent>> steps;
    for (int i = 0; i < frames; ++i) steps.push_back({Pinch{ScreenToWorld(x, y), step}});
    return InputOverFrames(std::move(steps));
  });
  builtins_.emplace_back("key", [this](const ScriptArgs& a) {
    if (auto e = Arity(a, 1, "a key name"); !e.empty()) return ScriptStep::Fail(e);
    KeyDown key;
    std::string name = a.words[0];
    // "ctrl+V", "shift+Tab": modifiers before the key name.
    for (bool again = true; again;) {
      again = false;
      // Repeats until a pass strips nothing, so the modifiers may come in either order:
      // "shift+ctrl+V" loses "shift+" in the first pass and "ctrl+" in the second. A bare "ctrl+"
      // is not stripped, since a key name must follow.
      for (auto [prefix, flag] : {std::pair{"ctrl+", &key.ctrl}, std::pair{"shift+", &key.shift}}) {
        const std::size_t n = std::string_view(prefix).size();
        if (name.size() > n && StartsWithNoCase(name, prefix)) {
          *flag = true;
          name.erase(0, n);
          again = true;
        }
      }
    }
    key.key = KeyFromName(name);
    if (key.key == Key::Unknown) return ScriptStep::Fail("unknown key \"" + name + "\"");
    return InputOverFrames({{std::move(key)}});
  });
  builtins_.emplace_back("pad", [this](const ScriptArgs& a) {
    if (auto e = Arity(a, 1, "a gamepad button name"); !e.empty()) return ScriptStep::Fail(e);
    auto button = PadButtonFromName(a.words[0]);
    if (!button) return ScriptStep::Fail("unknown gamepad button \"" + a.words[0] + "\"");
    return InputOverFrames({{PadButtonDown{0, *button}}});
  });
  builtins_.emplace_back("type", [this](const ScriptArgs& a) {
    if (a.words.empty()) return ScriptStep::Fail("type expects a text");
    return InputOverFrames({{TextInput{a.Rest()}}});
  });
  builtins_.emplace_back("screenshot", [this](const ScriptArgs& a) {
    if (auto e = Arity(a, 1, "a file name"); !e.empty()) return ScriptStep::Fail(e);
    struct Capture {
      bool done = false;
      std::string error;
    };
    auto capture = std::make_shared<Capture>();
    const std::string path = a.words[0];
    const int line = a.line;
    std::weak_ptr<Screenshots> screenshots = screenshots_;
    // The callback and the continuation share `capture`: the script waits until the frame has been
    // handed over, not until the file is written. A frame that cannot be read back fails this line
    // at once, while a write error surfaces later through CollectScreenshots.
    engine_.CaptureNextFrame([screenshots, capture, path, line](std::optional<PixelImage> frame) {
      capture->done = true;
      if (!frame) {
        capture->error = "screenshot: the frame could not be read back";
        return;
      }
      auto writer = screenshots.lock();
      if (!writer) return;  // The runner is gone, and nobody is left to report to.
      // Encoding takes far longer than a frame: the worker does it while the script goes on.
      writer->lines[writer->queue.Push(path, std::move(*frame))] = line;
    });
    return ScriptStep::Continue([capture](std::string& error) {
      error = capture->error;
      return capture->done;
    });
  });
  // Makes the handler for both panel commands. It asks once, in the Tick it runs, so a script must
  // wait first if a panel takes frames to open or close.
  auto expectPanel = [](bool wanted) {
    return [wanted](const ScriptArgs& a) {
      if (auto e = Arity(a, 1, "a panel name"); !e.empty()) return ScriptStep::Fail(e);
      if (!PanelQuery()) return ScriptStep::Fail("the game installed no panel query");
      const bool open = PanelQuery()(a.words[0]);
      if (open == wanted) return ScriptStep::Done();
      return ScriptStep::Fail("panel " + a.words[0] + (open ? " is open" : " is not open"));
    };
  };
  builtins_.emplace_back("expect-panel", expectPanel(true));
  builtins_.emplace_back("expect-no-panel", expectPanel(false));
  builtins_.emplace_back("expect-text", [findNode](const ScriptArgs& a) {
    if (a.words.size() < 2) return ScriptStep::Fail("expect-text expects a node path and a text");
    std::string error;
    Node* node = findNode(a.words[0], &error);
    if (!node) return ScriptStep::Fail(error);
    auto text = NodeText(*node);
    if (!text) return ScriptStep::Fail("node \"" + a.words[0] + "\" has no Text");
    // The text may be given unquoted as several words; the comparison is exact, including case.
    const std::string wanted = a.Rest(1);
    if (*text == wanted) return ScriptStep::Done();
    return ScriptStep::Fail("node \"" + a.words[0] + "\" shows \"" + *text + "\", expected \"" + wanted +
                            "\"");
  });
  builtins_.emplace_back("expect-active", [findNode](const ScriptArgs& a) {
    if (auto e = Arity(a, 1, "a node path"); !e.empty()) return ScriptStep::Fail(e);
    std::string error;
    Node* node = findNode(a.words[0], &error);
    if (!node) return ScriptStep::Fail(error);
    if (node->activeInHierarchy()) return ScriptStep::Done();
    return ScriptStep::Fail("node \"" + a.words[0] + "\" is not active");
  });
  builtins_.emplace_back("expect-focus", [findNode](const ScriptArgs& a) {
    if (auto e = Arity(a, 1, "a node path"); !e.empty()) return ScriptStep::Fail(e);
    std::string error;
    Node* node = findNode(a.words[0], &error);
    if (!node) return ScriptStep::Fail(error);
    const FocusNavigator& navigator = FocusNavigator::Get();
    // While the ring is hidden, a node the navigator still reports as focused does not count.
    if (navigator.ringShown() && navigator.focused() == node) return ScriptStep::Done();
    Node* focused = navigator.ringShown() ? navigator.focused() : nullptr;
    // The form the other commands take: from the scene root's children.
    const std::string root = Scene::Get().root()->name() + "/";
    std::string at = focused ? focused->Path() : std::string();
    if (at.starts_with(root)) at.erase(0, root.size());
    return ScriptStep::Fail("the focus ring is " +
                            (focused ? "on \"" + at + "\"" : std::string("not shown")) + ", not on \"" +
                            a.words[0] + "\"");
  });
  builtins_.emplace_back("dump-tree", [findNode](const ScriptArgs& a) {
    if (a.words.size() > 1) return ScriptStep::Fail("dump-tree takes at most a node path");
    const std::string from = a.words.empty() ? std::string() : a.words[0];
    Node* node = Scene::Get().root();
    if (!from.empty()) {
      std::string error;
      node = findNode(from, &error);
      if (!node) return ScriptStep::Fail(error);
    }
    // `from` is passed on as typed, so the listed paths can be pasted into other commands. An
    // inactive starting node logs nothing and the command still succeeds.
    for (const std::string& path : ActiveNodePaths(*node, from)) Log("tree: " + path);
    return ScriptStep::Done();
  });
  builtins_.emplace_back("quit", [this](const ScriptArgs& a) {
    if (!a.words.empty()) return ScriptStep::Fail("quit takes no arguments");
    // Makes RunCommands return before the lines that follow, after which Tick waits for the
    // screenshots still being written.
    finished_ = true;
    engine_.RequestQuit();
    return ScriptStep::Done();
  });
}

}  // namespace platform
