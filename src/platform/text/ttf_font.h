// The UI font over SDL_ttf (TTF/TTC files, face 0): lines rendered blended (anti-aliased) as
// white glyphs on transparent pixels, and a bounded least-recently-used cache of rendered lines
// keyed by (text, size).
//
// Faces are opened from one mapped copy of the file, and only a few of them: a face that is asked
// for a size it does not have is resized (the least recently used one when all are taken).
// Opening a face of a large CJK font costs about a millisecond, more than most lines take to
// draw, and texts pass through many sizes (each is measured at its layout size and drawn at its
// pixel size; a scale tween asks for every size in between); a resized face draws exactly what a
// face opened at that size would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/font_file.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

class TtfFont final : public IFont {
 public:
  static constexpr std::size_t kDefaultCacheLines = 512;
  // A text style's layout size and pixel size: labels of one style, measured and drawn in turn,
  // then never resize a face. Each further face costs its opening at start-up.
  static constexpr std::size_t kDefaultFaces = 2;
  static constexpr int kMinPixelSize = 1;
  static constexpr int kMaxPixelSize = 512;

  // Null (and a log line naming the file) when SDL_ttf cannot open it. At most `faces` faces
  // (at least one) are kept open at a time.
  static std::unique_ptr<TtfFont> Open(const std::string& path, std::size_t cacheLines = kDefaultCacheLines,
                                       std::size_t faces = kDefaultFaces);
  ~TtfFont() override;

  int MeasureWidth(std::string_view utf8, int pixelSize) override;
  int LineHeight(int pixelSize) override;
  int Ascent(int pixelSize) override;
  RenderedLine RenderLine(std::string_view utf8, int pixelSize) override;

  std::size_t cachedLines() const { return lru_.size(); }
  std::size_t openFaces() const { return faces_.size(); }
  const std::string& path() const { return path_; }

 private:
  TtfFont(std::string path, std::size_t cacheLines, std::size_t maxFaces)
      : path_(std::move(path)), cacheLines_(cacheLines), maxFaces_(maxFaces) {}
  // A face set to `pixelSize` (clamped to the supported range); null if none can be opened or
  // resized.
  TTF_Font* FaceAt(int pixelSize);
  TTF_Font* OpenFace(int pixelSize);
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

  struct Face {
    TTF_Font* font = nullptr;
    int pixelSize = 0;
    std::uint64_t lastUse = 0;
  };

  std::string path_;
  std::size_t cacheLines_;
  std::size_t maxFaces_;
  std::shared_ptr<const FontFile> file_;
  std::vector<Face> faces_;
  std::uint64_t useCount_ = 0;
  std::list<Entry> lru_;  // Most recently used first.
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace platform
