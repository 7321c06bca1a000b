// Hue, saturation and value: the colour picker's second set of sliders. Every part runs from 0
// to 1 (a hue of 1 is red again, as 0 is), so each one maps straight onto a slider.
//
//   Hsv hsv = HsvFromColor(colour);
//   hsv.h = slider->value();
//   Color picked = ColorFromHsv(hsv);
#pragma once

#include "platform/math/geometry.h"

namespace platform {

struct Hsv {
  float h = 0;  // 0 .. 1 round the colour wheel, red at 0.
  float s = 0;  // 0 (grey) .. 1 (full colour).
  float v = 1;  // 0 (black) .. 1 (brightest).
  bool operator==(const Hsv&) const = default;
};

// The colour's hue, saturation and value; channels outside 0..1 are clamped first. A grey has no
// hue of its own and gets 0, black gets saturation 0. Alpha is left out.
Hsv HsvFromColor(Color colour);
// The opaque colour of `hsv`; parts outside 0..1 are clamped (a hue of 1 is red).
Color ColorFromHsv(Hsv hsv);

}  // namespace platform
