#pragma once
#include <cstdint>

namespace wd {

// Seeded random numbers (a fixed seed per run makes headless runs repeatable).
class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Integer in [minInclusive, maxExclusive); min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1]
};

}  // namespace wd
