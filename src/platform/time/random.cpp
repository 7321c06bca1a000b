#include "platform/time/random.h"

#include <cstdint>
#include <random>

namespace platform {

namespace {
// mt19937 produces the same sequence on every standard library; the std distributions do not,
// so the ranges below are computed by hand to keep seeded runs identical everywhere.
std::mt19937& Generator() {
  static std::mt19937 generator(5489u);
  return generator;
}
}  // namespace

void Random::Seed(std::uint32_t seed) {
  Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  const std::uint64_t draw = Generator()();
  const std::uint64_t offset = (draw * span) >> 32;  // Uniform in [0, span).
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(offset));
}

float Random::Value() {
  const double unit = static_cast<double>(Generator()()) / 4294967295.0;  // [0, 1] inclusive.
  return static_cast<float>(unit);
}

float Random::Range(float min, float max) {
  const double unit = static_cast<double>(Value());
  return static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * unit);
}

}  // namespace platform
