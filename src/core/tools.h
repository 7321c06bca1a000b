// The bridge to what the device does with a saved picture. On the desktop a picture is announced
// in the log (there is no gallery to index) and shared by opening it with the desktop's default
// handler ("xdg-open <path>"); when there is no handler the player gets a toast naming the file,
// so that they can find it themselves. Web and e-mail addresses are opened the same way.
//   Tools::Instance().OpenURL("https://example.org/");
//   Tools::Instance().ScanFile({path});
//   Tools::Instance().ShareSprite(path, "share", "share");
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"

namespace atelier {

// Starts helper programs. The real one spawns processes; tests put a recorder in its place.
class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // Starts argv[0], looked up on PATH, with exactly these arguments (no shell). The process id,
  // or -1 if it could not be started.
  virtual long Start(const std::vector<std::string>& argv) = 0;
  // Its exit status once it has ended (-1 when killed by a signal); nothing while it runs.
  virtual std::optional<int> ExitStatus(long pid) = 0;
};

// posix_spawnp and a non-blocking waitpid.
class PosixProcessLauncher : public ProcessLauncher {
 public:
  long Start(const std::vector<std::string>& argv) override;
  std::optional<int> ExitStatus(long pid) override;
};

class Tools : public SingleTon<Tools> {
 public:
  // Shown when the picture cannot be handed to any program: "Saved to {0}", {0} the file.
  static constexpr int kNoShareHandlerTextId = 10037;
  static constexpr const char* kShareProgram = "xdg-open";

  // Opens the picture with the desktop's default handler. The title and text have no place on
  // the desktop and are only logged. The handler's exit is watched frame by frame; if it cannot
  // start or ends with an error, the fallback toast names the file. An empty path (nothing was
  // saved) is only logged: no toast claims a picture that does not exist.
  void ShareSprite(const std::string& imagePath, const std::string& title, const std::string& text);
  // Opens a web or e-mail address (https://, http:// or mailto:) with the desktop's opener, as
  // one argument of its own. Anything else (an address from a changed table that could read as an
  // option or a file) is refused and logged: false. A start failure or an error exit is logged.
  bool OpenURL(const std::string& address);
  // Whether OpenURL would hand the address on.
  static bool IsOpenableAddress(const std::string& address);

  // Announces saved pictures in the log. Never fails.
  void ScanFile(const std::vector<std::string>& paths);

  // Replaces the launcher (created on first use otherwise).
  void SetLauncher(std::shared_ptr<ProcessLauncher> launcher) { launcher_ = std::move(launcher); }

 private:
  ProcessLauncher& Launcher();
  std::shared_ptr<ProcessLauncher> launcher_;
};

}  // namespace atelier
