// Places rectangles on one atlas page without overlap: shelves (rows) filled left to right,
// a new shelf opened below the last when none has room. Glyphs of one size are nearly of one
// height, so a shelf takes only pieces no more than a quarter taller-than-needed, which keeps
// the rows tight without any searching. Nothing is ever removed: a full page is replaced whole
// (the glyph atlas starts over), which is what bounds the pages without fragmentation.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

class AtlasPacker {
 public:
  AtlasPacker(int width, int height) : width_(width), height_(height) {}

  // Room for a `width` x `height` piece, or nothing when the page has none left (or the piece is
  // empty or larger than the page).
  std::optional<PixelRect> Place(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Rows from the top that shelves take up so far.
  int usedHeight() const { return nextShelfY_; }

 private:
  struct Shelf {
    int y;
    int height;
    int usedWidth;
  };
  int width_;
  int height_;
  int nextShelfY_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace platform
