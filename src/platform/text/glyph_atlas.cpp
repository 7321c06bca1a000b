/*
 * Packs glyph pictures into shared pages and remembers where each went. Get answers from entries_
 * or, for a new key, rasterises the glyph, has Store place it on a page and records the result.
 * When no page has room and the page limit is reached, Store drops pages and entries together and
 * raises the generation.
 */
#include "platform/text/glyph_atlas.h"

#include <algorithm>
#include <string>

#include "platform/log.h"

namespace platform {

GlyphAtlas::GlyphAtlas(int pageSize, std::size_t maxPages)
    : pageSize_(std::max(pageSize, 16)), maxPages_(std::max<std::size_t>(maxPages, 1)) {}

void GlyphAtlas::StartOver() {
  pages_.clear();
  entries_.clear();
  ++generation_;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Store(const GlyphFace::Bitmap& bitmap) {
  const int width = bitmap.width + 2 * kBorder;
  const int height = bitmap.height + 2 * kBorder;
  // With the border counted, a 510 by 510 glyph just fills a 512 pixel page.
  if (width > pageSize_ || height > pageSize_) return std::nullopt;
  std::optional<PixelRect> cell;
  Page* page = nullptr;
  for (Page& candidate : pages_) {
    cell = candidate.packer.Place(width, height);
    if (cell) {
      page = &candidate;
      break;
    }
  }
  if (!cell) {
    if (pages_.size() == maxPages_) StartOver();
    // White everywhere, so that filtering at a glyph's edge blends towards its tint, not black.
    std::vector<std::uint8_t> blank(static_cast<std::size_t>(pageSize_) * pageSize_ * 4, 255);
    for (std::size_t i = 3; i < blank.size(); i += 4) blank[i] = 0;
    pages_.push_back({Texture::FromRgba(pageSize_, pageSize_, std::move(blank), "glyphs"),
                      AtlasPacker(pageSize_, pageSize_)});
    page = &pages_.back();
    cell = page->packer.Place(width, height);
    if (!cell) return std::nullopt;
  }
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const int x = column - kBorder, y = row - kBorder;
      const bool inside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
      // Only alpha varies: border pixels get 0 and glyph pixels their coverage, while the colour
      // stays white.
      rgba[(static_cast<std::size_t>(row) * width + column) * 4 + 3] =
          inside ? bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x] : 0;
    }
  }
  page->texture->UpdateRegion(*cell, rgba.data());
  // The offsets move outwards with the border: left 2 and top 10 become 1 and 11.
  return Entry{page->texture, *cell, bitmap.left - kBorder, bitmap.top + kBorder};
}

GlyphAtlas::Entry GlyphAtlas::Get(const Key& key, const std::function<GlyphFace::Bitmap()>& rasterise) {
  auto found = entries_.find(key);
  if (found != entries_.end()) return found->second;
  const GlyphFace::Bitmap bitmap = rasterise();
  Entry entry;
  if (bitmap.width > 0 && bitmap.height > 0) {
    if (std::optional<Entry> stored = Store(bitmap)) {
      entry = std::move(*stored);
    } else {
      Log("font: glyph " + std::to_string(key.glyph) + " at size " + std::to_string(key.pixelSize) +
          " is larger than a " + std::to_string(pageSize_) + " pixel atlas page and is not drawn");
    }
  }
  // Added only after Store, which may clear entries_. A glyph without a page is recorded too, so
  // it is neither rasterised nor logged again in this generation.
  return entries_.emplace(key, std::move(entry)).first->second;
}

}  // namespace platform
