// Decoded sprites kept across screens, bounded in bytes. Decoding a sprite's PNG is the biggest
// part of opening a screen, and the screens drop their bundles when they close, so without this
// every reopening would decode the same pictures again. The cache sits below the loader: callers
// still see bundles opened, released and unloaded as before; only the pixels are reused.
//
// The bound counts the pixels of the sprites the cache itself holds (width x height x 4 bytes);
// when a new sprite would pass it, the least recently used ones are let go first. Letting go
// only drops the cache's share: a sprite on screen stays valid while a widget holds it. A sprite
// bigger than the whole bound is handed out but not kept.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/render/texture.h"

namespace atelier {

class DecodedSpriteCache {
 public:
  // Enough for every picture a screen of the game shows and the art of the screens around it.
  static constexpr std::size_t kDefaultByteBound = std::size_t{256} << 20;

  explicit DecodedSpriteCache(std::size_t byteBound = kDefaultByteBound) : byteBound_(byteBound) {}

  // The sprite kept under `key` (it becomes the most recently used), or null.
  platform::SpritePtr Find(const std::string& key);
  bool Holds(const std::string& key) const { return entries_.count(key) != 0; }
  // Keeps `sprite` under `key` as the most recently used, replacing what was kept there, and
  // lets go of the least recently used until the bound holds.
  void Put(const std::string& key, platform::SpritePtr sprite);
  void Clear();

  std::size_t byteBound() const { return byteBound_; }
  // A smaller bound lets go of the least recently used at once.
  void SetByteBound(std::size_t bytes);
  std::size_t bytes() const { return bytes_; }
  std::size_t count() const { return entries_.size(); }
  // Keys from the most to the least recently used.
  std::list<std::string> KeysByRecentUse() const;

  // What a sprite's pixels take: its texture's width x height x 4 (0 without a texture).
  static std::size_t BytesOf(const platform::Sprite& sprite);

 private:
  struct Entry {
    std::string key;
    platform::SpritePtr sprite;
    std::size_t bytes = 0;
  };
  void Erase(std::list<Entry>::iterator entry);
  void EvictUntil(std::size_t bound);

  std::size_t byteBound_;
  std::size_t bytes_ = 0;
  std::list<Entry> recentFirst_;
  std::unordered_map<std::string, std::list<Entry>::iterator> entries_;
};

}  // namespace atelier
