/*
 * Answers reads from a map in memory and writes changes through to an SQLite table with two
 * prepared statements. The first use opens the file, checks it and loads it; if that fails, a null
 * db_ turns the store into a memory-only one. Setting or deleting a key records the old value when
 * a transaction is open, changes the map, then runs the statement. depth_, transactionError_,
 * undo_ and afterCommit_ describe the open transaction: the outermost end either commits and runs
 * the held actions, or rolls back the file and restores the map from undo_.
 */
#include "data/prefs_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <optional>

#include "base/player_notices.h"
#include "data/int_list_text.h"
#include "platform/fs/paths.h"
#include "platform/log.h"

namespace atelier {

namespace {

// Runs a statement that returns at most one text row; its first column, or empty on failure.
bool QueryText(sqlite3* db, const char* sql, std::string& result, std::string& error) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  const int step = sqlite3_step(statement);
  // No row at all counts as success and leaves `result` as the caller passed it.
  if (step == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(statement, 0);
    result = text ? reinterpret_cast<const char*>(text) : "";
  } else if (step != SQLITE_DONE) {
    // The message is copied before the finalize, since SQLite may overwrite its text on the next
    // call on this connection.
    error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return false;
  }
  sqlite3_finalize(statement);
  return true;
}

// The key of a change is its first parameter. The statement keeps pointing at the text until the
// change has run.
void BindKey(sqlite3_stmt* statement, const std::string& key) {
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// Readies a statement for the next change.
void ResetStatement(sqlite3_stmt* statement) {
  sqlite3_reset(statement);
  // A reset alone keeps the bindings, which would go on pointing at strings the caller may already
  // have destroyed.
  sqlite3_clear_bindings(statement);
}

bool QuickCheck(sqlite3* db, std::string& error) {
  std::string check;
  if (!QueryText(db, "PRAGMA quick_check", check, error)) return false;
  if (check == "ok") return true;
  error = "damaged database: " + check;
  return false;
}

// The type SQLite stored picks the alternative of the variant. Both callers rule out NULL first,
// because here it would turn into an empty text.
PrefsStore::Value ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return static_cast<int>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    default: {
      const auto* text = sqlite3_column_text(statement, column);
      return std::string(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
}

// Every row of the prefs table into `values` (NULL values are left out).
bool LoadValues(sqlite3* db, std::unordered_map<std::string, PrefsStore::Value>& values, std::string& error) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  int step = SQLITE_DONE;
  while ((step = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* key = sqlite3_column_text(select, 0);
    if (key == nullptr || sqlite3_column_type(select, 1) == SQLITE_NULL) continue;
    values[reinterpret_cast<const char*>(key)] = ColumnValue(select, 1);
  }
  sqlite3_finalize(select);
  // The loop stops on anything but a row, so only SQLITE_DONE means the table was read to its end.
  // After an error `values` may be partly filled; the callers discard it.
  if (step != SQLITE_DONE) {
    error = sqlite3_errmsg(db);
    return false;
  }
  return true;
}

// A file path as the path part of an SQLite URI.
std::string UriPath(const std::string& path) {
  std::string escaped;
  for (char c : path) {
    // In a URI '%' starts an escape, '?' the query and '#' the fragment, so a path holding one
    // would be cut short or misread. For example "a#1" becomes "a%231", '#' being 0x23.
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      escaped += '%';
      escaped += kHex[static_cast<unsigned char>(c) >> 4];
      escaped += kHex[static_cast<unsigned char>(c) & 15];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// Takes the place of SQLite's own message when the step hook refuses a step.
constexpr const char* kTrialFault = "refused by the fault trial";

}  // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(const std::string& path) {
  Open(path);
}

PrefsStore::~PrefsStore() {
  Close();
}

void PrefsStore::Close() {
  // The statements go first: sqlite3_close refuses to close a connection that still has
  // unfinalized ones. Finalizing null does nothing, and the pointers are nulled afterwards, so
  // Close can run repeatedly, as it does when Open fails.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
}

void PrefsStore::EnsureOpen() {
  if (!opened_) Open(platform::Paths::DataDir() + "/" + kFileName);
}

bool PrefsStore::IsPersistent() {
  EnsureOpen();
  return db_ != nullptr;
}

bool PrefsStore::Open(const std::string& path) {
  // Everything tied to the previous file is dropped, an open transaction included. The step hook
  // and writeFailureReported_ stay as they are.
  Close();
  values_.clear();
  depth_ = 0;
  transactionError_.reset();
  undo_.clear();
  afterCommit_.clear();
  path_ = path;
  // Set before the attempt, so a failed open is not repeated by EnsureOpen on every later access.
  opened_ = true;
  struct stat info {};
  // Asked before SQLite runs, because opening may create the file; the failure branches below need
  // to know whether there was one to begin with.
  const bool existed = ::stat(path.c_str(), &info) == 0;
  if (existed && S_ISREG(info.st_mode) && info.st_size == 0) {
    // SQLite takes an empty file for a new database. Nothing in it can be kept, but an empty
    // store where progress was expected must leave a trace.
    platform::Log("Player state store " + path + " is an empty file (0 bytes); starting a new store in it");
  }
  std::string error;
  if (OpenDatabase(path, error)) return true;
  // Releases a half-opened connection before the file is tried read-only. The null db_ is also
  // what tells Write and DeleteKey to stay in memory.
  Close();
  // OpenDatabase may have loaded values and then failed on a later step.
  values_.clear();
  std::string readError;
  if (existed && LoadReadOnly(path, readError)) {
    // Readable but not writable (read-only file or folder, full disk): play on what it holds.
    platform::Log("Player state store " + path + " cannot be written (" + error +
                  "); playing on its values, changes are kept in memory only");
    PlayerNotices::Instance().Post(PlayerNotices::kProgressNotSaved);
    return false;
  }
  values_.clear();
  if (existed) {
    platform::Log("Player state store " + path + " cannot be used (" + error +
                  "); the file is kept as it is, playing on defaults, changes are kept in memory only");
    PlayerNotices::Instance().Post(PlayerNotices::kProgressNotOpened);
  } else {
    platform::Log("Player state store " + path + " cannot be created (" + error +
                  "); playing on defaults, changes are kept in memory only");
    PlayerNotices::Instance().Post(PlayerNotices::kProgressNotSaved);
  }
  return false;
}

// On failure db_ may stay open and values_ may be filled; Open cleans up both. The table must
// exist before it is loaded and before the change statements are prepared.
bool PrefsStore::OpenDatabase(const std::string& path, std::string& error) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite hands back a connection even for most failed opens, so that its message can be read;
    // it is null only when none could be allocated.
    error = db_ ? sqlite3_errmsg(db_) : "out of memory";
    return false;
  }
  // A lock held by another connection is waited for up to 200 ms before a statement fails as busy.
  sqlite3_busy_timeout(db_, 200);
  // SQLite quietly falls back to read-only access when a file is write-protected, so a successful
  // open does not prove that it can be written.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    error = "the file is read-only";
    return false;
  }
  // Check before anything could be written, so a damaged file is left for the player to rescue.
  if (!QuickCheck(db_, error)) return false;
  std::string mode;
  if (!QueryText(db_, "PRAGMA journal_mode=WAL", mode, error)) return false;
  if (mode != "wal") {
    error = "cannot use the WAL journal (" + mode + ")";
    return false;
  }
  if (sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_,
                   "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                   nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  if (!LoadValues(db_, values_, error)) return false;
  if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &upsert_,
                         nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

// Works on a connection of its own and closes it before returning, so db_ stays null and later
// changes remain in memory.
bool PrefsStore::LoadReadOnly(const std::string& path, std::string& error) {
  // A plain read-only connection reads the journal too; where that cannot be had (a read-only
  // folder, a lock held elsewhere) an immutable one reads the main file without locks or journal
  // files. The game holds its data folder alone (DataFolderLock), so nothing writes it meanwhile.
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    sqlite3* db = nullptr;
    const std::string uri = "file:" + UriPath(path) + query;
    bool ok = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
    if (!ok) error = db ? sqlite3_errmsg(db) : "out of memory";
    if (ok) sqlite3_busy_timeout(db, 200);
    ok = ok && QuickCheck(db, error) && LoadValues(db, values_, error);
    if (db != nullptr) sqlite3_close(db);
    if (ok) return true;
    // A first attempt that broke off half way must not mix its rows with those of the second.
    values_.clear();
  }
  return false;
}

std::optional<std::string> PrefsStore::RunStep(sqlite3_stmt* statement, const std::string& key) {
  std::optional<std::string> failure;
  // The hook is asked before SQLite runs. At depth 0 the statement commits by itself, so a lone
  // set asks twice, for Change and then Commit; inside a transaction Commit is asked once, by
  // EndTransaction.
  if (stepHook_ && !stepHook_(StoreStep::Change, key)) {
    failure = kTrialFault;
  } else if (depth_ == 0 && stepHook_ && !stepHook_(StoreStep::Commit, "")) {
    failure = kTrialFault;
  } else if (sqlite3_step(statement) != SQLITE_DONE) {
    failure = sqlite3_errmsg(db_);
  }
  // Needed on the refused and failed paths as well, as the statement still points at the caller's
  // key and text. The error text was copied before this.
  ResetStatement(statement);
  return failure;
}

void PrefsStore::RememberForUndo(const std::string& key) {
  // Must run before the map changes. Only the first change counts: a key at 5 that is set to 7 and
  // then 9 keeps 5 for the rollback.
  if (depth_ == 0 || undo_.count(key) != 0) return;
  auto found = values_.find(key);
  // An empty optional records that the key was absent, so a rollback erases it instead of
  // restoring a value.
  undo_[key] = found == values_.end() ? std::nullopt : std::optional<Value>(found->second);
}

void PrefsStore::ReportWriteFailure(const std::string& what, const std::string& error) {
  if (writeFailureReported_) return;
  writeFailureReported_ = true;
  platform::Log("Player state store " + path_ + ": cannot write " + what + " (" + error +
                "); the player is told once, later failures are not logged");
  PlayerNotices::Instance().Post(PlayerNotices::kProgressNotSaved);
}

void PrefsStore::Write(const std::string& key, const Value& value) {
  EnsureOpen();
  RememberForUndo(key);
  // The map changes even if the file cannot follow, so reads see the new value at once.
  values_[key] = value;
  // A transaction that already failed is rolled back as a whole; nothing more goes to the file.
  if (db_ == nullptr || transactionError_) return;
  BindKey(upsert_, key);
  // The value column has no declared type, so SQLite keeps the type bound here and ColumnValue
  // gets it back: a double 2.0 does not return as an integer.
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int64(upsert_, 2, *number);
  } else if (const double* real = std::get_if<double>(&value)) {
    sqlite3_bind_double(upsert_, 2, *real);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  if (auto failure = RunStep(upsert_, key)) {
    // Inside a transaction the failure is only noted; EndTransaction undoes and reports it.
    // Outside one there is nothing to undo, so it is reported here.
    if (depth_ > 0) {
      transactionError_ = "\"" + key + "\": " + *failure;
    } else {
      ReportWriteFailure("\"" + key + "\"", *failure + "; the value is kept in memory only");
    }
  }
}

bool PrefsStore::Exec(const char* sql, std::string& error) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  error = sqlite3_errmsg(db_);
  return false;
}

void PrefsStore::BeginTransaction() {
  EnsureOpen();
  // Only the outermost scope, which finds depth_ at 0, clears the state and begins; an inner one
  // is merely counted.
  if (depth_++ > 0) return;
  transactionError_.reset();
  undo_.clear();
  afterCommit_.clear();
  std::string error;
  // IMMEDIATE takes the write lock now: a store another connection holds fails here, before
  // anything in memory changed.
  if (db_ != nullptr && !Exec("BEGIN IMMEDIATE", error)) transactionError_ = "begin: " + error;
}

bool PrefsStore::EndTransaction(const std::string& name) {
  if (depth_ == 0) return false;
  // An inner scope commits nothing; its result tells only whether a failure has been noted so far.
  if (--depth_ > 0) return !transactionError_;
  std::string error;
  // Without a database there is nothing to commit, and the transaction succeeds in memory unless
  // FailTransaction was called.
  if (db_ != nullptr && !transactionError_) {
    if (stepHook_ && !stepHook_(StoreStep::Commit, "")) {
      transactionError_ = std::string("commit: ") + kTrialFault;
    } else if (!Exec("COMMIT", error)) {
      transactionError_ = "commit: " + error;
    }
  }
  // Moved out so that the member is empty before an action runs: an action may open a transaction
  // itself, and BeginTransaction clears afterCommit_.
  std::vector<std::function<void()>> actions = std::move(afterCommit_);
  afterCommit_.clear();
  if (transactionError_) {
    // A failed statement may have ended the transaction already; the rollback is then a no-op.
    if (db_ != nullptr) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    for (auto& [key, before] : undo_) {
      if (before) {
        values_[key] = *before;
      } else {
        values_.erase(key);
      }
    }
    undo_.clear();
    ReportWriteFailure("the " + name, *transactionError_ + "; nothing of it was saved");
    transactionError_.reset();
    return false;
  }
  undo_.clear();
  // Last, with depth_ at 0 and the transaction state cleared, so an action sees committed values
  // and one that throws leaves the store ready for use.
  for (auto& action : actions) action();
  return true;
}

void PrefsStore::FailTransaction(const std::string& why) {
  // The first reason is kept, and a call outside a transaction has no effect.
  if (depth_ > 0 && !transactionError_) transactionError_ = why;
}

void PrefsStore::AfterCommit(std::function<void()> action) {
  if (depth_ > 0) {
    afterCommit_.push_back(std::move(action));
  } else {
    action();
  }
}

std::optional<PrefsStore::Value> PrefsStore::ReadFromFile(const std::string& path, const std::string& key,
                                                          std::string* error) {
  sqlite3* db = nullptr;
  // Captures `db` by reference, so it closes whatever connection the open below has set. `why` is
  // a string of its own by then, not SQLite's buffer.
  auto fail = [&](const std::string& why) -> std::optional<Value> {
    if (error != nullptr) *error = why;
    if (db != nullptr) sqlite3_close(db);
    return std::nullopt;
  };
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    return fail(db ? sqlite3_errmsg(db) : "out of memory");
  }
  sqlite3_busy_timeout(db, 200);
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr) != SQLITE_OK) {
    return fail(sqlite3_errmsg(db));
  }
  BindKey(select, key);
  std::optional<Value> value;
  const int step = sqlite3_step(select);
  if (step != SQLITE_ROW && step != SQLITE_DONE) {
    const std::string why = sqlite3_errmsg(db);
    sqlite3_finalize(select);
    return fail(why);
  }
  // A NULL value is treated as an absent key, as it is when the store loads.
  if (step == SQLITE_ROW && sqlite3_column_type(select, 0) != SQLITE_NULL) {
    value = ColumnValue(select, 0);
  } else if (error != nullptr) {
    *error = "no key \"" + key + "\"";
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  return value;
}

void PrefsStore::SetInt(const std::string& key, int value) {
  Write(key, value);
}
void PrefsStore::SetFloat(const std::string& key, float value) {
  // Widening a float to double is exact, so GetFloat's cast back returns the same float.
  Write(key, static_cast<double>(value));
}
void PrefsStore::SetString(const std::string& key, const std::string& value) {
  Write(key, value);
}

std::optional<int> PrefsStore::TryGetInt(const std::string& key) {
  EnsureOpen();
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  // A value of another type reads as nothing, just like an absent key; callers that must tell the
  // two apart ask HasKey.
  if (const int* number = std::get_if<int>(&found->second)) return *number;
  return std::nullopt;
}

std::optional<PrefsStore::Value> PrefsStore::TryGet(const std::string& key) {
  EnsureOpen();
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> PrefsStore::TryGetString(const std::string& key) {
  EnsureOpen();
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  return std::nullopt;
}

int PrefsStore::GetInt(const std::string& key, int fallback) {
  if (auto value = TryGetInt(key)) return *value;
  if (!HasKey(key)) SetInt(key, fallback);  // a value of another type is kept, not replaced
  return fallback;
}

float PrefsStore::GetFloat(const std::string& key, float fallback) {
  EnsureOpen();
  auto found = values_.find(key);
  if (found != values_.end()) {
    // Integers are not converted: with the integer 3 stored and a fallback of 1.5 the result is
    // 1.5, and the 3 stays.
    if (const double* real = std::get_if<double>(&found->second)) return static_cast<float>(*real);
    return fallback;
  }
  SetFloat(key, fallback);
  return fallback;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) {
  if (auto value = TryGetString(key)) return *value;
  if (!HasKey(key)) SetString(key, fallback);
  return fallback;
}

void PrefsStore::SetBool(const std::string& key, bool value) {
  SetInt(key, value ? 1 : 0);
}

bool PrefsStore::GetBool(const std::string& key, bool fallback) {
  auto value = TryGetInt(key);
  // Only 1 is true, so a stored 2 gives false even with a true fallback. A value that is not an
  // integer counts as absent.
  return (value ? *value : (fallback ? 1 : 0)) == 1;
}

std::vector<int> PrefsStore::GetIntList(const std::string& key) {
  auto text = TryGetString(key);
  if (!text) return {};
  IntListText list = ParseIntListText(*text);
  if (list.hadBadPart) {
    platform::Log("Player state store: list \"" + key + "\" holds a part that is not an integer: \"" + *text +
                  "\"; it is left out");
  }
  // A member of a local is not moved by a plain return, so the move avoids copying the list.
  return std::move(list.values);
}

void PrefsStore::SetList(const std::string& key, int value) {
  if (HasKey(key)) {
    auto stored = TryGetString(key);
    // With "3,7" stored, adding 9 stores "3,7,9"; the first value is stored without a comma. The
    // whole text is rewritten each time.
    SetString(key, stored.value_or("") + "," + std::to_string(value));
  } else {
    SetString(key, std::to_string(value));
  }
}

bool PrefsStore::HasKey(const std::string& key) {
  EnsureOpen();
  return values_.count(key) != 0;
}

void PrefsStore::DeleteKey(const std::string& key) {
  EnsureOpen();
  // Same order as in Write: the old value is saved, then the map changes, then the file. Deleting
  // a key the table does not hold still ends in SQLITE_DONE and is no failure.
  RememberForUndo(key);
  values_.erase(key);
  if (db_ == nullptr || transactionError_) return;
  BindKey(remove_, key);
  if (auto failure = RunStep(remove_, key)) {
    if (depth_ > 0) {
      transactionError_ = "deleting \"" + key + "\": " + *failure;
    } else {
      ReportWriteFailure("the deletion of \"" + key + "\"", *failure);
    }
  }
}

}  // namespace atelier
