// Random numbers for game effects. Seedable so that tests and scripted runs repeat exactly.
#pragma once

#include <cstdint>

namespace platform {

class Random {
 public:
  static void Seed(std::uint32_t seed);
  // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Real number in [min, max] (both inclusive).
  static float Range(float min, float max);
  static float Value();  // [0, 1].
};

}  // namespace platform
