// Places rectangles on one atlas page without overlap, bottom-left first along a skyline: the
// page remembers the height its pieces reach at every column span, and a new piece goes where
// its top edge ends lowest (then leftmost). Pieces of mixed sizes (a tall character layer among
// icons, glyphs of several sizes) pack tightly without any searching beyond the skyline's steps.
// Nothing is ever removed: a page that fills up is replaced whole by its owner (the glyph atlas
// starts over, the device builds its pages anew), which bounds the pages without fragmentation.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

class AtlasPacker {
 public:
  AtlasPacker(int width, int height);

  // Room for a `width` x `height` piece, or nothing when the page has none left (or the piece is
  // empty or larger than the page).
  std::optional<PixelRect> Place(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Pixels covered by the pieces placed so far.
  long long usedArea() const { return usedArea_; }

 private:
  // A run of columns whose pieces reach down to `y` (rows from the top).
  struct Step {
    int x;
    int y;
    int width;
  };
  int width_;
  int height_;
  long long usedArea_ = 0;
  std::vector<Step> skyline_;
};

}  // namespace platform
