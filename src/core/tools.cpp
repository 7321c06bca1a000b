/*
 * Hands a picture or an address to the desktop's opener as a child process and follows that
 * process to its end. ShareSprite and OpenURL both start it through the shared launcher, then
 * leave a WatchOpener coroutine polling ExitStatus once a frame, so the game never blocks on the
 * child. A failed start is known at once from a negative pid; a failure inside the opener shows
 * only later, through its exit status.
 */
#include "core/tools.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

#include "core/game_lanuch.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "platform/log.h"
#include "platform/time/routine.h"

extern char** environ;

namespace atelier {

namespace {

void ShowNoHandlerToast(const std::string& path) {
  PanelController::Instance().Open<ToastTip>({ToastType::LangID, Tools::kNoShareHandlerTextId, path});
}

// An absolute path, so that a file name starting with "-" never reads as an option.
std::string AbsolutePath(const std::string& path) {
  // The error_code overload reports failure instead of throwing, and the path then goes on as
  // given. Normalising is purely textual: with /tmp as working directory, "a/../b.png" becomes
  // "/tmp/b.png".
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

// Waits frame by frame for the opener to end; an error exit is logged under `caller` and runs
// `onFailure` when there is one.
platform::Routine WatchOpener(std::shared_ptr<ProcessLauncher> launcher, long pid, std::string target,
                              std::string caller, std::function<void()> onFailure) {
  // The parameters are values because the coroutine outlives its caller's frame; the shared
  // pointer keeps this launcher alive even if SetLauncher swaps it meanwhile.
  std::optional<int> status;
  while (!(status = launcher->ExitStatus(pid))) co_await platform::WaitNextFrame{};
  if (*status != 0) {
    platform::Log(caller + ": " + std::string(Tools::kShareProgram) + " could not open " + target +
                  " (exit status " + std::to_string(*status) + ")");
    if (onFailure) onFailure();
  }
}

}  // namespace

long PosixProcessLauncher::Start(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers borrow from argv, which outlives the spawn call.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // The error number is the return value, not errno, hence strerror(error) below.
  const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (error != 0) {
    platform::Log("process: cannot start " + argv[0] + ": " + std::strerror(error));
    return -1;
  }
  return static_cast<long>(pid);
}

std::optional<int> PosixProcessLauncher::ExitStatus(long pid) {
  int status = 0;
  // WNOHANG gives 0 while the child runs. Once the status is collected the child is reaped, so
  // asking again gives -1.
  const pid_t done = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
  if (done == 0) return std::nullopt;
  if (done < 0) return -1;  // Not our child any more: nothing left to wait for.
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return -1;
}

ProcessLauncher& Tools::Launcher() {
  if (!launcher_) launcher_ = std::make_shared<PosixProcessLauncher>();
  return *launcher_;
}

void Tools::ShareSprite(const std::string& imagePath, const std::string& title, const std::string& text) {
  if (imagePath.empty()) {
    platform::Log("Tools.ShareSprite: no picture to share");
    return;
  }
  const std::string path = AbsolutePath(imagePath);
  platform::Log("Tools.ShareSprite: opening " + path + " (" + title + ": " + text + ")");
  // Must run before launcher_ is passed on below, since this call creates it on first use.
  ProcessLauncher& launcher = Launcher();
  const long pid = launcher.Start({kShareProgram, path});
  if (pid < 0) {
    ShowNoHandlerToast(path);
    return;
  }
  GameLanuch::StartCoroutine(
      WatchOpener(launcher_, pid, path, "Tools.ShareSprite", [path] { ShowNoHandlerToast(path); }),
      "Tools.ShareSprite");
}

bool Tools::IsOpenableAddress(const std::string& address) {
  for (const char* scheme : {"https://", "http://", "mailto:"}) {
    const std::string prefix(scheme);
    if (address.size() <= prefix.size() || address.compare(0, prefix.size(), prefix) != 0) continue;
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for negative values below 0x20.
    for (unsigned char c : address)
      if (c < 0x20 || c == 0x7f || c == ' ') return false;
    return true;
  }
  return false;
}

// True means only that the opener started; a later error exit is logged by WatchOpener.
bool Tools::OpenURL(const std::string& address) {
  if (!IsOpenableAddress(address)) {
    platform::Log("Tools.OpenURL: not a web or e-mail address, not opened: \"" + address + "\"");
    return false;
  }
  platform::Log("Tools.OpenURL: opening " + address);
  ProcessLauncher& launcher = Launcher();
  const long pid = launcher.Start({kShareProgram, address});
  if (pid < 0) return false;
  GameLanuch::StartCoroutine(WatchOpener(launcher_, pid, address, "Tools.OpenURL", nullptr), "Tools.OpenURL");
  return true;
}

void Tools::ScanFile(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) platform::Log("saved picture: " + path);
}

}  // namespace atelier
