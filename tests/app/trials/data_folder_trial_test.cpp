// Two games on one data folder, and a data folder the game cannot write, tried with the real
// executable. Two games used to overwrite each other's saves (30 new characters each, 30 files in
// the end); a read-only folder stopped the game at its log file without a word in the window.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "data/prefs_store.h"
#include "game_process.h"
#include "platform/fs/folder_lock.h"
#include "support/read_only_folder.h"
#include "support/temp_dir.h"

namespace {

trials::GameProcess Game(const std::filesystem::path& work, std::vector<std::string> args) {
  trials::GameProcess game;
  game.args = {"--data-dir", (work / "data").string()};
  game.args.insert(game.args.end(), args.begin(), args.end());
  game.workDir = work;
  return game;
}

// Waits until some process holds `folder` (the first game has started).
bool HeldByAnother(const std::filesystem::path& folder) {
  for (int tries = 0; tries < 500; ++tries) {
    std::optional<platform::FolderLock> probe;
    if (platform::FolderLock::TryAcquire(folder.string(), probe, nullptr) ==
        platform::FolderLock::Outcome::InUse) {
      return true;
    }
    probe.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(DataFolderTrial, ASecondGameOnTheFolderExitsWithOneLineAndTheFirstKeepsIt) {
  testsupport::TempDir root;
  std::filesystem::create_directories(root.path() / "one/data");
  const int first = trials::Start(Game(root.path() / "one", {"--draw", "read", "--frames", "100000000"}));
  ASSERT_TRUE(HeldByAnother(root.path() / "one/data"));

  const trials::GameRun second = trials::Run(Game(root.path() / "one", {"--frames", "5"}));
  EXPECT_TRUE(second.exited);
  EXPECT_EQ(second.exitCode, 2);
  EXPECT_EQ(second.output, "atelier: the data folder " + (root.path() / "one/data").string() +
                               " is in use by another game; close that one first, or choose another folder "
                               "with --data-dir\n");
  std::ifstream log(root.path() / "one/data/atelier.log");
  const std::string logText(std::istreambuf_iterator<char>(log), {});
  EXPECT_NE(logText.find("is in use by another game"), std::string::npos);

  // However the first game ends (here: kill -9), the folder is free for the next one.
  kill(first, SIGKILL);
  EXPECT_EQ(trials::Wait(first, root.path() / "one").signal, SIGKILL);
  const trials::GameRun third = trials::Run(Game(root.path() / "one", {"--frames", "5"}));
  EXPECT_EQ(third.exitCode, 0) << third.output;
}

TEST(DataFolderTrial, AReadOnlyFolderStartsOnWhatItHoldsAndSaysSoInTheWindow) {
  testsupport::TempDir root;
  const std::filesystem::path work = root.path() / "ro";
  // A player who has played before: the store holds coins.
  ASSERT_EQ(trials::Run(Game(work, {"--frames", "10"})).exitCode, 0);
  {
    atelier::PrefsStore store((work / "data/prefs.sqlite").string());
    store.SetInt("CoinCount", 1234);
  }
  const std::string storeBefore = [&] {
    std::ifstream in(work / "data/prefs.sqlite", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  std::filesystem::create_directories(root.path() / "shots");
  trials::GameRun run;
  const int outcome = testsupport::RunWithReadOnlyFolder(work / "data", [&] {
    trials::GameProcess game =
        Game(work, {"--lang", "en", "--script", ATELIER_TEST_SCRIPTS "/read_only_folder.txt"});
    game.workDir = root.path() / "shots";
    run = trials::Run(game);
    // The output travels back as the exit code only: check it here.
    const bool said = run.output.find("cannot be written (Read-only file system)") != std::string::npos ||
                      run.output.find("cannot be written (Permission denied)") != std::string::npos;
    const bool ok = run.exited && run.exitCode == 0 && said;
    if (!ok) fprintf(stderr, "%s", run.output.c_str());
    return ok ? 0 : 1;
  });
  if (outcome == testsupport::kCannotMakeReadOnly) GTEST_SKIP() << "no read-only folder to be had here";
  EXPECT_EQ(outcome, 0) << "see the game's output above";
  EXPECT_TRUE(std::filesystem::exists(root.path() / "shots/read_only_folder.png"));
  std::ifstream in(work / "data/prefs.sqlite", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), storeBefore) << "nothing was written";
}

}  // namespace
