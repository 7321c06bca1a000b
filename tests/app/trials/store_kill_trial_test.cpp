// The crash trial: the first-run playthrough killed (SIGKILL) just before a sample of its store
// commits — around every level win, and a few others — and then, on disk, every level the store
// file calls won has its items and its coins. Before the win was one transaction, a kill between
// the record and its rewards lost them for good (rewards are paid on the first win only).
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <charconv>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/common_data.h"
#include "data/prefs_store.h"
#include "game_process.h"
#include "platform/fs/paths.h"
#include "support/temp_dir.h"

namespace {

using atelier::CommonData;
using atelier::PrefsStore;

const std::string kFirstRun = std::string(ATELIER_PLAYTHROUGHS) + "/first_run.txt";

trials::GameProcess FirstRun(const std::filesystem::path& work, const std::string& killAt) {
  trials::GameProcess game;
  game.args = {"--draw", "read", "--lang", "en", "--data-dir", "data", "--script", kFirstRun};
  game.environment["ATELIER_TRIAL_KILL_AT_COMMIT"] = killAt;
  game.workDir = work;
  return game;
}

std::vector<int> IntList(const std::optional<PrefsStore::Value>& value) {
  std::vector<int> ids;
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  if (text == nullptr) return ids;
  std::stringstream parts(*text);
  for (std::string part; std::getline(parts, part, ',');) ids.push_back(std::stoi(part));
  return ids;
}

bool Has(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Every won level in the store file at `store` has its rewards; the coins are those of the wins.
void ExpectEveryWinPaid(const std::string& store) {
  const CommonData& tables = CommonData::Instance();
  const std::vector<int> owned = IntList(PrefsStore::ReadFromFile(store, "DressItem"));
  const std::vector<int> fresh = IntList(PrefsStore::ReadFromFile(store, "SetDressItemNewUnUsered"));
  int wins = 0;
  for (const auto& [levelId, level] : tables.Dic_PlotLevelData) {
    const auto result = PrefsStore::ReadFromFile(store, "SuccessedLevel" + std::to_string(levelId));
    const int* stars = result ? std::get_if<int>(&*result) : nullptr;
    if (stars == nullptr || *stars < 1) continue;
    SCOPED_TRACE("level " + std::to_string(levelId) + ", " + std::to_string(*stars) + " stars");
    ++wins;
    if (!level.pass.RewardId.empty()) {
      EXPECT_TRUE(Has(owned, level.pass.RewardId[0]));
      EXPECT_TRUE(Has(fresh, level.pass.RewardId[0]));
    }
    if (*stars >= 3 && !level.special.RewardId.empty()) EXPECT_TRUE(Has(owned, level.special.RewardId[0]));
  }
  // The first run earns coins by winning only.
  const auto coins = PrefsStore::ReadFromFile(store, "CoinCount");
  const int* stored = coins ? std::get_if<int>(&*coins) : nullptr;
  EXPECT_EQ(stored ? *stored : tables.GlobalInt("defaultcoin"),
            tables.GlobalInt("defaultcoin") + wins * tables.GlobalInt("rewardPass"));
}

TEST(StoreKillTrial, EveryWonLevelOnDiskHasItsRewards) {
  platform::Paths::SetContentDir(ATELIER_DATA_DIR);
  if (!CommonData::Instance().Init()) GTEST_SKIP() << "the content pack has not been built";
  testsupport::TempDir root;

  // One whole run that lists its commits: which keys each one writes.
  const trials::GameRun traced = trials::Run(FirstRun(root.path() / "trace", "trace"));
  ASSERT_TRUE(traced.exited && traced.exitCode == 0) << traced.output;
  const std::regex line(R"(store trial: commit (\d+):([^\n]*))");
  int commits = 0;
  std::set<int> sample = {1};
  for (std::sregex_iterator it(traced.output.begin(), traced.output.end(), line), end; it != end; ++it) {
    commits = std::stoi((*it)[1]);
    // Just before a win's commit, at it, and just after.
    if ((*it)[2].str().find("SuccessedLevel") != std::string::npos)
      sample.insert({commits - 1, commits, commits + 1});
  }
  ASSERT_GT(commits, 10) << traced.output;
  ASSERT_GE(sample.size(), 4u) << "the first run wins levels";
  sample.insert(commits / 2);
  ExpectEveryWinPaid((root.path() / "trace/data/prefs.sqlite").string());

  // A few games at a time: each run is a few seconds of playthrough.
  const std::vector<int> kills(sample.begin(), sample.end());
  constexpr std::size_t kAtOnce = 4;
  for (std::size_t first = 0; first < kills.size(); first += kAtOnce) {
    std::vector<std::pair<int, int>> running;  // kill point, process
    for (std::size_t i = first; i < std::min(kills.size(), first + kAtOnce); ++i) {
      const std::filesystem::path work = root.path() / ("kill" + std::to_string(kills[i]));
      running.emplace_back(kills[i], trials::Start(FirstRun(work, std::to_string(kills[i]))));
    }
    for (const auto& [killAt, pid] : running) {
      SCOPED_TRACE("killed before commit " + std::to_string(killAt) + " of " + std::to_string(commits));
      const std::filesystem::path work = root.path() / ("kill" + std::to_string(killAt));
      const trials::GameRun run = trials::Wait(pid, work);
      EXPECT_EQ(run.signal, SIGKILL) << run.output;
      ExpectEveryWinPaid((work / "data/prefs.sqlite").string());
      // The store is whole: the next game opens it and can write.
      PrefsStore again((work / "data/prefs.sqlite").string());
      EXPECT_TRUE(again.IsPersistent());
    }
  }
}

}  // namespace
