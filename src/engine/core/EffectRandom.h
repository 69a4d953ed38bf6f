#pragma once
#include <cstdint>

namespace wd {

// The random numbers of visual effects (particles), a stream of their own beside
// the game's (Random): how many frames an effect runs, which depends on timing
// such as when a web answer arrives, never changes what the game draws next, so a
// seeded run repeats its shuffles and questions. Seeded with the game's stream.
class EffectRandom {
 public:
  static void Seed(std::uint64_t seed);
  // Integer in [minInclusive, maxExclusive); min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
};

}  // namespace wd
