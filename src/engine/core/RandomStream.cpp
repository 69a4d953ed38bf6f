#include "engine/core/RandomStream.h"

#include <algorithm>
#include <limits>

namespace wd {
namespace {

constexpr int kFloatBits = 24;  // a float's significand: every step is exact
constexpr float kFloatSteps = static_cast<float>((1u << kFloatBits) - 1);

}  // namespace

RandomStream& RandomStream::Effects() {
  static RandomStream stream;
  return stream;
}

// Draws below the largest multiple of the range that fits the generator's output
// and takes the remainder, so that no value of the range is favoured.
int RandomStream::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
  std::uint64_t drawn = engine_();
  while (drawn >= limit) drawn = engine_();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(drawn % span));
}

// The top 24 bits of one draw, as a fraction from 0 to 1 inclusive.
float RandomStream::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  const float fraction = static_cast<float>(engine_() >> (64 - kFloatBits)) / kFloatSteps;
  return std::min(minInclusive + fraction * (maxInclusive - minInclusive), maxInclusive);
}

}  // namespace wd
