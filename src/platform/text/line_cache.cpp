/*
 * Keeps rendered lines by text and pixel size: lru_ holds them with the latest used first, and
 * index_ maps each key to its list position.
 */
#include "platform/text/line_cache.h"

namespace platform {

const RenderedLine* LineCache::Find(const std::string& text, int pixelSize) {
  auto found = index_.find(Key{text, pixelSize});
  if (found == index_.end()) return nullptr;
  // Splicing relinks the node in place, so the iterator in index_ stays valid.
  lru_.splice(lru_.begin(), lru_, found->second);
  return &found->second->second;
}

void LineCache::Insert(std::string text, int pixelSize, RenderedLine line) {
  Key key{std::move(text), pixelSize};
  auto found = index_.find(key);
  if (found != index_.end()) {
    found->second->second = std::move(line);
    lru_.splice(lru_.begin(), lru_, found->second);
    return;
  }
  lru_.emplace_front(key, std::move(line));
  index_[std::move(key)] = lru_.begin();
  while (lru_.size() > capacity_) {
    // The key is read from the last node, so the index entry goes first.
    index_.erase(lru_.back().first);
    lru_.pop_back();
  }
}

void LineCache::Clear() {
  index_.clear();
  lru_.clear();
}

}  // namespace platform
