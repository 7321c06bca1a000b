#include "core/tablet_detection.h"

#include <cmath>
#include <cstdint>

namespace atelier {

bool IsTabletScreen(int widthPixels, int heightPixels, float dpi) {
  if (!(dpi > 0)) return false;
  // The squares are summed as integers before the float square root.
  const std::int64_t w = widthPixels;
  const std::int64_t h = heightPixels;
  const float diagonal = std::sqrt(static_cast<float>(w * w + h * h));
  return diagonal / (3.0f * dpi) >= 7.0f;
}

}  // namespace atelier
