/*
 * Holds sprites in a list ordered by use, with a map from key to list position so that a lookup
 * needs no walk. Find and Put bring an entry to the front, and EvictUntil drops from the back. The
 * list, the map and bytes_ must change together.
 */
#include "core/decoded_sprite_cache.h"

namespace atelier {

std::size_t DecodedSpriteCache::BytesOf(const platform::Sprite& sprite) {
  if (!sprite.texture) return 0;
  return static_cast<std::size_t>(sprite.texture->width()) *
         static_cast<std::size_t>(sprite.texture->height()) * 4;
}

platform::SpritePtr DecodedSpriteCache::Find(const std::string& key) {
  auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  // Splicing moves the node without invalidating iterators, so the map needs no update.
  recentFirst_.splice(recentFirst_.begin(), recentFirst_, found->second);
  return found->second->sprite;
}

void DecodedSpriteCache::Put(const std::string& key, platform::SpritePtr sprite) {
  // The old entry goes before the checks below, so a null or oversized sprite still removes what
  // the key held.
  if (auto found = entries_.find(key); found != entries_.end()) Erase(found->second);
  if (!sprite) return;
  const std::size_t size = BytesOf(*sprite);
  if (size > byteBound_) return;
  // Makes room first: with a bound of 100 and a size of 30, the rest must shrink to 70.
  EvictUntil(byteBound_ - size);
  recentFirst_.push_front({key, std::move(sprite), size});
  entries_.emplace(key, recentFirst_.begin());
  bytes_ += size;
}

void DecodedSpriteCache::Clear() {
  recentFirst_.clear();
  entries_.clear();
  bytes_ = 0;
}

void DecodedSpriteCache::SetByteBound(std::size_t bytes) {
  byteBound_ = bytes;
  EvictUntil(byteBound_);
}

std::list<std::string> DecodedSpriteCache::KeysByRecentUse() const {
  std::list<std::string> keys;
  for (const Entry& entry : recentFirst_) keys.push_back(entry.key);
  return keys;
}

void DecodedSpriteCache::Erase(std::list<Entry>::iterator entry) {
  bytes_ -= entry->bytes;
  // The map entry goes first, because the key used here lives in the list node.
  entries_.erase(entry->key);
  recentFirst_.erase(entry);
}

void DecodedSpriteCache::EvictUntil(std::size_t bound) {
  while (bytes_ > bound && !recentFirst_.empty()) Erase(std::prev(recentFirst_.end()));
}

}  // namespace atelier
