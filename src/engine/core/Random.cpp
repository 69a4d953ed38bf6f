#include "platform/core/Random.h"

#include "engine/core/RandomStream.h"

namespace wd {
namespace {

// Keeps the effects' stream apart from the game's under the same seed.
constexpr std::uint64_t kEffectsMix = 0x9e3779b97f4a7c15ULL;

RandomStream& Game() {
  static RandomStream stream;
  return stream;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  Game().Seed(seed);
  RandomStream::Effects().Seed(seed ^ kEffectsMix);
}

int Random::Range(int minInclusive, int maxExclusive) { return Game().Range(minInclusive, maxExclusive); }

float Random::Range(float minInclusive, float maxInclusive) { return Game().Range(minInclusive, maxInclusive); }

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace wd
