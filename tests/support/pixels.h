// Reading single pixels of a read-back frame in tests.
#pragma once

#include <array>
#include <cstddef>

#include "platform/render/render_device.h"

namespace testsupport {

using Rgba = std::array<int, 4>;

// The pixel at (x, y), origin top-left, as four 0..255 channels.
inline Rgba PixelAt(const platform::PixelImage& image, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
  return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
}

}  // namespace testsupport
