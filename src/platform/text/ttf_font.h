// The UI font over SDL_ttf: one opened face per pixel size (TTF/TTC files, face 0), lines
// rendered blended (anti-aliased) as white glyphs on transparent pixels, and a bounded
// least-recently-used cache of rendered lines keyed by (text, size).
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/text/font.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

class TtfFont final : public IFont {
 public:
  static constexpr std::size_t kDefaultCacheLines = 512;
  static constexpr int kMinPixelSize = 1;
  static constexpr int kMaxPixelSize = 512;

  // Null (and a log line naming the file) when SDL_ttf cannot open it.
  static std::unique_ptr<TtfFont> Open(const std::string& path, std::size_t cacheLines = kDefaultCacheLines);
  ~TtfFont() override;

  int MeasureWidth(std::string_view utf8, int pixelSize) override;
  int LineHeight(int pixelSize) override;
  int Ascent(int pixelSize) override;
  RenderedLine RenderLine(std::string_view utf8, int pixelSize) override;

  std::size_t cachedLines() const { return lru_.size(); }
  const std::string& path() const { return path_; }

 private:
  TtfFont(std::string path, std::size_t cacheLines) : path_(std::move(path)), cacheLines_(cacheLines) {}
  // The face at `pixelSize` (clamped to the supported range); null if it cannot be opened.
  TTF_Font* FaceAt(int pixelSize);
  RenderedLine Rasterise(const std::string& text, int pixelSize);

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

  std::string path_;
  std::size_t cacheLines_;
  std::map<int, TTF_Font*> faces_;
  std::list<Entry> lru_;  // Most recently used first.
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace platform
