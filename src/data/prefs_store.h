// The player state store: integers, floats and strings by key, kept in one SQLite database
// (<data>/prefs.sqlite, WAL journal) and mirrored in memory. Every set is its own committed
// transaction, so a value once set survives a crash of the game.
//
// synchronous=NORMAL: in WAL mode a commit is safe from a crash of the game as soon as it returns;
// only a power loss or an operating-system crash can drop the last commits (the database itself
// stays consistent). FULL would add a disk flush to every coin change on the main thread.
//
// A store file that is locked, read-only or damaged is reported once; the game then runs on
// defaults in memory and the file is left exactly as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/singleton.h"

struct sqlite3;
struct sqlite3_stmt;

namespace atelier {

class PrefsStore : public SingleTon<PrefsStore> {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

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

 private:
  using Value = std::variant<int, double, std::string>;

  void EnsureOpen();
  void Close();
  bool OpenDatabase(const std::string& path, std::string& error);
  void Write(const std::string& key, const Value& value);

  std::string path_;
  bool opened_ = false;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::unordered_map<std::string, Value> values_;
};

}  // namespace atelier
