/*
 * Packs rectangles into a fixed area by keeping a skyline: steps in x order that cover the whole
 * width without gaps, each holding the height filled so far. Place tries a piece at the left edge
 * of each step, takes the lowest spot that fits, then raises the skyline there. Gaps left beneath
 * a piece are not reused.
 */
#include "platform/render/atlas_packer.h"

#include <algorithm>
#include <limits>

namespace platform {

AtlasPacker::AtlasPacker(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  if (width_ > 0) skyline_.push_back({0, 0, width_});
}

std::optional<PixelRect> AtlasPacker::Place(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  std::size_t bestStep = skyline_.size();
  int bestY = std::numeric_limits<int>::max();
  int bestX = 0;
  for (std::size_t i = 0; i < skyline_.size(); ++i) {
    const int x = skyline_[i].x;
    // Steps run left to right, so all later ones would overflow the right edge too.
    if (x + width > width_) break;
    // The piece rests on the highest step it spans.
    int y = 0;
    int covered = 0;
    for (std::size_t j = i; j < skyline_.size() && covered < width; ++j) {
      y = std::max(y, skyline_[j].y);
      covered += skyline_[j].width;
    }
    if (y + height > height_) continue;
    if (y < bestY || (y == bestY && x < bestX)) {
      bestY = y;
      bestX = x;
      bestStep = i;
    }
  }
  if (bestStep == skyline_.size()) return std::nullopt;

  // The piece's bottom becomes one new step; the steps under it shrink or go.
  const Step placed{bestX, bestY + height, width};
  std::vector<Step> next;
  next.reserve(skyline_.size() + 2);
  for (std::size_t i = 0; i < bestStep; ++i) next.push_back(skyline_[i]);
  next.push_back(placed);
  const int end = bestX + width;
  // With steps 0-4 and 4-10, a piece 6 wide at x = 0 removes the first and trims the second to
  // 6-10.
  for (std::size_t i = bestStep; i < skyline_.size(); ++i) {
    const Step& step = skyline_[i];
    const int stepEnd = step.x + step.width;
    if (stepEnd <= end) continue;
    if (step.x < end) {
      next.push_back({end, step.y, stepEnd - end});
    } else {
      next.push_back(step);
    }
  }
  // Neighbouring steps at one height are one step.
  skyline_.clear();
  for (const Step& step : next) {
    if (!skyline_.empty() && skyline_.back().y == step.y) {
      skyline_.back().width += step.width;
    } else {
      skyline_.push_back(step);
    }
  }
  // Widened before multiplying, so the product is not computed in int.
  usedArea_ += static_cast<long long>(width) * height;
  return PixelRect{bestX, bestY, width, height};
}

}  // namespace platform
