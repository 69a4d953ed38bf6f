#include "engine/core/RandomStream.h"

namespace wd {

RandomStream& RandomStream::Effects() {
  static RandomStream stream;
  return stream;
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine_);
}

}  // namespace wd
