#pragma once
#include <cstdint>
#include <random>

namespace wd {

// A seeded stream of random numbers. The game draws from Random's stream; visual
// effects (particles) from Effects(), a stream of their own seeded with the game's:
// how many frames an effect runs, which depends on timing such as when a web answer
// arrives, never changes what the game draws next, so a seeded run repeats its
// shuffles and questions.
class RandomStream {
 public:
  static RandomStream& Effects();

  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Integer in [minInclusive, maxExclusive); min when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);

 private:
  std::mt19937_64 engine_{1};
};

}  // namespace wd
