/*
 * Both Range overloads advance one process-wide 64-bit Mersenne Twister, which starts as Seed(1)
 * would leave it until Seed is called.
 */
#include "engine/core/EffectRandom.h"

#include <random>

namespace wd {
namespace {

// Apart from the game's stream even under the same seed.
constexpr std::uint64_t kStreamMix = 0x9e3779b97f4a7c15ULL;

std::mt19937_64& Stream() {
  static std::mt19937_64 stream(1 ^ kStreamMix);
  return stream;
}

}  // namespace

void EffectRandom::Seed(std::uint64_t seed) { Stream().seed(seed ^ kStreamMix); }

int EffectRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both its ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Stream());
}

float EffectRandom::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Stream());
}

}  // namespace wd
