// 10,000 store sets, each its own committed transaction, next to raw SQLite inserts of the same
// rows with the same settings (WAL, synchronous=NORMAL, one prepared statement, autocommit).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/prefs_store.h"
#include "platform/log.h"

namespace {

// Times the same key and value writes through PrefsStore and through a bare prepared statement, so
// the gap between the two is the store's own cost. Both take their keys from Keys() and start each
// round in a new folder. Opening, closing and deleting the database happen with the clock paused.
constexpr int kSets = 10000;

std::string FreshFolder() {
  // mkdtemp writes the chosen name over the X characters, so it needs this writable buffer, which
  // then holds the folder's path.
  std::string pattern = (std::filesystem::temp_directory_path() / "atelier-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string(".");
}

const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> made;
    // The trailing index keeps every key distinct, so no set overwrites an earlier one: 1234 gives
    // "SuccessedLevel234_1234".
    for (int i = 0; i < kSets; ++i)
      made.push_back("SuccessedLevel" + std::to_string(i % 500) + "_" + std::to_string(i));
    return made;
  }();
  return keys;
}

void BM_PrefsStoreSets10k(benchmark::State& state) {
  platform::SetLogSink([](std::string_view) {});
  for (auto _ : state) {
    state.PauseTiming();
    const std::string folder = FreshFolder();
    {
      atelier::PrefsStore store(folder + "/prefs.sqlite");
      state.ResumeTiming();
      for (int i = 0; i < kSets; ++i) store.SetInt(Keys()[static_cast<std::size_t>(i)], i);
      // Paused before the scope ends, so the store's destructor is not timed; the folder goes only
      // after the store has.
      state.PauseTiming();
    }
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  platform::SetLogSink({});
  state.SetItemsProcessed(state.iterations() * kSets);
}
BENCHMARK(BM_PrefsStoreSets10k)->Unit(benchmark::kMillisecond);

void BM_RawSqliteInserts10k(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::string folder = FreshFolder();
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/raw.sqlite").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &insert, nullptr);
    state.ResumeTiming();
    for (int i = 0; i < kSets; ++i) {
      const std::string& key = Keys()[static_cast<std::size_t>(i)];
      // SQLITE_STATIC binds the text without a copy, which holds because the strings in Keys()
      // live until the process ends.
      sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int64(insert, 2, i);
      sqlite3_step(insert);
      // A stepped statement must be reset before it takes new bindings; without this the next bind
      // fails with SQLITE_MISUSE.
      sqlite3_reset(insert);
    }
    state.PauseTiming();
    // Finalized first, because sqlite3_close refuses a connection that still has statements.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSets);
}
BENCHMARK(BM_RawSqliteInserts10k)->Unit(benchmark::kMillisecond);

}  // namespace
