// Where content sits inside a rect: nine anchors, used by texts (alignment) and layout groups
// (child alignment). Names match the layout files ("MiddleCenter").
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0 = left, 0.5 = centre, 1 = right.
inline float HorizontalFraction(TextAnchor anchor) {
  return static_cast<int>(anchor) % 3 * 0.5f;
}
// 0 = top, 0.5 = middle, 1 = bottom (measured downwards, as text flows).
inline float VerticalFraction(TextAnchor anchor) {
  return static_cast<int>(anchor) / 3 * 0.5f;
}

std::optional<TextAnchor> ParseTextAnchor(std::string_view name);

}  // namespace platform
