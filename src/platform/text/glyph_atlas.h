// The pictures of the UI font's glyphs, every face and pixel size together, on a few shared
// texture pages, so that all the text of a frame draws from one or two textures and batches with
// the rest of it. A glyph is rasterised and written to a page the first time a line uses it;
// after that a label that shows it again, or a new label made of known glyphs, costs no
// rasterising and no upload. Each page only ever grows (the device uploads the rectangles that
// gained glyphs); when the last allowed page is full the atlas starts over with empty pages and
// a new generation, and lines laid out in an older generation are laid out again by their owners
// (the old pages live on while anything still draws from them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/atlas_packer.h"
#include "platform/render/texture.h"
#include "platform/text/glyph_face.h"

namespace platform {

class GlyphAtlas {
 public:
  // Small pages, so that each sits on one of the device's shared pages with the sprites (a
  // page holds a few hundred glyphs of a label size).
  static constexpr int kPageSize = 512;
  static constexpr std::size_t kMaxPages = 16;
  // Transparent pixels around each glyph, so that filtering never reaches its neighbour's.
  static constexpr int kBorder = 1;

  explicit GlyphAtlas(int pageSize = kPageSize, std::size_t maxPages = kMaxPages);

  struct Key {
    std::uint32_t face = 0;  // From NewFaceId.
    std::uint32_t glyph = 0;
    int pixelSize = 0;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    TexturePtr page;  // Null for a glyph without ink (a space) or one larger than a page.
    PixelRect cell;   // Its picture on the page, border included.
    int left = 0;     // The cell's left column, from the pen.
    int top = 0;      // The cell's top row, up from the baseline.
  };

  // A number of its own for each face that puts glyphs here.
  std::uint32_t NewFaceId() { return nextFace_++; }

  // The glyph's entry; `rasterise` draws it the first time it is asked for.
  Entry Get(const Key& key, const std::function<GlyphFace::Bitmap()>& rasterise);

  // Grows by one each time the pages are dropped and the atlas starts over.
  std::uint64_t generation() const { return generation_; }
  std::size_t pageCount() const { return pages_.size(); }
  std::size_t glyphCount() const { return entries_.size(); }
  int pageSize() const { return pageSize_; }

 private:
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return (std::size_t(key.face) * 0x9E3779B97F4A7C15ull) ^ (std::size_t(key.glyph) << 12) ^
             std::size_t(key.pixelSize);
    }
  };
  struct Page {
    TexturePtr texture;
    AtlasPacker packer;
  };
  std::optional<Entry> Store(const GlyphFace::Bitmap& bitmap);
  void StartOver();

  int pageSize_;
  std::size_t maxPages_;
  std::uint32_t nextFace_ = 1;
  std::uint64_t generation_ = 0;
  std::vector<Page> pages_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace platform
