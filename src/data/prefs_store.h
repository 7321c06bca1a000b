// The player state store: integers, floats and strings by key, kept in one SQLite database
// (<data>/prefs.sqlite, WAL journal) and mirrored in memory. A set outside a PrefsTransaction
// is its own committed transaction, so a value once set survives a crash of the game; the sets
// inside one (prefs_transaction.h) reach the file together or not at all.
//
// synchronous=NORMAL: in WAL mode a commit is safe from a crash of the game as soon as it returns;
// only a power loss or an operating-system crash can drop the last commits (the database itself
// stays consistent). FULL would add a disk flush to every coin change on the main thread.
//
// A store file that cannot be written (read-only file or folder, locked, full disk) is read
// without writing and the game plays on its values; one that cannot be read (damaged) leaves the
// game on defaults. Either way the file is left exactly as it was, the log has one line and the
// player is told once (PlayerNotices); an empty file is started afresh, with a log line. A write
// that fails later is reported the same way, once per run; a lone set that failed keeps its
// value in memory for the rest of the run, a failed transaction is undone in memory too.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/singleton.h"

struct sqlite3;
struct sqlite3_stmt;

namespace atelier {

// The two moments a change reaches the store file, as fault trials see them.
enum class StoreStep {
  Change,  // one key is written or deleted
  Commit,  // a transaction (or a lone set, which is one) is committed
};

class PrefsStore : public SingleTon<PrefsStore> {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";
  using Value = std::variant<int, double, std::string>;

  // Opens <data>/prefs.sqlite on first use.
  PrefsStore();
  // Opens the database at `path` now (tests, --data-dir).
  explicit PrefsStore(const std::string& path);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Opens (or re-opens) the store at `path`. False when it cannot be used; the store then works
  // in memory on defaults.
  bool Open(const std::string& path);
  // True while changes are being written to a database file.
  bool IsPersistent();

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // The stored value; an absent key gets `fallback` written under it and returned.
  int GetInt(const std::string& key, int fallback = 0);
  float GetFloat(const std::string& key, float fallback = 0);
  std::string GetString(const std::string& key, const std::string& fallback = "");

  void SetBool(const std::string& key, bool value);
  // (stored integer, or the fallback as 1/0 when absent) == 1. Does not write the fallback.
  bool GetBool(const std::string& key, bool fallback);

  // The comma-joined integers under `key`; an absent key is the empty list. A part that is not
  // a decimal integer is logged and left out.
  std::vector<int> GetIntList(const std::string& key);
  // Appends `value` to the list (no duplicate check).
  void SetList(const std::string& key, int value);

  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);

  // Reads without writing a default.
  std::optional<int> TryGetInt(const std::string& key);
  std::optional<std::string> TryGetString(const std::string& key);
  // The stored value of whatever type; nothing when the key is absent.
  std::optional<Value> TryGet(const std::string& key);

  // Runs `action` once what was set so far is in the file: at once outside a transaction, after
  // the outermost commit inside one; never when the transaction is rolled back. The setters
  // that broadcast on the event bus (Coin, NextLogin, Music) go through here, so no listener
  // hears of a change that did not happen.
  void AfterCommit(std::function<void()> action);

  // The value under `key` as the store file at `path` holds it, read through a connection of its
  // own: what a game started now would find. Empty when the key is absent or the file cannot be
  // read (`error` says why).
  static std::optional<Value> ReadFromFile(const std::string& path, const std::string& key,
                                           std::string* error = nullptr);
  // The file this store works on (empty before the first use).
  const std::string& path() const { return path_; }

  // Fault trials: called before every change and every commit reaches the file, with the key
  // changed (empty for a commit); returning false makes that step fail as a full disk would.
  // Empty: no hook.
  using StepHook = std::function<bool(StoreStep, const std::string& key)>;
  void SetStepHook(StepHook hook) { stepHook_ = std::move(hook); }

 private:
  friend class PrefsTransaction;

  void EnsureOpen();
  void Close();
  bool OpenDatabase(const std::string& path, std::string& error);
  // Reads every value of the file without writing anything; false when it cannot be read.
  bool LoadReadOnly(const std::string& path, std::string& error);
  void Write(const std::string& key, const Value& value);
  // Runs a bound change statement; the error text when it failed (also when the hook refused).
  std::optional<std::string> RunStep(sqlite3_stmt* statement, const std::string& key);
  // The previous value of `key` is kept for a rollback (the first change in a transaction only).
  void RememberForUndo(const std::string& key);
  void ReportWriteFailure(const std::string& what, const std::string& error);

  // PrefsTransaction: Begin nests; the outermost End commits (or rolls back) and returns true
  // when everything reached the file.
  void BeginTransaction();
  bool EndTransaction(const std::string& name);
  // The open transaction is to be rolled back when it ends.
  void FailTransaction(const std::string& why);
  bool Exec(const char* sql, std::string& error);

  std::string path_;
  bool opened_ = false;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::unordered_map<std::string, Value> values_;

  int depth_ = 0;                                               // open transaction scopes
  std::optional<std::string> transactionError_;                 // the first failure in the open transaction
  std::unordered_map<std::string, std::optional<Value>> undo_;  // value before the transaction
  std::vector<std::function<void()>> afterCommit_;
  bool writeFailureReported_ = false;
  StepHook stepHook_;
};

}  // namespace atelier
