// A loaded table: records keyed by ID (or stringID), iterated in the order of the file's lines.
// Find() is the lookup for keys that come from other data: a key that is not there is a data error,
// so it is logged naming the table and the key and the caller skips its step.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace atelier {

template <typename Key, typename Record>
class Table {
 public:
  using Entry = std::pair<Key, Record>;

  Table() = default;
  explicit Table(std::string name) : name_(std::move(name)) {}

  // The resource name used in log lines ("Table/deploy_dressup").
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Adds a record under a key not yet present; false (nothing changed) for a duplicate key.
  bool Add(const Key& key, Record record) {
    if (index_.count(key) != 0) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(record));
    return true;
  }

  // The record under `key`, or nullptr after logging "<table>: no record with key <key>".
  const Record* Find(const Key& key) const {
    const Record* record = TryFind(key);
    if (record == nullptr) platform::Log(name_ + ": no record with key " + KeyText(key));
    return record;
  }
  Record* Find(const Key& key) { return const_cast<Record*>(std::as_const(*this).Find(key)); }

  // The record under `key`, or nullptr without logging (for keys that may well be absent).
  const Record* TryFind(const Key& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].second;
  }
  Record* TryFind(const Key& key) { return const_cast<Record*>(std::as_const(*this).TryFind(key)); }

  bool Contains(const Key& key) const { return index_.count(key) != 0; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  static std::string KeyText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
      return "\"" + key + "\"";
    } else {
      return std::to_string(key);
    }
  }

  std::string name_;
  std::vector<Entry> entries_;
  std::unordered_map<Key, std::size_t> index_;
};

}  // namespace atelier
