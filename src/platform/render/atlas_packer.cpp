#include "platform/render/atlas_packer.h"

namespace platform {

std::optional<PixelRect> AtlasPacker::Place(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= height && shelf.usedWidth + width <= width_;
    // A short piece on a tall shelf wastes the rows above it; past a quarter it opens its own.
    const bool tight = shelf.height * 4 <= height * 5 || shelf.height - height <= 2;
    if (fits && tight && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (!best) {
    if (nextShelfY_ + height > height_) {
      // No new shelf fits: take any shelf with room, however loose.
      for (Shelf& shelf : shelves_) {
        if (shelf.height >= height && shelf.usedWidth + width <= width_ && (!best || shelf.height < best->height))
          best = &shelf;
      }
      if (!best) return std::nullopt;
    } else {
      shelves_.push_back({nextShelfY_, height, 0});
      nextShelfY_ += height;
      best = &shelves_.back();
    }
  }
  const PixelRect placed{best->usedWidth, best->y, width, height};
  best->usedWidth += width;
  return placed;
}

}  // namespace platform
