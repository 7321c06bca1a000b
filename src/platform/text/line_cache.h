// A bounded least-recently-used cache of rendered lines keyed by (text, pixel size).
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/text/font.h"

namespace platform {

class LineCache {
 public:
  explicit LineCache(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

  // The cached line, now the most recently used; null when it is not cached.
  const RenderedLine* Find(const std::string& text, int pixelSize);
  // Caches a line, dropping the least recently used ones beyond the capacity.
  void Insert(std::string text, int pixelSize, RenderedLine line);
  std::size_t size() const { return lru_.size(); }
  void Clear();

 private:
  struct Key {
    std::string text;
    int size;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<std::string>()(key.text) ^ (std::size_t(key.size) * 0x9E3779B97F4A7C15ull);
    }
  };
  using Entry = std::pair<Key, RenderedLine>;

  std::size_t capacity_;
  std::list<Entry> lru_;  // Most recently used first.
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace platform
