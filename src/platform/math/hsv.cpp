/*
 * Converts colours between RGB and hue, saturation and value, clamping the inputs in both
 * directions. Hue is worked out in sixths of the wheel, chosen by the largest channel one way and
 * by the sector the other.
 */
#include "platform/math/hsv.h"

#include <algorithm>
#include <cmath>

namespace platform {

Hsv HsvFromColor(Color colour) {
  const float r = std::clamp(colour.r, 0.0f, 1.0f);
  const float g = std::clamp(colour.g, 0.0f, 1.0f);
  const float b = std::clamp(colour.b, 0.0f, 1.0f);
  const float high = std::max({r, g, b});
  const float low = std::min({r, g, b});
  const float span = high - low;
  Hsv hsv;
  hsv.v = high;
  hsv.s = high > 0 ? span / high : 0;
  // Returns before the divisions by span, which is zero for a grey.
  if (span <= 0) return hsv;
  float sixths = 0;
  if (high == r) {
    sixths = (g - b) / span;
    // (1, 0, 0.5) gives -0.5, wrapped to 5.5, so h is about 0.917.
    if (sixths < 0) sixths += 6;
  } else if (high == g) {
    sixths = (b - r) / span + 2;
  } else {
    sixths = (r - g) / span + 4;
  }
  hsv.h = sixths / 6;
  return hsv;
}

Color ColorFromHsv(Hsv hsv) {
  const float h = std::clamp(hsv.h, 0.0f, 1.0f);
  const float s = std::clamp(hsv.s, 0.0f, 1.0f);
  const float v = std::clamp(hsv.v, 0.0f, 1.0f);
  // Which sixth of the wheel, and how far into it; a hue of 1 wraps round to red.
  const float sixths = h >= 1 ? 0 : h * 6;
  const int sector = std::min(static_cast<int>(std::floor(sixths)), 5);
  const float into = sixths - static_cast<float>(sector);
  // Across a sector p stays lowest, q falls and t rises: h = 0.25 is halfway into sector 1, giving
  // (0.5, 1, 0) at full s and v.
  const float p = v * (1 - s);
  const float q = v * (1 - s * into);
  const float t = v * (1 - s * (1 - into));
  switch (sector) {
    case 0:
      return {v, t, p, 1};
    case 1:
      return {q, v, p, 1};
    case 2:
      return {p, v, t, 1};
    case 3:
      return {p, q, v, 1};
    case 4:
      return {t, p, v, 1};
    default:
      return {v, p, q, 1};
  }
}

}  // namespace platform
