/*
 * Checks how Tools hands pictures and addresses to the desktop's opener, and what the player sees
 * when that fails. The fixture swaps in a scripted launcher, so sharing and opening only record an
 * argument list; the frames a test runs then drive the exit status polls, and the outcome shows as
 * a toast, a log line or neither. One separate test starts short real processes through the POSIX
 * launcher to check the same Start and ExitStatus contract that the fake imitates.
 */
#include "core/tools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "platform/layout/layout.h"
#include "support/game_screen_test.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

// Records what would be started; each started process ends with the next scripted status after
// `framesToRun` polls (-1 from Start when `refuseStart`).
class FakeLauncher : public ProcessLauncher {
 public:
  long Start(const std::vector<std::string>& argv) override {
    started.push_back(argv);
    // The arguments are recorded before the refusal, so a refused start still appears in the
    // started list.
    if (refuseStart) return -1;
    const long pid = nextPid++;
    polls[pid] = 0;
    return pid;
  }
  std::optional<int> ExitStatus(long pid) override {
    // The count goes up before the comparison: with framesToRun at 3, polls one to three report a
    // running process and the fourth returns the exit status.
    if (++polls[pid] <= framesToRun) return std::nullopt;
    return exitStatus;
  }

  std::vector<std::vector<std::string>> started;
  std::map<long, int> polls;
  bool refuseStart = false;
  int framesToRun = 3;
  int exitStatus = 0;
  long nextPid = 100;
};

class ToolsTest : public testsupport::GameScreenTest {
 protected:
  ToolsTest()
      : GameScreenTest(
            {.contentDir = testsupport::SourceContentDir(), .tables = testsupport::GameTables::None}) {}

  void SetUp() override {
    GameScreenTest::SetUp();
    platform::SetLayoutTextResolver([](int id) {
      return id == Tools::kNoShareHandlerTextId ? std::string("Saved to {0}") : std::string("?");
    });
    // The fixture keeps its own reference, so a test can change the scripted result after Tools
    // has been given the launcher.
    launcher_ = std::make_shared<FakeLauncher>();
    Tools::Instance().SetLauncher(launcher_);
  }

  static bool ToastShown(const std::string& text) {
    const ToastTip* toast = PanelController::Instance().Get<ToastTip>();
    // A closed toast can stay cached and still be returned by Get, so finding one is not enough:
    // it must also be out of the cache state and carry the expected text.
    return toast != nullptr && !toast->isCaching && toast->message() == text;
  }

  std::shared_ptr<FakeLauncher> launcher_;
};

TEST_F(ToolsTest, SharingOpensThePictureWithTheDefaultHandlerAsOneArgument) {
  // Paths as they are, spaces and shell characters included; never through a shell.
  const std::vector<std::string> paths = {
      "/data/storage/emulated/0/Camera/20260102030405.jpg",
      "/tmp/my photos/a b;$(touch x)'\".jpg",
  };
  for (const std::string& path : paths) {
    Tools::Instance().ShareSprite(path, "share", "share");
    ASSERT_FALSE(launcher_->started.empty());
    EXPECT_EQ(launcher_->started.back(), (std::vector<std::string>{"xdg-open", path}));
  }
  // Six frames outlast the three running polls, so the successful exit has been seen by the time
  // the missing toast is checked.
  RunFrames(6);
  EXPECT_EQ(PanelController::Instance().Get<ToastTip>(), nullptr);
}

TEST_F(ToolsTest, ARelativePathIsPassedAbsoluteSoItNeverReadsAsAnOption) {
  Tools::Instance().ShareSprite("-photo.jpg", "share", "share");
  ASSERT_EQ(launcher_->started.size(), 1u);
  // Index 0 is the program name, so index 1 is the path.
  const std::string& passed = launcher_->started[0][1];
  EXPECT_EQ(passed.front(), '/');
  EXPECT_TRUE(passed.ends_with("/-photo.jpg")) << passed;
}

TEST_F(ToolsTest, FallsBackToAToastWhenNoHandlerOpensThePicture) {
  struct Case {
    const char* what;
    bool refuseStart;
    int exitStatus;
  };
  for (const Case& c :
       {Case{"xdg-open missing", true, 0}, Case{"no handler", false, 3}, Case{"handler killed", false, -1}}) {
    SCOPED_TRACE(c.what);
    // Each case expects the same text, so a toast left from the previous one would break the "not
    // yet" check or satisfy the final one by itself.
    PanelController::Instance().Close<ToastTip>();
    RunFrame();
    launcher_->refuseStart = c.refuseStart;
    launcher_->exitStatus = c.exitStatus;
    testsupport::LogCapture log;
    Tools::Instance().ShareSprite("/tmp/a.jpg", "share", "share");
    if (!c.refuseStart) {
      // Not before the handler has ended.
      RunFrames(2);
      EXPECT_FALSE(ToastShown("Saved to /tmp/a.jpg"));
      // Together with the two frames above this makes five, past the fourth poll that delivers the
      // exit status.
      RunFrames(3);
      EXPECT_TRUE(log.Contains("could not open /tmp/a.jpg"));
    }
    // The player is told where the picture is, not that it went to their photos.
    EXPECT_TRUE(ToastShown("Saved to /tmp/a.jpg"));
  }
}

TEST_F(ToolsTest, NoPictureToShareStartsNothingAndClaimsNoSavedPicture) {
  testsupport::LogCapture log;
  Tools::Instance().ShareSprite("", "share", "share");
  EXPECT_TRUE(launcher_->started.empty());
  EXPECT_TRUE(log.Contains("no picture to share"));
  RunFrame();
  EXPECT_EQ(PanelController::Instance().Get<ToastTip>(), nullptr);
}

TEST_F(ToolsTest, ScanningAnnouncesEachSavedPicture) {
  testsupport::LogCapture log;
  Tools::Instance().ScanFile({"/p/1.jpg", "/p/2.jpg"});
  Tools::Instance().ScanFile({});
  EXPECT_EQ(log.Count("saved picture: "), 2);
  EXPECT_TRUE(log.Contains("saved picture: /p/2.jpg"));
}

// The real launcher with harmless programs: exit statuses come back, unknown programs fail.
TEST(PosixProcessLauncherTest, ReportsExitStatusesAndProgramsThatCannotStart) {
  PosixProcessLauncher launcher;
  // Polls for up to 500 times 10 ms, about five seconds of sleeping; -1000 marks a timeout and
  // differs from the statuses expected below.
  auto waitFor = [&](long pid) {
    for (int i = 0; i < 500; ++i) {
      if (std::optional<int> status = launcher.ExitStatus(pid)) return *status;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1000;
  };
  const long ok = launcher.Start({"sh", "-c", "exit 0"});
  ASSERT_GT(ok, 0);
  EXPECT_EQ(waitFor(ok), 0);
  const long failing = launcher.Start({"sh", "-c", "exit 4"});
  ASSERT_GT(failing, 0);
  EXPECT_EQ(waitFor(failing), 4);

  testsupport::LogCapture log;
  const long missing = launcher.Start({"atelier-no-such-program"});
  // A launcher may notice an unknown program either at the start or only through the child's
  // non-zero exit, and both are accepted.
  if (missing > 0) {
    EXPECT_NE(waitFor(missing), 0);
  } else {
    EXPECT_TRUE(log.Contains("process: cannot start atelier-no-such-program"));
  }
  EXPECT_EQ(launcher.Start({}), -1);
}

TEST_F(ToolsTest, AddressesOpenWithTheDefaultHandlerAsOneArgumentAndOthersAreRefused) {
  struct Case {
    std::string address;
    bool opened;
  };
  const std::vector<Case> cases = {
      {"https://games.example/puddle-jump/?from=atelier&lang=en", true},
      {"http://example.org/a;b$(c)", true},
      {"mailto:hello@example.org", true},
      {"--help", false},
      {"/etc/passwd", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--print", false},
      {"javascript:alert(1)", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // Emptied for each address, so a refused one is not judged by an earlier launch.
    launcher_->started.clear();
    EXPECT_EQ(Tools::Instance().OpenURL(c.address), c.opened) << c.address;
    if (c.opened) {
      EXPECT_EQ(launcher_->started, (std::vector<std::vector<std::string>>{{"xdg-open", c.address}}))
          << c.address;
    } else {
      EXPECT_TRUE(launcher_->started.empty()) << c.address;
    }
  }
  RunFrames(5);
  EXPECT_EQ(PanelController::Instance().Get<ToastTip>(), nullptr);
}

TEST_F(ToolsTest, AnOpenerThatFailsIsLogged) {
  testsupport::LogCapture log;
  launcher_->exitStatus = 3;
  EXPECT_TRUE(Tools::Instance().OpenURL("https://example.org/"));
  RunFrames(5);
  EXPECT_TRUE(log.Contains("Tools.OpenURL: xdg-open could not open https://example.org/ (exit status 3)"));
}

}  // namespace
}  // namespace atelier
