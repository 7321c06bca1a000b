#include "data/prefs_store.h"

#include <sqlite3.h>

#include <optional>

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
  if (step == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(statement, 0);
    result = text ? reinterpret_cast<const char*>(text) : "";
  } else if (step != SQLITE_DONE) {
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

// Runs a change whose parameters are bound and readies the statement for the next one; the
// database's error text when the change did not complete.
std::optional<std::string> RunChange(sqlite3* db, sqlite3_stmt* statement) {
  std::optional<std::string> failure;
  if (sqlite3_step(statement) != SQLITE_DONE) failure = sqlite3_errmsg(db);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return failure;
}

}  // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(const std::string& path) {
  Open(path);
}

PrefsStore::~PrefsStore() {
  Close();
}

void PrefsStore::Close() {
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
  Close();
  values_.clear();
  path_ = path;
  opened_ = true;
  std::string error;
  if (!OpenDatabase(path, error)) {
    Close();
    values_.clear();
    platform::Log("Player state store " + path + " cannot be used (" + error +
                  "); playing on defaults, changes are kept in memory only");
    return false;
  }
  return true;
}

bool PrefsStore::OpenDatabase(const std::string& path, std::string& error) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    error = db_ ? sqlite3_errmsg(db_) : "out of memory";
    return false;
  }
  sqlite3_busy_timeout(db_, 200);
  if (sqlite3_db_readonly(db_, "main") == 1) {
    error = "the file is read-only";
    return false;
  }
  // Check before anything could be written, so a damaged file is left for the player to rescue.
  std::string check;
  if (!QueryText(db_, "PRAGMA quick_check", check, error)) return false;
  if (check != "ok") {
    error = "damaged database: " + check;
    return false;
  }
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
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  int step = SQLITE_DONE;
  while ((step = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER:
        values_[key] = static_cast<int>(sqlite3_column_int64(select, 1));
        break;
      case SQLITE_FLOAT:
        values_[key] = sqlite3_column_double(select, 1);
        break;
      case SQLITE_NULL:
        break;
      default: {
        const auto* text = sqlite3_column_text(select, 1);
        values_[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
      }
    }
  }
  sqlite3_finalize(select);
  if (step != SQLITE_DONE) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &upsert_,
                         nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

void PrefsStore::Write(const std::string& key, const Value& value) {
  EnsureOpen();
  values_[key] = value;
  if (db_ == nullptr) return;
  BindKey(upsert_, key);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int64(upsert_, 2, *number);
  } else if (const double* real = std::get_if<double>(&value)) {
    sqlite3_bind_double(upsert_, 2, *real);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  if (auto failure = RunChange(db_, upsert_)) {
    platform::Log("Player state store " + path_ + ": cannot write \"" + key + "\" (" + *failure +
                  "); the value is kept in memory only");
  }
}

void PrefsStore::SetInt(const std::string& key, int value) {
  Write(key, value);
}
void PrefsStore::SetFloat(const std::string& key, float value) {
  Write(key, static_cast<double>(value));
}
void PrefsStore::SetString(const std::string& key, const std::string& value) {
  Write(key, value);
}

std::optional<int> PrefsStore::TryGetInt(const std::string& key) {
  EnsureOpen();
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  if (const int* number = std::get_if<int>(&found->second)) return *number;
  return std::nullopt;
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
  return (value ? *value : (fallback ? 1 : 0)) == 1;
}

std::vector<int> PrefsStore::GetIntList(const std::string& key) {
  auto text = TryGetString(key);
  if (!text) return {};
  IntListText list = ParseIntListText(*text);
  if (list.hadBadPart) {
    platform::Log("Player state store: list \"" + key + "\" holds a part that is not an integer: \"" +
                  *text + "\"; it is left out");
  }
  return std::move(list.values);
}

void PrefsStore::SetList(const std::string& key, int value) {
  if (HasKey(key)) {
    auto stored = TryGetString(key);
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
  values_.erase(key);
  if (db_ == nullptr) return;
  BindKey(remove_, key);
  if (auto failure = RunChange(db_, remove_)) {
    platform::Log("Player state store " + path_ + ": cannot delete \"" + key + "\" (" + *failure + ")");
  }
}

}  // namespace atelier
