#pragma once
#include <cstdint>
#include <random>

namespace wd {

// A seeded stream of random numbers. The game draws from Random's stream; visual
// effects (particles) from Effects(), a stream of their own seeded with the game's:
// how many frames an effect runs, which depends on timing such as when a web answer
// arrives, never changes what the game draws next, so a seeded run repeats its
// shuffles and questions.
//
// The generator's output is fixed by the C++ standard, but the standard library's
// distributions are not (each library maps it to a range its own way): the ranges
// here are mapped by this class, so a seed gives the same numbers with every
// library, natively and in the browser.
class RandomStream {
 public:
  static RandomStream& Effects();

  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Integer in [minInclusive, maxExclusive), every value equally likely; min when
  // the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive], from 2^24 evenly spaced steps.
  float Range(float minInclusive, float maxInclusive);

 private:
  std::mt19937_64 engine_{1};
};

}  // namespace wd
